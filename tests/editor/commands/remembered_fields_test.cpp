/*
 * Checks which rows of a field list are remembered and restored for a section run that goes from a
 * start key to an end key.
 */
#include <gtest/gtest.h>

#include "editor/commands/remembered_fields.h"

namespace {
FieldDefinition Field(const char* section, const char* key, const char* kind = "Текст")
{
    FieldDefinition f;
    f.SectionKey = QString::fromUtf8(section);
    f.FieldKey = QString::fromUtf8(key);
    f.Kind = QString::fromUtf8(kind);
    return f;
}

// The indexes are 0 A, 1 МППутьПлана, 2 Other in section T, 3 an empty key, 4 a table, 5 B and 6
// C.
const std::vector<FieldDefinition> kFields = {
    Field("S", "A"), Field("S", "МППутьПлана"), Field("T", "Other"), Field("S", ""),
    Field("S", "Grid", "Таблица"), Field("S", "B"), Field("S", "C"),
};
}  // namespace

TEST(RememberedFields, RunsOfASection)
{
    using Rows = std::vector<int>;
    // МППутьПлана, the empty key and the table are always skipped. An end of "-1" runs to the last
    // field of the section.
    EXPECT_EQ(RowsToRemember(kFields, "S", "A", "-1"), Rows({0, 5, 6}));
    EXPECT_EQ(RowsToRemember(kFields, "S", "A", "B"), Rows({0, 5}));
    EXPECT_EQ(RowsToRemember(kFields, "S", "A", "Nope"), Rows());  // no such end: nothing stored
    // An unknown start key also stores nothing.
    EXPECT_EQ(RowsToRemember(kFields, "S", "Nope", "-1"), Rows());
    EXPECT_EQ(RowsToRestore(kFields, "S", "A", "Nope"), Rows({0, 5, 6}));  // loading runs to the end
    EXPECT_EQ(RowsToRestore(kFields, "S", "B", "B"), Rows({5}));
    // Section T does not contain A, yet its one field is still restored.
    EXPECT_EQ(RowsToRestore(kFields, "T", "A", "-1"), Rows({2}));
}
