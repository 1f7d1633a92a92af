/*
 * Tests the import helpers on their own against a FakeTarget. The helpers covered are the check
 * that decides whether a section instance counts as filled, the dictionary lookup by code, the
 * reading of address XML into pairs and their two text forms, and small helpers for instance
 * numbers, element numbers, paths, partner keys and imported values. FilledFixture gives a
 * single-instance title section and a several-instance parcel section whose fields carry the
 * control types the filled check looks at. Each test builds its own fixture or document, so
 * nothing carries over between tests.
 */
#include "xmlimport/import_services.h"

#include <gtest/gtest.h>

#include "platform/xml_document.h"
#include "xmlimport/fake_target.h"

namespace {

// Its second section is several-instance (true). The second entry of each field spec is the
// control type: label, checkbox, date, grid and combo. ТЛНомер sits in the title section, so a
// value set for it must not count toward the parcel section.
struct FilledFixture : FakeTarget {
    FilledFixture()
    {
        addSectionDefinition(QStringLiteral("Титульный"), QStringLiteral("Титульный"), false,
                             {{QStringLiteral("ТЛНомер")}});
        addSectionDefinition(QStringLiteral("Участки"), QStringLiteral("Объекты"), true,
                             {{QStringLiteral("ЗУНадпись"), QStringLiteral("Надпись")},
                              {QStringLiteral("ЗУГалочка"), QStringLiteral("ГалочкаДа")},
                              {QStringLiteral("ЗУДата"), QStringLiteral("Дата")},
                              {QStringLiteral("ЗУТаблица"), QStringLiteral("Таблица")},
                              {QStringLiteral("ЗУНомер"), QStringLiteral("Комбо")}});
    }
};

// A fixed "now" passed to IsSectionFilled, so the date field's comparison with today does not
// follow the real clock.
const QDateTime kNow(QDate(2026, 12, 12), QTime(14, 30, 0));

}  // namespace

TEST(IsSectionFilled, CountsValuesButNotLabelsChecksTodayOrEmptyGrids)
{
    FilledFixture t;
    const QString caption = QStringLiteral("Объекты (2)");
    const QString key = QStringLiteral("Участки");
    // The caption "Объекты (2)" names instance 2, which has no values yet.
    EXPECT_FALSE(IsSectionFilled(t, caption, key, kNow));

    t.setValueOf(QStringLiteral("ЗУНадпись"), QStringLiteral("x"), 2);
    t.setValueOf(QStringLiteral("ЗУГалочка"), QStringLiteral("1"), 2);
    t.setValueOf(QStringLiteral("ЗУДата"), QStringLiteral("12.12.2026"), 2);
    t.setValueOf(QStringLiteral("ТЛНомер"), QStringLiteral("other section"), 2);
    // A label text, a checkbox "1", a date equal to kNow's day, and a value in another section's
    // field together still leave instance 2 unfilled.
    EXPECT_FALSE(IsSectionFilled(t, caption, key, kNow));

    t.setValueOf(QStringLiteral("ЗУДата"), QStringLiteral("11.12.2026"), 2);
    // A date one day before kNow counts as a real value.
    EXPECT_TRUE(IsSectionFilled(t, caption, key, kNow));
    // Set back to today, so that the next check depends on the grid alone.
    t.setValueOf(QStringLiteral("ЗУДата"), QStringLiteral("12.12.2026"), 2);

    // A grid counts as filled when filledGrids holds its ElementNumber, built from the instance
    // and the field's index given by НомерЗакладки.
    t.filledGrids.insert(ElementNumber(2, t.def.НомерЗакладки(QStringLiteral("ЗУТаблица"))));
    EXPECT_TRUE(IsSectionFilled(t, caption, key, kNow));
    // Cleared so the checks below see no filled grid.
    t.filledGrids.clear();

    // A caption without digits names instance 1.
    t.setValueOf(QStringLiteral("ЗУНомер"), QStringLiteral("1:2:3"), 1);
    // A value in instance 1 does not make instance 2 filled.
    EXPECT_FALSE(IsSectionFilled(t, caption, key, kNow));
    EXPECT_TRUE(IsSectionFilled(t, QStringLiteral("Объекты"), key, kNow));
    // A section key that differs only in letter case does not match, so the same filled instance
    // reads as unfilled.
    EXPECT_FALSE(IsSectionFilled(t, QStringLiteral("Объекты"), QStringLiteral("участки"), kNow));
}

