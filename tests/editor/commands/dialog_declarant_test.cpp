/*
 * Checks the declarant dialog helpers. They map a list item to a declarant kind and a button
 * image, turn a Location XML fragment into an apostrophe-separated address value, and detect
 * characters that are not digits.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "editor/commands/dialog_declarant.h"

namespace {
// This region lookup resolves only code 77; any other code gives an empty name.
QString Region(const QString& code) { return code == QLatin1String("77") ? QStringLiteral("Москва") : QString(); }
}  // namespace

TEST(DialogDeclarant, KindsAndImages)
{
    struct Case { int item; int kind; int image; };
    // Items 0 to 3 keep their number as the kind and get images 44 to 47. Out-of-range items such
    // as 4 and -1 fall back to kind 0 and image 44.
    for (const Case& c : {Case{0, 0, 44}, Case{1, 1, 45}, Case{2, 2, 46}, Case{3, 3, 47}, Case{4, 0, 44}, Case{-1, 0, 44}}) {
        EXPECT_EQ(DeclarantKindOfItem(c.item), c.kind) << c.item;
        EXPECT_EQ(DeclarantButtonImage(c.item), c.image) << c.item;
    }
}

TEST(DialogDeclarant, LocationToAddressValue)
{
    const QString xml = QStringLiteral(
        "<Location><Code_KLADR>7700</Code_KLADR><Region>77</Region>"
        "<District Name='Северный' Type='р-н'>ignored text</District>"
        "<Street Name='Тверская' Type='ул'/><Level1 Value='5' Type='д'/>"
        "<Other>  rest  </Other></Location>");
    // The value always has 16 apostrophe-separated parts. Here part 0 is Code_KLADR and part 3 is
    // the looked-up region. District and Street fill parts 4 and 7 as "Name Type", and the element
    // text is dropped. Level1 fills part 8 as "Value Type", and Other fills part 15, trimmed.
    const QStringList parts = LocationXmlToAddressValue(xml, Region).split(QLatin1Char('\''));
    ASSERT_EQ(parts.size(), 16);
    EXPECT_EQ(parts[0], QStringLiteral("7700"));
    EXPECT_EQ(parts[3], QStringLiteral("Москва"));
    EXPECT_EQ(parts[4], QStringLiteral("Северный р-н"));
    EXPECT_EQ(parts[7], QStringLiteral("Тверская ул"));
    EXPECT_EQ(parts[8], QStringLiteral("5 д"));
    EXPECT_EQ(parts[15], QStringLiteral("rest"));
    EXPECT_EQ(parts[1], QString());

    const QStringList unknownRegion =
        LocationXmlToAddressValue(QStringLiteral("<Location><Region>99</Region><City>X</City></Location>"), Region)
            .split(QLatin1Char('\''));
    ASSERT_EQ(unknownRegion.size(), 16);
    EXPECT_EQ(unknownRegion[3], QString());
    // An unknown region code leaves part 3 empty, but the City text still fills part 5.
    EXPECT_EQ(unknownRegion[5], QStringLiteral("X"));

    // A root other than Location, malformed XML, plain text and an empty string each give an empty
    // value.
    for (const char* bad : {"<Address><City>X</City></Address>", "<Location><a></Location>", "-", ""})
        EXPECT_EQ(LocationXmlToAddressValue(QString::fromUtf8(bad), Region), QString()) << bad;
}

TEST(DialogDeclarant, HasNonDigit)
{
    struct Case { const char* in; bool out; };
    // Only ASCII 0 to 9 count as digits. A space, comma, minus, line feed or Arabic-Indic digit
    // each give true, and the empty string gives false.
    for (const Case& c : {Case{"", false}, Case{"4500", false}, Case{"45 00", true}, Case{"4,5", true},
                          Case{"-45", true}, Case{"4500\n", true}, Case{"45٣", true}})
        EXPECT_EQ(HasNonDigit(QString::fromUtf8(c.in)), c.out) << c.in;
}
