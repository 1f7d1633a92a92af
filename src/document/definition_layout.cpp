/*
 * Builds a DocumentLayout from a section list, its field rows and its column rows. Each entry is
 * copied field by field, and the column texts for kind and width are turned into numbers on the
 * way.
 */
#include "document/definition_layout.h"

#include "definition/document_definition.h"

DocumentLayout LayoutFromDefinition(const DocumentDefinition& definition)
{
    return LayoutFromTables(definition.Sections, definition.Fields, definition.Columns);
}

DocumentLayout LayoutFromTables(const SectionList& list, const std::vector<FieldDefinition>& fieldRows,
                                const std::vector<ColumnDefinition>& columnRows)
{
    std::vector<LayoutSection> sections;
    // The section list keeps parallel lists indexed by section, and value() fills in an empty key
    // or false where one of them is shorter.
    for (int s = 0; s < list.size(); ++s)
        sections.push_back({list.SectionKey.value(s), list.TabName.value(s), list.Mandatory.value(s, false),
                            list.SeveralInstances.value(s, false)});
    std::vector<LayoutField> fields;
    fields.reserve(fieldRows.size());
    for (const FieldDefinition& f : fieldRows)
        fields.push_back({f.SectionKey, f.FieldKey, f.Kind, f.Dictionary, f.Caption});
    std::vector<LayoutColumn> columns;
    columns.reserve(columnRows.size());
    for (const ColumnDefinition& c : columnRows) {
        bool ok = false;
        // A width that is not a whole number after trimming is kept as -1. The kind text likewise
        // reads as 0 when it is no number.
        const int width = c.DefaultWidthPercent.trimmed().toInt(&ok);
        columns.push_back({c.SectionKey, c.TableKey, c.ColumnKey, QString(u'0' + c.ColumnKind).trimmed().toInt(),
                           c.Dictionary, ok ? width : -1, c.Caption});
    }
    return DocumentLayout(std::move(sections), std::move(fields), std::move(columns));
}