// The lookup trims both the code and the table name before comparing. Names are compared
// case-sensitively, the first matching row wins, and the row's text is returned without trimming.
TEST(GetDictionaryTextByCode, TrimmedExactFirstRow)
{
    // The first two rows share a code and, once trimmed, a name, so only the first-row rule can
    // explain which text comes back.
    const std::vector<DictionaryEntry> rows = {
        {QStringLiteral(" dCategories "), QStringLiteral("003002000000"), QStringLiteral(" Земли поселений"), {}},
        {QStringLiteral("dCategories"), QStringLiteral("003002000000"), QStringLiteral("второй"), {}},
        {QStringLiteral("dRegionsRF"), QStringLiteral("77"), QStringLiteral("Москва"), {}},
    };
    struct Case {
        QString code, name, text;
    };
    // In order: a padded code still matches and keeps the text's leading space; a lower-case table
    // name finds nothing; an unknown code finds nothing; a padded table name matches; an empty
    // code finds nothing.
    const Case cases[] = {
        {QStringLiteral(" 003002000000 "), QStringLiteral("dCategories"), QStringLiteral(" Земли поселений")},
        {QStringLiteral("77"), QStringLiteral("dregionsrf"), {}},
        {QStringLiteral("78"), QStringLiteral("dRegionsRF"), {}},
        {QStringLiteral("77"), QStringLiteral(" dRegionsRF"), QStringLiteral("Москва")},
        {QString(), QStringLiteral("dRegionsRF"), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDictionaryTextByCode(rows, c.code, c.name), c.text) << c.code.toStdString();
    // An empty table yields an empty string, not an error.
    EXPECT_EQ(GetDictionaryTextByCode({}, QStringLiteral("77"), QStringLiteral("dRegionsRF")), QString());
}

TEST(AddressParts, ReadableTextAndSixteenParts)
{
    const std::vector<DictionaryEntry> rows = {
        {QStringLiteral("dRegionsRF"), QStringLiteral("77"), QStringLiteral("Москва"), {}}};
    xml::Document doc;
    ASSERT_TRUE(doc.loadXml(QStringLiteral(
        "<Address><Code_KLADR>7700</Code_KLADR><Region>77</Region><Unknown>u</Unknown>"
        "<Street Name=\"Тверская\" Type=\"ул\"/><Street Name=\"Вторая\" Type=\"пер\"/>"
        "<City Name=\"Без типа\"/><Level1 Type=\"д\" Value=\"5\"/><Other>O'Hara</Other></Address>")));
    // One pair per child element in document order, so eight children give eight pairs, including
    // the unrecognised one.
    const AddressPairs pairs = ReadAddressPairs(doc.documentElement(), AddressNames::Underscore, rows);
    ASSERT_EQ(pairs.size(), 8);
    EXPECT_EQ(pairs[2], qMakePair(QString(), QString()));  // unknown child keeps an empty pair
    // The Region code is replaced by its dictionary text, and both streets appear as "Name Type".
    // Level1 appears as "Value Type", and Other keeps its own text. The KLADR code and the City
    // without a Type are missing from the result.
    EXPECT_EQ(ReadableAddress(pairs), QStringLiteral("Москва,Тверская ул,Вторая пер,5 д,O'Hara"));
    // An apostrophe inside a part must not shift the parts after it.
    EXPECT_EQ(SixteenPartAddress(pairs, AddressNames::Underscore),
              QStringLiteral("7700'''Москва''''Тверская ул'5 д'''''''O\"Hara"));
    // Fifteen separators mean exactly sixteen parts.
    EXPECT_EQ(SixteenPartAddress(pairs, AddressNames::Underscore).count(u'\''), 15);

    // The current formats' names are not those of the older ones.
    ASSERT_TRUE(doc.loadXml(QStringLiteral("<Address><KLADR>1</KLADR><OKATO>2</OKATO><PostalCode>3</PostalCode>"
                                           "<UrbanDistrict Name='u' Type='t'/></Address>")));
    // The NoUnderscore names are KLADR, OKATO, PostalCode and UrbanDistrict.
    const AddressPairs current = ReadAddressPairs(doc.documentElement(), AddressNames::NoUnderscore, rows);
    // The readable text leaves out the KLADR and OKATO codes but keeps the postal code and "u t".
    EXPECT_EQ(ReadableAddress(current), QStringLiteral("3,u t"));
    // The parts here are: 0 KLADR, 1 OKATO, 2 the postal code, and 12 the urban district. The
    // other twelve parts stay empty.
    EXPECT_EQ(SixteenPartAddress(current, AddressNames::NoUnderscore), QStringLiteral("1'2'3''''''''''u t'''"));
    // Read with the older names, none of these children is recognised, so every pair stays empty.
    const AddressPairs older = ReadAddressPairs(doc.documentElement(), AddressNames::Underscore, rows);
    EXPECT_EQ(ReadableAddress(older), QString());
    // With all sixteen parts empty, only the fifteen separators remain.
    EXPECT_EQ(SixteenPartAddress(older, AddressNames::Underscore), QString(15, u'\''));
}

TEST(ImportServices, InstancesPathsAndValues)
{
    // A caption without a bracketed number names instance 1.
    EXPECT_EQ(InstanceFromCaption(QStringLiteral("Объекты")), 1);
    EXPECT_EQ(InstanceFromCaption(QStringLiteral("Объекты (12)")), 12);
    // A number too large to fit the result falls back to instance 1.
    EXPECT_EQ(InstanceFromCaption(QStringLiteral("Объекты (99999999999999999999)")), 1);
    // Instance 2 with field 5 gives 1005. An instance of 301 or a field of 1000 is out of range
    // and yields -1.
    EXPECT_EQ(ImportElement(2, 5), 1005);
    EXPECT_EQ(ImportElement(301, 5), -1);
    EXPECT_EQ(ImportElement(1, 1000), -1);
    // Only the Parcel step is swapped for OffspringParcel; the steps before and the attribute
    // after stay as they are.
    EXPECT_EQ(OffspringPath(QStringLiteral("/B/Parcels/Parcel/@CadastralNumber")),
              QStringLiteral("/B/Parcels/OffspringParcel/@CadastralNumber"));
    // An "XML" suffix is dropped to name the readable partner field. The key ИРМестоположОбъек
    // instead maps to a different key, ЗУАдресНовое.
    EXPECT_EQ(AddressPartnerKey(QStringLiteral("НАдресСтароеXML")), QStringLiteral("НАдресСтарое"));
    EXPECT_EQ(AddressPartnerKey(QStringLiteral("ИРМестоположОбъек")), QStringLiteral("ЗУАдресНовое"));

    xml::Document doc;
    ASSERT_TRUE(doc.loadXml(QStringLiteral("<P A='1'><x>t</x><y>u</y></P>")));
    const xml::Node p = doc.documentElement();
    // The path's leading steps lead to the node p itself, so the remainder is read from p. An
    // attribute that is present gives its value.
    EXPECT_EQ(ImportedValue(p, QStringLiteral("R/P/@A")), QStringLiteral("1"));
    // A missing attribute gives nullopt rather than an empty string.
    EXPECT_EQ(ImportedValue(p, QStringLiteral("R/P/@B")), std::nullopt);
    // An element path gives the text of all its descendants joined: "t" + "u".
    EXPECT_EQ(ImportedValue(p, QStringLiteral("R/P")), QStringLiteral("tu"));
    // A null node gives nullopt.
    EXPECT_EQ(ImportedValue(xml::Node(), QStringLiteral("R/P")), std::nullopt);
}
