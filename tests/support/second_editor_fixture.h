#pragma once
#include <QString>
#include <QStringList>

#include "definition/second_editor_tables.h"

// Builders of the settings and sub-record editor's sources for tests.

// Adds a sub-record kind to the kind list, as the window holds it.
inline void AddSubRecordKind(SecondEditorSource& s, const QString& key, const QString& title, const QString& tab,
                             bool noTemplate = false)
{
    s.Kinds.SectionKey << key;
    s.Kinds.SectionTitle << title;
    s.Kinds.TabName << tab;
    s.Kinds.Mandatory << true;
    s.Kinds.SeveralInstances << false;
    s.NoKRTemplate << noTemplate;
}

// One row of a field table: the values given, the rest of its 17 columns
// empty, every column closed by an apostrophe.
inline QString FieldTableRow(const QStringList& values)
{
    QStringList v(17);
    for (int i = 0; i < values.size() && i < v.size(); ++i)
        v[i] = values[i];
    return v.join(QLatin1Char('\'')) + QLatin1Char('\'');
}
