/*
 * Checks, for schema versions 2, 3 and 5, that a layout built from the full document definition
 * survives a write, parse and write cycle unchanged. Every section gets instances, three where it
 * allows several and one otherwise, and every field of each instance gets a value of the kind its
 * value form asks for. The text is written, parsed back with the same layout and written again.
 * The test expects equal text, no skipped records and the same number of values as were set.
 */
#include <gtest/gtest.h>

#include "definition/document_definition.h"
#include "document/definition_layout.h"
#include "document/document_model.h"

namespace {

// Every field of every section of each schema version, written and read back
// through the real definition, gives the same file again.
TEST(DefinitionLayout, EveryVersionRoundTripsEveryField)
{
    DocumentDefinition definition;
    definition.BuildDocumentDefinition();
    for (const int version : {2, 3, 5}) {
        // The code is set first and then applied, so the layout taken below reflects this version
        // and not the previous pass of the loop.
        definition.SchemaVersionCode = short(version);
        definition.ApplySchemaVersion();
        const DocumentLayout layout = LayoutFromDefinition(definition);
        ASSERT_GT(layout.sections().size(), 6u);
        EXPECT_EQ(layout.sectionIndex("участки") >= 0, true) << version;
        DocumentContent content = ResetContent(layout);
        for (int s = 0; s < int(layout.sections().size()); ++s) {
            // Three instances make the writer and reader handle instance numbers above 1;
            // single-instance sections keep one.
            const int n = layout.sections()[s].several ? 3 : 1;
            content.counts[s] = n;
            for (int i = 1; i <= n; ++i)
                content.setAdded(i, s, true);
        }
        int tables = 0;
        for (int row = 0; row < int(layout.fields().size()); ++row) {
            const int s = layout.sectionIndex(layout.fields()[row].section);
            for (int i = 1; i <= content.counts[s]; ++i) {
                switch (layout.valueForm(row)) {
                case ValueForm::None: break;
                // Check fields get a fixed text instead of the free text below, which such a field
                // may not hold.
                case ValueForm::Check: content.values[ElementOf(i, row)] = "ДА"; break;
                case ValueForm::Table: {
                    GridContent grid;
                    grid.columns = layout.columnCount(layout.fields()[row].key);
                    grid.resizeRows(2);
                    for (int c = 1; c <= grid.columns; ++c)
                        grid.setCell(2, c, QString("r2c%1 \"q\"").arg(c));
                    content.grids[ElementOf(i, row)] = grid;
                    ++tables;
                    break;
                }
                // Values carry CR LF and quotes and differ per row and instance; row 4 instance 2
                // gives v4, CR LF, then "2" in quotes.
                default: content.values[ElementOf(i, row)] = QString("v%1\r\n\"%2\"").arg(row).arg(i);
                }
            }
        }
        // Without at least one grid the check would not cover grid records.
        EXPECT_GT(tables, 0) << version;
        const QString first = WriteDocumentText(content, layout);
        const auto parsed = ParseDocument(SplitTextLines(first), layout);
        EXPECT_EQ(parsed.skippedRecords, 0) << version;
        EXPECT_EQ(WriteDocumentText(parsed.content, layout), first) << version;
        // Equal text alone could hide a value dropped on both writes, so the value counts are
        // compared too.
        EXPECT_EQ(parsed.content.values.size(), content.values.size()) << version;
    }
}

}  // namespace
