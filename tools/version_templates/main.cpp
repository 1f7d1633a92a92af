// Writes "Реестр 1.grt", "Реестр 1_03.grt" and "Реестр 1_05.grt": each an
// empty document of its schema version (the mandatory sections, nothing
// filled in) that states its version in the field "МПВерсияXML".
// Usage: version_templates <output folder>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

#include "app/process_names.h"
#include "definition/document_definition.h"
#include "document/document_model.h"

namespace {
// The definition's parallel section arrays, field list and column list are copied in order into
// layout records. Column kind and width are converted with toInt on the way.
DocumentLayout LayoutOf(const DocumentDefinition& def)
{
    std::vector<LayoutSection> sections;
    for (int s = 0; s < def.SectionCount(); ++s)
        sections.push_back({def.Sections.SectionKey[s], def.Sections.TabName[s], def.Sections.Mandatory[s],
                            def.Sections.SeveralInstances[s]});
    std::vector<LayoutField> fields;
    for (const FieldDefinition& f : def.Fields)
        fields.push_back({f.SectionKey, f.FieldKey, f.Kind, f.Dictionary, f.Caption});
    std::vector<LayoutColumn> columns;
    for (const ColumnDefinition& c : def.Columns)
        columns.push_back({c.SectionKey, c.TableKey, c.ColumnKey, c.ColumnKind.toInt(), c.Dictionary,
                           c.WidthPercent.toInt(), c.Caption});
    return DocumentLayout(std::move(sections), std::move(fields), std::move(columns));
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: version_templates <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The folder is created together with any missing parents, and the result of mkpath is not
    // checked.
    QDir().mkpath(folder);
    DocumentDefinition def;
    def.BuildDocumentDefinition();
    // A single definition is reused for every version. Each pass sets the version code and applies
    // it before the layout is taken, so each layout reflects only that version.
    for (int version : {2, 3, 5}) {
        def.SchemaVersionCode = short(version);
        def.ApplySchemaVersion();
        const DocumentLayout layout = LayoutOf(def);
        DocumentContent content = ResetContent(layout);
        // A negative row means this version lacks the version field, and the tool stops with exit
        // code 1.
        const int row = def.НомерЗакладки(QStringLiteral("МПВерсияXML"));
        if (row < 0) {
            std::fprintf(stderr, "version %d has no version field\n", version);
            return 1;
        }
        content.values[ElementOf(1, row)] = SchemaVersionText(version);
        // Version 2 gets " 1.", while version 3 gets " 1_03." and version 5 gets " 1_05.". The
        // lowercased extension is then appended.
        const QString name = DocDefaultName
                             + (version < 3 ? QStringLiteral(" 1.") : QStringLiteral(" 1_0%1.").arg(version))
                             + DocExtension.toLower();
        QString error;
        // The first failed save ends the run with exit code 1, and any files already written are
        // left in place.
        if (!SaveDocumentFile(QDir(folder).filePath(name), content, layout, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
