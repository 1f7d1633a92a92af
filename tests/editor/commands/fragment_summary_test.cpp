/*
 * Checks the text summaries made from XML fragments. The leaf texts of a whole fragment are joined
 * with ", ". Fragments that have content but no text give a fixed phrase. A nested variant gives
 * an empty string instead.
 */
#include <gtest/gtest.h>

#include "editor/commands/fragment_summary.h"

namespace {
// Used for any input that is not empty but yields no text, including input that does not parse.
const char* const kAdded = "добавлены сведения";
}

TEST(FragmentSummary, WholeFragments)
{
    struct Case { const char* in; const char* out; };
    // Leaves that are empty or hold only "-" are skipped. Mixed content is concatenated.
    // XMLTextNode text counts at any depth, an ENTER element becomes a line feed, and prefixed
    // names parse.
    const Case cases[] = {
        {"", ""},
        {"not xml at all", kAdded},
        {"<a x='1'/>", kAdded},
        {"<a><b/><c></c></a>", kAdded},
        {"<a><b>-</b><c>-</c></a>", kAdded},
        {"<a>lead<b>in</b>tail</a>", "leadintail"},
        {"<Doc><Name>Plan</Name><Number>12</Number><Date/></Doc>", "Plan, 12"},
        {"<Doc><XMLTextNode>hidden</XMLTextNode><Name>N</Name></Doc>", "N"},
        {"<Doc><Inner><XMLTextNode>deep</XMLTextNode></Inner></Doc>", "deep"},
        {"<Doc><A>1</A><B><C>2</C><D>3</D></B><E>4</E></Doc>", "1, 2, 3, 4"},
        {"<Doc><A>one<ENTER>two</A></Doc>", "one\ntwo"},  // the parser keeps one line feed
        {"<Doc><Doc4:Name>prefixed</Doc4:Name></Doc>", "prefixed"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.in);
        EXPECT_EQ(SummarizeXmlFragment(text), QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(FragmentSummary, NamespaceFixReachesTheCaller)
{
    // The text is passed by reference, and the prefix is declared on it in place.
    QString text = QStringLiteral("<Doc><Doc4:Name>x</Doc4:Name></Doc>");
    SummarizeXmlFragment(text);
    EXPECT_TRUE(text.contains(QStringLiteral("xmlns:Doc4=\"Doc4\""))) << text.toStdString();

    const QString nested = QStringLiteral("<Doc><Doc4:Name>x</Doc4:Name></Doc>");
    EXPECT_EQ(SummarizeXmlFragmentNested(nested), QStringLiteral("x"));
}

TEST(FragmentSummary, NestedElement)
{
    struct Case { const char* in; const char* out; };
    // Where the whole-fragment summary would give the fixed phrase, this variant gives an empty
    // string.
    const Case cases[] = {
        {"", ""},
        {"<broken", ""},
        {"<a x='1'/>", ""},
        {"<a><XMLTextNode>kept</XMLTextNode><b>x</b></a>", "kept, x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SummarizeXmlFragmentNested(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}
