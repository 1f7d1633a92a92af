#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "document/snapshot_document.h"
#include "platform/xml_node.h"

// The section snapshot: the field values and tables of the added instances
// of five sections, kept as XML in the hidden computed field XMLConvert so
// that they can follow the document into another schema version.

// The sections a snapshot records, in order, for a schema version.
QStringList SnapshotSectionKeys(int schemaVersion);

// Form1.WriteSnapshotSection: one instance into a section element.
void WriteSnapshotSection(const SnapshotDocument& doc, int sectionIndex, int instance, xml::Node& sectionElement);
// Form1.ReadSnapshotSection: one section element back into an instance of
// the document's current version; the counters and the instance follow the
// routing between parcels and other objects of version 02.
void ReadSnapshotSection(SnapshotDocument& doc, const xml::Node& sectionElement, int& landCounter,
                         int& realtyCounter, int& instance);

// The snapshot text of the document ("" when no listed instance has data).
QString SnapshotText(const SnapshotDocument& doc);
// Form1.BuildSectionSnapshot: with `snapshot` stores SnapshotText in
// XMLConvert; in version 2 also the derived values (`partial` skips the
// address and customer values; `snapshot` skips the address values).
void BuildSectionSnapshot(SnapshotDocument& doc, bool partial, bool snapshot);

// Form1.LoadSectionSnapshot: rebuilds the snapshot's sections in the current
// version and converts the address fields, for a document written in
// `sourceVersion`. A cancelled choice loads nothing into that section.
void LoadSectionSnapshot(SnapshotDocument& doc, int sourceVersion);

// The three derived-value steps of version 2 documents.
void ComputeAddressValues(SnapshotDocument& doc);
void ComputeCustomerValues(SnapshotDocument& doc);
void ComputeEngineerValues(SnapshotDocument& doc);

// What a change of schema version carries from the open document into the
// new one: the first instances and their values by key (as the reader of a
// document of another version would place them) and the snapshot.
struct CarriedTable {
    QString key;
    QStringList columnKeys;
    GridContent cells;
};
struct CarriedDocument {
    int version = 0;
    QStringList addedSections;                     // keys of sections with instance 1 added
    std::vector<std::pair<QString, QString>> values;  // field key -> value of instance 1
    std::vector<CarriedTable> tables;
    QString snapshot;
};
CarriedDocument CollectCarriedDocument(const SnapshotDocument& doc);
// Places the carried values into the document now open (of another version)
// and loads the snapshot into it.
void PlaceCarriedDocument(const CarriedDocument& carried, SnapshotDocument& doc);
