#pragma once
// Which schema file the viewer shows, and the schema sources read before the
// tree is built: the namespace prefixes declared in the XSD files around the
// chosen schema and the permitted values of their top-level simple types
// with the documentation of each value.
#include <QString>
#include <QStringList>

#include <optional>

// The schema a viewer code (11, 10 or 15; not the document's version code)
// stands for. relativePath is below the schema folder.
struct SchemaChoice {
    QString relativePath;
    QString title;          // SchemaTitle
    QString versionTitle;   // shown in the caption
    QString rootName;       // RootName
};
std::optional<SchemaChoice> SchemaChoiceForCode(int code);

// The folder of the official schemas beside the program: "xml" followed by
// the document extension ("xmlGRT").
QString SchemaFolder(const QString& programFolder);

// Viewer codes of the three schema versions.
namespace SchemaCode {
inline constexpr int V02 = 11, V03 = 10, V05 = 15;
}

// The schema code for a document's schema version (2, 3, 5), 0 for any other.
int SchemaCodeForVersion(int schemaVersion);

// The legend shown under the tree, lines joined by CR LF.
QString SchemaLegendText();

struct SchemaSources {
    // Parallel: one entry per distinct namespace URI, in the order first met,
    // with the prefix of its first declaration ("" for a default one).
    QStringList NamespacePrefixes, NamespaceUris;
    // Parallel: one entry per xs:enumeration of a top-level simple type.
    QStringList EnumTypeNames, EnumValues, EnumComments;

    // The prefix declared for the URI; "" when unknown or when it is "xs".
    QString GetSchemaPrefix(const QString& uri) const;
    bool IsKnownNamespace(const QString& uri) const;

    // Reads one schema source's declarations and enumerations. False when the
    // document has no element "xs:schema" (with exactly that prefix).
    bool addSource(const QString& path);
};

// `ЗагрузитьСправочники` without the message: reads every ".xsd" file of the
// direct subfolders of the source folder (the parent of the schema file's
// folder), then of the source folder itself, folders and files in name
// order. A file that is no well-formed XML is skipped. Fails, leaving what
// was read so far, when the schema file is missing or a source has no
// "xs:schema" element.
bool ReadSchemaSources(const QString& schemaPath, SchemaSources& sources);
