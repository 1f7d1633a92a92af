#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "app/utilities/quoted_text.h"

#include <QStringList>

namespace {

struct SplitCase {
    const char* line;
    QStringList values;
};

const SplitCase kSplitCases[] = {
    {R"("a","b","c")", {"a", "b", "c"}},
    {R"("x""y")", {"x\"y"}},
    {R"("""")", {"\""}},
    {R"("","b")", {"", "b"}},
    {R"("","")", {"", ""}},
    {R"("")", {"", ""}},                 // one empty quoted value reads as two
    {R"("a",,"b")", {"a", "b"}},
    {R"("a","b)", {"a", "b"}},           // an open value runs to the end
    {R"("a",")", {"a"}},
    {R"("a"xyz"b")", {"a", "b"}},
    {R"(abc)", {}},
    {"", {}},
    {R"("a<ENTER>b")", {"a<ENTER>b"}},   // markers are left to the reader
    {R"( "a" , "b" )", {"a", "b"}},
    {R"("a""")", {"a\""}},
    {R"("Гравион:Реконтур","1.0")", {"Гравион:Реконтур", "1.0"}},
};

TEST(QuotedText, SplitsFields)
{
    for (const auto& c : kSplitCases) {
        QStringList expected;
        for (const QString& v : c.values)
            expected.append(v);
        EXPECT_EQ(SplitQuotedFields(QString::fromUtf8(c.line)), expected) << c.line;
    }
}

TEST(QuotedText, NulInsideAValueIsKept)
{
    const QString line = QStringLiteral("\"a") + QChar(0) + QStringLiteral("b\",\"c\"");
    EXPECT_EQ(SplitQuotedFields(line), QStringList({QStringLiteral("a") + QChar(0) + QStringLiteral("b"), "c"}));
}

TEST(QuotedText, EscapeAndUnescape)
{
    EXPECT_EQ(EscapeQuotedText(u"a\r\nb \"q\" c\rd\ne"), QStringLiteral("a<ENTER>b \"\"q\"\" c\rd\ne"));
    EXPECT_EQ(UnescapeQuotedText(u"a<ENTER>b \"\"q\"\""), QStringLiteral("a\r\nb \"q\""));
    EXPECT_EQ(UnescapeQuotedText(u"<enter>"), QStringLiteral("<enter>"));  // the marker is case-sensitive
    EXPECT_EQ(UnescapeQuotedText(u"\"\"\""), QStringLiteral("\"\""));        // pairs from the left

    const QString value = QStringLiteral("строка 1\r\nон сказал \"да\"\r\n\"");
    EXPECT_EQ(UnescapeQuotedText(EscapeQuotedText(value)), value);
}

TEST(QuotedText, WrittenValuesReadBackThroughALine)
{
    // What the writers do: escape, enclose in quotes, join with commas.
    const QStringList values = {QStringLiteral("a\r\nb"), QStringLiteral("x\"y"), QString(), QStringLiteral("<ENTER>")};
    QStringList quoted;
    for (const QString& v : values)
        quoted.append(QLatin1Char('"') + EscapeQuotedText(v) + QLatin1Char('"'));
    const QStringList read = SplitQuotedFields(quoted.join(QLatin1Char(',')));
    ASSERT_EQ(read.size(), values.size());
    EXPECT_EQ(UnescapeQuotedText(read[0]), values[0]);
    // Split already undid the doubling; unescaping again would lose a quote.
    EXPECT_EQ(read[1], values[1]);
    EXPECT_EQ(read[2], QString());
    // A typed "<ENTER>" comes back as a line break.
    EXPECT_EQ(UnescapeQuotedText(read[3]), QStringLiteral("\r\n"));
}

}  // namespace
