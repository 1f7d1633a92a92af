/*
 * Tests the calculation commands of the document dialog against a FakeElementTexts window.
 * DialogCalculationFor chooses a calculation from a field's key and highlight.
 * CalculationNeedsQuestion decides whether existing text must be confirmed. ComposeDialogText
 * joins element texts and table cells into one line. Element n holds the text of kFields[n], and
 * element 9 is the table.
 */
#include <gtest/gtest.h>

#include <QHash>

#include "editor/commands/dialog_calculate.h"
#include "fake_element_texts.h"

namespace {
FieldDefinition Field(const char* key, const char* kind, const char* highlight = "")
{
    FieldDefinition f;
    f.FieldKey = QString::fromUtf8(key);
    f.Kind = QString::fromUtf8(kind);
    f.Highlight = QString::fromUtf8(highlight);
    return f;
}

using Window = FakeElementTexts<CopyElementReader>;

const std::vector<FieldDefinition> kFields = {
    Field("NotXML_ИДДНаимДокумента", "Текст"),
    Field("NotXML_ИДДРеквДокумента", "Текст"),
    Field("InputData/Documents/Document/Name", "Комбо"),
    Field("Document/Number", "Текст"),
    Field("Document/IssueOrgan&Document/DocI3:IssueOrgan", "Текст"),
    Field("Document/Flag", "ГалочкаДа"),
    Field("Document/Xml", "Исправить"),
    Field("Document/Empty", "Текст"),
    Field("Notes", "Текст", "1"),
    Field("Rows", "Таблица"),
    Field("NotXML_Other", "Текст"),
};

// Column B's NotXML_print dictionary keeps its cells out of the composed text, while column A,
// with no dictionary, is used.
std::vector<ColumnDefinition> Columns()
{
    ColumnDefinition a, b;
    a.TableKey = b.TableKey = QStringLiteral("Rows");
    b.Dictionary = QStringLiteral("NotXML_print");
    return {a, b};
}

Window Filled()
{
    Window w;
    w.texts = {{2, "Паспорт"}, {3, " 12  34 "}, {4, "ОВД\r\nрайона"}, {5, "1"}, {6, "<x/>"}, {7, "-"},
               {8, ""}, {10, "other"}};
    w.grids[9] = {{"#", "A", "B"}, {"1", "a1", "skip"}, {"2", "a\r\n2", "skip"}};
    return w;
}
}  // namespace

TEST(DialogCalculate, Kinds)
{
    EXPECT_EQ(DialogCalculationFor(kFields[0]), DialogCalculation::DocumentName);
    EXPECT_EQ(DialogCalculationFor(kFields[1]), DialogCalculation::DocumentRequisites);
    EXPECT_EQ(DialogCalculationFor(kFields[8]), DialogCalculation::Highlighted);
    EXPECT_EQ(DialogCalculationFor(kFields[3]), DialogCalculation::Refused);
    // Blank text and " - " count as nothing to overwrite.
    EXPECT_FALSE(CalculationNeedsQuestion(QStringLiteral(" - ")));
    EXPECT_FALSE(CalculationNeedsQuestion(QString()));
    EXPECT_TRUE(CalculationNeedsQuestion(QStringLiteral("x")));
}

TEST(DialogCalculate, ComposedTexts)
{
    const Window w = Filled();
    const auto columns = Columns();
    // DocumentName joins the name combo and the number with ", ". The number is trimmed with its
    // inner spaces collapsed, so " 12  34 " becomes "12 34".
    EXPECT_EQ(ComposeDialogText(DialogCalculation::DocumentName, kFields, columns, w),
              QStringLiteral("Паспорт, 12 34"));
    // Requisites keep the line break inside the issue organ text.
    EXPECT_EQ(ComposeDialogText(DialogCalculation::DocumentRequisites, kFields, columns, w),
              QStringLiteral("12 34, ОВД\r\nрайона"));
    // Highlighted joins every text and flattens CRLF to a space. The check box adds its "1". The
    // XML field, the "-" text, the empty Notes field, NotXML_Other and column B add nothing.
    EXPECT_EQ(ComposeDialogText(DialogCalculation::Highlighted, kFields, columns, w),
              QStringLiteral("Паспорт, 12 34, ОВД района, 1, a1, a 2"));
    // A window with no texts composes an empty string.
    EXPECT_EQ(ComposeDialogText(DialogCalculation::Highlighted, kFields, columns, Window{}), QString());
}
