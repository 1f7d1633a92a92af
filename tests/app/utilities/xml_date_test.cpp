/*
 * Checks ToXmlDate, which turns a typed day-month-year date into yyyy-MM-dd text, or into an empty
 * string when the text is not a real date.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "app/utilities/xml_date.h"

#include <QLocale>

namespace {

// Any one of dot, slash, dash, space or comma may separate the parts, and two-digit years pivot at
// 29. Impossible days, a trailing time, and years of three or five digits all give empty text.
const std::pair<const char*, const char*> kDateCases[] = {
    {"05.03.2012", "2012-03-05"},
    {"5.3.2012", "2012-03-05"},
    {"5/3/2012", "2012-03-05"},
    {"5-3-2012", "2012-03-05"},
    {"5 3 2012", "2012-03-05"},
    {"5,3,2012", "2012-03-05"},
    {" 05.03.2012 ", "2012-03-05"},
    {"05. 03. 2012", "2012-03-05"},
    {"29.02.2012", "2012-02-29"},
    {"1.1.29", "2029-01-01"},     // two-digit years: 00-29 this century
    {"1.1.30", "1930-01-01"},     // 30-99 the last
    {"1.1.0", "2000-01-01"},
    {"31.12.99", "1999-12-31"},
    {"31.02.2012", ""},
    {"29.02.2011", ""},
    {"13.13.2012", ""},
    {"0.1.2012", ""},
    {"2012", ""},
    {"-", ""},
    {"", ""},
    {"1.2.3.4", ""},              // no separator occurs exactly twice
    {"a.b.c", ""},
    {"5.март.2012", ""},
    {"05.03.2012 10:00", ""},
    {"5.3.12345", ""},
    {"5.3.099", ""},
};

TEST(ToXmlDate, ReadsDayMonthYear)
{
    for (const auto& [in, out] : kDateCases)
        EXPECT_EQ(ToXmlDate(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(ToXmlDate, DoesNotDependOnTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ToXmlDate(u"05/03/2012"), QStringLiteral("2012-03-05"));
    EXPECT_EQ(ToXmlDate(u"13/03/2012"), QStringLiteral("2012-03-13"));
    // The default locale is put back so that later tests are unaffected; an EXPECT failure does
    // not stop the test before this line.
    QLocale::setDefault(saved);
}

}  // namespace
