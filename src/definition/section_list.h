#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The sections a document of one schema version can hold: parallel lists
// indexed by the section index (also the index of the section in
// SectionFirstField and in the instance flags and counts).
struct SectionList {
    QStringList SectionKey;
    QStringList SectionTitle;
    QStringList TabName;
    QList<bool> Mandatory;
    QList<bool> SeveralInstances;
    QList<bool> TakesCoordinates;  // false for every section of every version

    int size() const { return int(SectionKey.size()); }
};

// The list of version 02 for 2, the shared list of the other versions for any
// other value.
SectionList SectionListForVersion(int schemaVersionCode);

// True for exactly "1" or "-1", or for "да", "истина", "yes", "true" in any
// letter case; nothing is trimmed.
bool TextIsTrue(const QString& text);
