/*
 * Gives the export read access to a document built from a definition and its stored content:
 * section instance state, single field values with fallbacks, and grids as callable tables. Both
 * members are references, so the object must not outlive the definition or the content it wraps.
 */
#include "xmlexport/content_export_document.h"

#include "definition/document_definition.h"
#include "definition/field_kinds.h"
#include "document/texts.h"

bool ContentExportDocument::instanceAdded(int section, int instance) const
{
    return m_content.isAdded(instance, section);
}

int ContentExportDocument::instanceCount(int section) const
{
    // A section outside 0..kMaxSections-1 counts as having no instances.
    return section >= 0 && section < kMaxSections ? m_content.counts[size_t(section)] : 0;
}

QString ContentExportDocument::fieldText(int element) const
{
    // A stored value wins over every fallback, including a calculated field's computed value.
    if (const auto it = m_content.values.find(element); it != m_content.values.end())
        return it->second;
    const int row = RowOfElement(element);
    // A negative element, or one whose row lies past the field rows, gives "".
    if (element < 0 || row >= int(m_def.Fields.size()))
        return {};
    const QString& kind = m_def.Fields[size_t(row)].Kind;
    if (kind == FieldKinds::kCalculated)
        return m_def.CalculatedValues.value(element);
    // A check box the file says nothing of shows its kind's default state.
    if (kind == FieldKinds::kCheckYes)
        return DocTexts::kTicked;
    if (kind == FieldKinds::kCheckNo)
        return DocTexts::kUnticked;
    return {};
}

ExportTable ContentExportDocument::table(int element) const
{
    ExportTable t;
    const std::vector<int> columnRows = m_def.GridColumnRows(RowOfElement(element));
    const auto it = m_content.grids.find(element);
    const GridContent* grid = it == m_content.grids.end() ? nullptr : &it->second;
    // There is always a caption row and a number column, so an element with no stored grid still
    // yields a 1-row table. Columns take the larger of the defined and stored counts. Example: 3
    // defined columns and a stored grid of 5 rows by 2 columns give 6 rows and 4 columns.
    t.rows = 1 + (grid ? grid->rowCount() : 0);
    t.cols = 1 + std::max(int(columnRows.size()), grid ? grid->columns : 0);
    const DocumentDefinition* def = &m_def;
    // The cell function keeps a pointer into m_content.grids and to the definition. It stays valid
    // only while both are alive and the grids map is not changed.
    t.cell = [def, columnRows, grid](int row, int col) -> QString {
        if (col == 0)
            return row == 0 ? QString() : QString::number(row);
        if (row == 0)
            return col - 1 < int(columnRows.size()) ? def->Columns[size_t(columnRows[size_t(col - 1)])].Caption
                                                    : QString();
        return grid ? grid->cell(row, col) : QString();
    };
    return t;
}
