/*
 * Checks the helpers that clean up typed field values (CleanFieldText, SqueezeSpaces and
 * TrimBlanks). Also checks ArrayUpperBound, which gives the last valid index of a list, or of a
 * list held in a QVariant, and -1 otherwise.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "app/utilities/array_helpers.h"
#include "app/utilities/quoted_text.h"
#include "app/utilities/text_helpers.h"

#include <QStringList>
#include <QVector>

namespace {

struct CleanCase {
    QString in;
    bool dashMeansEmpty;
    QString out;
};

TEST(CleanFieldText, CleansTypedValues)
{
    const QString cr(QLatin1Char('\r'));
    const QString rs(QChar(30));
    // Traced: "  a  b \r\n" loses its trailing CR LF and outer spaces, and its inner run of spaces
    // collapses. A leading CR LF stays, as do tabs. With dashMeansEmpty, a text of only dashes and
    // spaces becomes empty; without it, such dashes shrink to one.
    const CleanCase cases[] = {
        {QStringLiteral("  a  b \r\n"), false, QStringLiteral("a b")},
        {cr, false, cr},                                      // one character is never dropped
        {QStringLiteral("\r\na"), false, QStringLiteral("\r\na")},
        {QStringLiteral("a\n\n\n"), false, QStringLiteral("a")},
        {QStringLiteral("a") + QChar(0), false, QStringLiteral("a")},
        {QStringLiteral("a    b"), false, QStringLiteral("a b")},
        {QStringLiteral("\ta\t"), false, QStringLiteral("\ta\t")},  // only spaces are blanks
        {QStringLiteral("-"), true, QString()},
        {QStringLiteral("-"), false, QStringLiteral("-")},
        {QStringLiteral("- -"), true, QString()},
        {QStringLiteral("- -"), false, QStringLiteral("-")},
        {QStringLiteral("--"), false, QStringLiteral("-")},
        {QStringLiteral("- - -"), true, QString()},
        {QStringLiteral("a-b"), true, QStringLiteral("a-b")},
        {QStringLiteral(" - "), false, QStringLiteral("-")},
        {QStringLiteral("a ") + rs, false, QStringLiteral("a ")},  // code 30 goes after trimming
        {rs + QStringLiteral("x") + rs, false, QStringLiteral("x")},
        {QString(), true, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanFieldText(c.in, c.dashMeansEmpty), c.out) << qPrintable(c.in) << " flag " << c.dashMeansEmpty;
}

TEST(SqueezeSpaces, StarsAndRunsBecomeOneSpace)
{
    // Stars count as spaces, then runs shrink to one space and the ends are trimmed; tabs are left
    // alone.
    const std::pair<const char*, const char*> cases[] = {
        {"**a**b**", "a b"}, {"", ""}, {"-", "-"}, {"  Параметры   *   ", "Параметры"}, {"a\tb", "a\tb"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(SqueezeSpaces(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(TrimBlanks, TrimsSpacesOnly)
{
    EXPECT_EQ(TrimBlanks(u"  a b  "), QStringLiteral("a b"));
    EXPECT_EQ(TrimBlanks(u" \ta\n "), QStringLiteral("\ta\n"));
    EXPECT_EQ(TrimBlanks(u"   "), QString());
}

TEST(ArrayUpperBound, MinusOneForNothingToLoopOver)
{
    // Works like a last index: a three-item list gives 2 and an empty split gives -1. A QVariant
    // counts only when it holds a list.
    EXPECT_EQ(ArrayUpperBound(QStringList{"a", "b", "c"}), 2);
    EXPECT_EQ(ArrayUpperBound(SplitQuotedFields(u"")), -1);
    EXPECT_EQ(ArrayUpperBound(QVector<int>()), -1);
    EXPECT_EQ(ArrayUpperBound(QVariant(QStringList{"a", "b", "c"})), 2);
    EXPECT_EQ(ArrayUpperBound(QVariant(QVariantList{1, QStringLiteral("x")})), 1);
    EXPECT_EQ(ArrayUpperBound(QVariant(QStringLiteral("abc"))), -1);
    EXPECT_EQ(ArrayUpperBound(QVariant(42)), -1);
    EXPECT_EQ(ArrayUpperBound(QVariant()), -1);
}

}  // namespace
