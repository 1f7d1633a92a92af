/*
 * Checks the quoted-record text used by the document and list files. One part splits a line into
 * quoted fields, another escapes quotes and CR LF in values and unescapes them, and the last joins
 * values into a one-line record that splits back.
 */
#include <gtest/gtest.h>

#include "app/utilities/quoted_text.h"
#include "document/document_model.h"

namespace {

struct SplitCase {
    const char* line;
    QStringList fields;
};

// Only quoted text makes a field: text between quotes is skipped, a doubled quote inside a field
// is one quote, and a field missing its closing quote ends at the line end. A lone "" gives two
// empty fields, a quote at the very end adds no field, and a line without quotes gives none.
const SplitCase kSplitCases[] = {
    {R"("a","b","c")", {"a", "b", "c"}},
    {R"("x""y")", {"x\"y"}},
    {R"("""")", {"\""}},
    {R"("","b")", {"", "b"}},
    {R"("","")", {"", ""}},
    {R"("")", {"", ""}},
    {R"("a",,"b")", {"a", "b"}},
    {R"("a", "b" , "c")", {"a", "b", "c"}},
    {R"("a",xyz"b")", {"a", "b"}},
    {R"("a","b)", {"a", "b"}},
    {R"("a",")", {"a"}},
    {R"("a<ENTER>b")", {"a<ENTER>b"}},
    {"abc", {}},
    {"", {}},
    {R"("Раздел","Участки","2","1","1")", {"Раздел", "Участки", "2", "1", "1"}},
};

TEST(QuotedRecord, SplitsFields)
{
    for (const auto& c : kSplitCases)
        EXPECT_EQ(SplitQuotedFields(QString::fromUtf8(c.line)), c.fields) << c.line;
}

struct EscapeCase {
    const char* value;
    const char* escaped;
};

// Quotes are doubled and CR LF becomes <ENTER>. A bare LF is left as it is, both ways.
const EscapeCase kEscapeCases[] = {
    {"plain", "plain"},
    {"a\r\nb", "a<ENTER>b"},
    {"say \"hi\"", "say \"\"hi\"\""},
    {"\"\"", "\"\"\"\""},
    {"a\nb", "a\nb"},  // a lone LF is no CR LF
    {"", ""},
};

TEST(QuotedRecord, EscapesAndUnescapesValues)
{
    for (const auto& c : kEscapeCases) {
        EXPECT_EQ(EscapeQuotedText(QString::fromUtf8(c.value)), QString::fromUtf8(c.escaped)) << c.value;
        EXPECT_EQ(UnescapeQuotedText(QString::fromUtf8(c.escaped)), QString::fromUtf8(c.value)) << c.escaped;
    }
}

TEST(QuotedRecord, RecordOfAnyValueSplitsBackToIt)
{
    // Values as the editor holds them: Qt widgets give LF, files hold CR LF.
    const QStringList values = {"a,b", "x\"\"y", "two\r\nlines", "two\nlines", "\"", "", "Версия 05"};
    // Both LF and CR LF come back as <ENTER>, so the comparison maps every line break to LF; the
    // record itself has no LF at all.
    const QStringList fields = SplitQuotedFields(QuotedRecord(values));
    ASSERT_EQ(fields.size(), values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_EQ(QString(fields[i]).replace("<ENTER>", "\n"), QString(values[i]).replace("\r\n", "\n"));
    EXPECT_FALSE(QuotedRecord(values).contains('\n'));
}

}  // namespace
