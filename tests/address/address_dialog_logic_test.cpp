/*
 * Exercises the address dialog's pure logic without any window. It covers parsing a stored
 * Location XML into apostrophe-separated parts, spreading such parts into the dialog's boxes by
 * mode, and turning boxes back into a value, a readable text and Location XML. It also covers
 * composing the Other text, completing typed text and moving focus on Enter. Questions the logic
 * asks go to a ScriptedAsker, which answers from its list and records each text. So each block
 * that builds one decides its answers and checks the questions asked. The expected parts follow
 * the dialog's order, reached by the kPart constants.
 */
#include "address/address_dialog_logic.h"
#include "address/texts.h"
#include "support/scripted_asker.h"

#include "print_qt.h"

#include <gtest/gtest.h>

namespace {

// Reads the literal as UTF-8, so the Cyrillic source texts arrive as the intended QString.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// Splits on the apostrophe, the separator of the address value. An expected list written this way
// can therefore never hold an apostrophe inside one part.
QStringList Parts(const char* value)
{
    return U(value).split(QLatin1Char('\''));
}

// The lookup knows only code 69 and answers empty for every other code. A name coming back for
// another code can only have come from the "code!name" form stored in the XML.
RegionNameLookup Regions()
{
    return [](const QString& code) { return code == QStringLiteral("69") ? U("Тверская обл") : QString(); };
}

// The sample carries a code, OKATO, OKTMO, postcode, a region as "69!name", a typed city and
// street, house and flat levels, an Other text with apostrophes and runs of blanks, and a room
// number.
const char* const kStoredLocation =
    "<Location><adrInp2:OKATO>28401000000</adrInp2:OKATO><adrInp2:KLADR>6900000100000010001</adrInp2:KLADR>"
    "<adrInp2:OKTMO>28701000</adrInp2:OKTMO><adrInp2:PostalCode>170000</adrInp2:PostalCode>"
    "<adrInp2:Region>69!Тверская обл</adrInp2:Region>"
    "<adrInp2:City Name=\"Циолковский\" Type=\"г\"/><adrInp2:Street Name=\"Советская\" Type=\"ул\"/>"
    "<adrInp2:Level1 Type=\"д\" Value=\"12\"/><adrInp2:Apartment Type=\"кв\" Value=\"3\"/>"
    "<adrInp2:Other>у   'старой' мельницы</adrInp2:Other><adrInp2:NumberRoom>4</adrInp2:NumberRoom>"
    "</Location>";

TEST(AddressDialogLogic, ParseLocationXmlReadsEveryPartInTheDialogsOrder)
{
    const ParsedLocation parsed = ParseLocationXml(U(kStoredLocation), 1, Regions());
    // The expected parts are code, OKATO, postcode, region, then the level parts, then Other at 15
    // and OKTMO at 16. The city comes back with its type and a period ("Циолковский г."), while
    // the street's type follows without one. The Other slot in this string is only a placeholder,
    // because Parts would cut the real text at its apostrophes.
    const QStringList expected = Parts("6900000100000010001'28401000000'170000'Тверская обл''Циолковский г.''"
                                       "Советская ул'12 д''3 кв''''' у \"старой\" мельницы'28701000");
    ASSERT_EQ(parsed.parts.size(), 17);
    for (int i = 0; i < 17; ++i) {
        if (i == kPartOther)
            continue;
        EXPECT_EQ(parsed.parts[i], expected[i]) << i;
    }
    // The apostrophes stay inside their own part; blanks are squeezed.
    EXPECT_EQ(parsed.parts[kPartOther], U("у 'старой' мельницы"));
    EXPECT_EQ(parsed.russianFederation, false);

    // Mode 5 adds an eighteenth part, index 17, holding the room number. Mode 1 stops at 17 parts.
    const ParsedLocation room = ParseLocationXml(U(kStoredLocation), 5, Regions());
    ASSERT_EQ(room.parts.size(), 18);
    EXPECT_EQ(room.parts[17], QStringLiteral("4"));
}

TEST(AddressDialogLogic, ParseLocationXmlRegionFormsAndUnreadableTexts)
{
    struct Case {
        const char* region;
        const char* expected;
    };
    // Code 69 is found through the lookup. 99 and 77 come back empty because the lookup has no
    // name for them. "98!Неведомая" keeps the name written after the '!'.
    const Case cases[] = {{"99", ""}, {"69", "Тверская обл"}, {"77", ""}, {"98!Неведомая", "Неведомая"}};
    for (const Case& c : cases) {
        const QString xml = U("<Location><adrInp2:Region>") + U(c.region) + U("</adrInp2:Region></Location>");
        const ParsedLocation parsed = ParseLocationXml(xml, 1, Regions());
        ASSERT_EQ(parsed.parts.size(), 17) << c.region;
        EXPECT_EQ(parsed.parts[kPartRegion], U(c.expected)) << c.region;
    }
    // An empty text, blanks, another root element and an unclosed Location all give no parts and
    // leave russianFederation unset. A readable Location without the element gives false instead.
    for (const char* text : {"", "   ", "<Address><adrInp2:KLADR>1</adrInp2:KLADR></Address>", "<Location>"}) {
        const ParsedLocation parsed = ParseLocationXml(U(text), 1, Regions());
        EXPECT_TRUE(parsed.parts.isEmpty()) << text;
        EXPECT_FALSE(parsed.russianFederation.has_value()) << text;
    }
    const ParsedLocation rf = ParseLocationXml(U("<Location><RussianFederation/></Location>"), 1, Regions());
    EXPECT_EQ(rf.russianFederation, true);
}

TEST(AddressDialogLogic, SpreadingFollowsTheMode)
{
    // There are 18 parts. Part 1 is OKATO with blanks. Parts 3, 4, 5 and 7 are region, district,
    // city and street. Part 10 is the flat and part 11 the construction. Part 12 fills the fourth
    // level box. Parts 14 and 15 are note and Other, 16 is the seventeenth value, and 17 is the
    // room number.
    const QStringList value = Parts("69000001000000100' 28401 '170000'Тверская обл'Р-н'Тверь г'Поселок'Советская ул'"
                                    "12 д'1 корп'3 кв'2 строен'Городской'Сельсовет'Заметка'Иное'Объединение'7");
    // In mode 0 the OKATO part is trimmed, part 16 goes to nameCons, and neither OKTMO nor the
    // room number is filled.
    const IncomingAddress full = SpreadAddressParts(value, 0);
    EXPECT_EQ(full.boxes.okato, QStringLiteral("28401"));
    EXPECT_EQ(full.boxes.levels[6], U("Советская ул"));
    EXPECT_EQ(full.boxes.levels[9], U("2 строен"));   // part 11 goes to the construction box
    EXPECT_EQ(full.boxes.levels[10], U("3 кв"));      // part 10 to the flat box
    EXPECT_EQ(full.boxes.levels[3], U("Городской"));
    EXPECT_EQ(full.boxes.note, U("Заметка"));
    EXPECT_EQ(full.boxes.nameCons, U("Объединение"));
    EXPECT_TRUE(full.boxes.oktmo.isEmpty());
    EXPECT_TRUE(full.boxes.numberRoom.isEmpty());
    // The code's first 11 digits, the street digits 0001 and the default house 0000 give
    // 69000001000 + 0001 + 0000 = 6900000100000010000. The last two digits of the 17-digit code
    // are not kept.
    EXPECT_EQ(full.parts.currentCode(), QStringLiteral("6900000100000010000"));

    // Mode 2 leaves the street and later level boxes empty, drops note and Other, sends part 16 to
    // OKTMO, and keeps the street code at 0000.
    const IncomingAddress compact = SpreadAddressParts(value, 2);
    for (int i = 6; i < kLevelBoxCount; ++i)
        EXPECT_TRUE(compact.boxes.levels[i].isEmpty()) << i;
    EXPECT_TRUE(compact.boxes.note.isEmpty());
    EXPECT_TRUE(compact.boxes.other.isEmpty());
    EXPECT_EQ(compact.boxes.oktmo, U("Объединение"));
    EXPECT_EQ(compact.parts.street, QStringLiteral("0000"));

    // Mode 6 keeps Other but not the note. Only mode 5 takes part 17 as the room number.
    const IncomingAddress six = SpreadAddressParts(value, 6);
    EXPECT_TRUE(six.boxes.note.isEmpty());
    EXPECT_EQ(six.boxes.other, U("Иное"));
    EXPECT_EQ(SpreadAddressParts(value, 5).boxes.numberRoom, QStringLiteral("7"));

    // Sixteen parts leave the seventeenth boxes empty.
    const IncomingAddress sixteen = SpreadAddressParts(value.mid(0, 16), 1);
    EXPECT_TRUE(sixteen.boxes.oktmo.isEmpty());

    struct CodeCase {
        const char* code;
        const char* street;
        const char* house;
    };
    // The street is read from four characters after the first 11, and the house from the next
    // four. A 13-digit code gives only "00" for the street. The house stays 0000 until a code
    // reaches it. In the 20-digit code the house is 0002 and the last digit is ignored.
    const CodeCase codes[] = {{"6900000100000", "00", "0000"},
                              {"69000001000000100", "0001", "0000"},
                              {"69000001000000100022", "0001", "0002"}};
    for (const CodeCase& c : codes) {
        const IncomingAddress in = SpreadAddressParts({U(c.code)}, 0);
        EXPECT_EQ(in.parts.street, U(c.street)) << c.code;
        EXPECT_EQ(in.parts.house, U(c.house)) << c.code;
    }
    // With no parts at all, every code part defaults to zeros, 19 in all.
    EXPECT_EQ(SpreadAddressParts({}, 0).parts.currentCode(), QStringLiteral("0000000000000000000"));
}

// Builds boxes where only the given level indexes hold text. Every other box keeps its default.
AddressBoxes Boxes(std::initializer_list<std::pair<int, const char*>> levels)
{
    AddressBoxes b;
    for (const auto& [level, text] : levels)
        b.levels[level] = U(text);
    return b;
}

TEST(AddressDialogLogic, ValueAndReadableAddressOnAcceptance)
{
    // Seventeen empty parts joined by apostrophes make 16 apostrophes. With nothing filled, value
    // and result are the same and no readable text is built.
    const AcceptedAddress empty = AcceptAddress(AddressBoxes(), 0, false, false);
    EXPECT_EQ(empty.result, QString(16, QLatin1Char('\'')));
    EXPECT_EQ(empty.value, empty.result);
    EXPECT_TRUE(empty.fullText.isEmpty());

    // The city's closing period is dropped in the part. An apostrophe in the street becomes a
    // double quote in the parts but stays in fullText. A note of only line breaks becomes empty,
    // Other keeps its newline, and blanks around nameCons and the code are trimmed in the parts
    // only.
    AddressBoxes b = Boxes({{0, "Тверская обл"}, {2, "Циолковский г."}, {6, "О'Коннора ул"}});
    b.note = QStringLiteral("\r\n\n");
    b.other = U("возле 'дуба'\nслева");
    b.nameCons = U(" СНТ ");
    b.kladr = QStringLiteral(" 69 ");
    const AcceptedAddress a = AcceptAddress(b, 0, false, false);
    EXPECT_EQ(a.fullText, U("Тверская обл, Циолковский г, О'Коннора ул, возле 'дуба'\nслева,  СНТ , "));
    const QStringList parts = a.result.split(QLatin1Char('\''));
    ASSERT_EQ(parts.size(), 17);
    EXPECT_EQ(parts[kPartKladr], QStringLiteral("69"));
    EXPECT_EQ(parts[kPartCity], U("Циолковский г"));
    EXPECT_EQ(parts[kPartStreet], U("О\"Коннора ул"));  // an apostrophe cannot shift the later parts
    EXPECT_TRUE(parts[kPartNote].isEmpty());
    EXPECT_EQ(parts[kPartOther], U("возле \"дуба\"\nслева"));
    EXPECT_EQ(parts[kPartSeventeenth], U("СНТ"));
    // The display text drops only the trailing ", " of fullText. The blank before it, left from "
    // СНТ ", stays.
    EXPECT_EQ(AddressDisplayText(a.fullText), U("Тверская обл, Циолковский г, О'Коннора ул, возле 'дуба'\nслева,  СНТ "));

    // With the flag set, the readable address starts with the 22-character country prefix. Empty
    // boxes give an empty text even then.
    EXPECT_EQ(ReadableAddress(b, true).left(22), AddressTexts::kCountryPrefix);
    EXPECT_TRUE(ReadableAddress(AddressBoxes(), true).isEmpty());

    // OKATO-only: the OKATO box's text as it stands.
    AddressBoxes okato;
    // In OKATO-only mode the result is the box's text untrimmed, blanks included.
    okato.okato = QStringLiteral(" 28401 ");
    EXPECT_EQ(AcceptAddress(okato, 0, true, false).result, QStringLiteral(" 28401 "));
}

TEST(AddressDialogLogic, LocationModesBuildXmlOrStayOpen)
{
    {
        // In location mode, empty boxes give an empty result without asking anything.
        ScriptedAsker asker;
        const AcceptedAddress a = AcceptAddress(AddressBoxes(), 1, false, false);
        EXPECT_TRUE(a.result.isEmpty());
        EXPECT_TRUE(asker.texts.isEmpty());
    }
    {
        // The missing-region question answered No gives the error text as result. The value is
        // still built, so the street part survives.
        ScriptedAsker asker({Msg::No});
        const AcceptedAddress a = AcceptAddress(Boxes({{6, "Советская ул"}}), 1, false, false);
        EXPECT_EQ(a.result, AddressTexts::kError);
        EXPECT_EQ(a.value.split(QLatin1Char('\''))[kPartStreet], U("Советская ул"));
        EXPECT_EQ(asker.texts, QStringList{AddressTexts::kRegionMissing});
    }
}

TEST(AddressDialogLogic, BuildLocationXmlWritesTheBoxesAndReadsBack)
{
    // Level 7 "12 гск", level 8 "1 А" and level 10 "7 к" show how a typed level splits into Type
    // and Value. The street has no type, which causes the single question. OKATO and level 9 are
    // left empty so their elements can be shown absent.
    AddressBoxes b = Boxes({{0, "Тверская обл"}, {2, "Циолковский г."}, {6, "Советская"}, {7, "12 гск"},
                            {8, "1 А"}, {10, "7 к"}});
    b.kladr = QStringLiteral("6900000100000010001");
    b.index = QStringLiteral("170000");
    b.oktmo = QStringLiteral("28701000");
    b.other = U("у 'дуба'");
    ScriptedAsker asker({Msg::Yes});
    const QString xml = BuildLocationXml(b, 1);
    ASSERT_EQ(asker.texts.size(), 1);  // the street's type
    EXPECT_TRUE(asker.texts[0].contains(U("\"Улица\"")));
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<Location")));
    EXPECT_FALSE(xml.contains(QStringLiteral("xmlns:adrInp2")));
    EXPECT_TRUE(xml.contains(U("69!Тверская обл")));
    // The type word of level 7 is written as "ГСК", so it reads back as "12 ГСК". "1 А" ends in no
    // known type, so the whole text is the value with type "корп".
    EXPECT_TRUE(xml.contains(U("Type=\"ГСК\" Value=\"12\"")));
    EXPECT_TRUE(xml.contains(U("Type=\"корп\" Value=\"1 А\"")));
    EXPECT_TRUE(xml.contains(U("Type=\"к\" Value=\"7\"")));
    EXPECT_FALSE(xml.contains(QStringLiteral("Level3")));
    EXPECT_FALSE(xml.contains(QStringLiteral("OKATO")));
    EXPECT_FALSE(xml.contains(QStringLiteral("строен")));

    // The Yes to the street-type question adds "ул", which is why the street reads back as
    // "Советская ул". Other keeps its apostrophes through XML, unlike the apostrophe value.
    const ParsedLocation back = ParseLocationXml(xml, 1, Regions());
    ASSERT_EQ(back.parts.size(), 17);
    EXPECT_EQ(back.parts[kPartCity], U("Циолковский г."));
    EXPECT_EQ(back.parts[kPartStreet], U("Советская ул"));
    EXPECT_EQ(back.parts[kPartLevel1], U("12 ГСК"));
    EXPECT_EQ(back.parts[kPartOther], U("у 'дуба'"));
    EXPECT_EQ(back.parts[kPartSeventeenth], QStringLiteral("28701000"));
}

TEST(AddressDialogLogic, BuildLocationXmlQuestions)
{
    struct Case {
        const char* what;
        AddressBoxes boxes;
        QList<int> answers;
        QStringList questions;
        bool error;
        const char* contains;
    };
    // A region of "-" counts as missing, just like an empty one. A one-word house "12" lacks its
    // type. A region name the classifier cannot match with a KLADR code of 69 brings the
    // unknown-region question.
    AddressBoxes indexOnly;
    indexOnly.index = QStringLiteral("170000");
    AddressBoxes dash = indexOnly;
    dash.levels[0] = QStringLiteral("-");
    AddressBoxes house = Boxes({{0, "Тверская обл"}, {7, "12"}});
    house.kladr = QStringLiteral("69");
    AddressBoxes unknown = Boxes({{0, "Неведомая Земля"}});
    unknown.kladr = QStringLiteral("69");
    const QString houseQuestion = AddressTexts::kTypeMissing.arg(U("Дом"), U("д"));
    // Each row gives the answers in order and the questions expected. Index-only with two Yes
    // answers writes region 99. The same with No to the KLADR question ends in the error. Yes for
    // the one-word house writes Type "д", and No is an error. Yes for the unknown region writes
    // "98!" and the typed name.
    const Case cases[] = {
        {"index only", indexOnly, {Msg::Yes, Msg::Yes}, {AddressTexts::kRegionMissing, AddressTexts::kKladrMissing},
         false, "<adrInp2:Region>99</adrInp2:Region>"},
        {"dash region", dash, {Msg::Yes, Msg::No}, {AddressTexts::kRegionMissing, AddressTexts::kKladrMissing}, true,
         ""},
        {"one-word house", house, {Msg::Yes}, {houseQuestion}, false, "Type=\"д\" Value=\"12\""},
        {"one-word house refused", house, {Msg::No}, {houseQuestion}, true, ""},
        {"unknown region", unknown, {Msg::Yes}, {AddressTexts::kRegionUnknown}, false, "98!Неведомая Земля"},
    };
    for (const Case& c : cases) {
        ScriptedAsker asker(c.answers);
        const QString xml = BuildLocationXml(c.boxes, 1);
        EXPECT_EQ(asker.texts, c.questions) << c.what;
        if (c.error) {
            EXPECT_EQ(xml, AddressTexts::kError) << c.what;
        } else {
            EXPECT_TRUE(xml.contains(U(c.contains))) << c.what << " " << xml.toStdString();
            EXPECT_TRUE(xml.contains(QStringLiteral("KLADR"))) << c.what;
        }
    }
}

TEST(AddressDialogLogic, OtherFill)
{
    // Level 3 holds "-", which the composed text skips.
    const auto levels = Boxes({{0, "Тверская обл"}, {2, "Тверь г"}, {3, "-"}, {6, "Ленина"}, {7, "12 д"}, {10, "3 кв"}})
                            .levels;
    EXPECT_EQ(ComposeOtherFill(levels, false), U("Тверская обл, Тверь г, Ленина, 12 д, 3 кв"));
    // With the flag, each type moves before its name, and "Ленина" without a type gets "ул".
    // Without the flag the boxes are joined as typed, with ", ".
    EXPECT_EQ(ComposeOtherFill(levels, true), U("обл Тверская, г Тверь, ул Ленина, д 12, кв 3"));
    EXPECT_TRUE(ComposeOtherFill(AddressBoxes().levels, false).isEmpty());
}

TEST(AddressDialogLogic, CompletionAndBackspace)
{
    const QStringList items = {U("Алтай Респ"), U("Москва г"), U("Московская обл")};
    // "мос" matches case-insensitively. The first matching item in list order wins, so "Москва г"
    // beats "Московская обл". The selection starts after the 3 typed letters and covers the
    // remaining 5 of its 8.
    const auto c = CompleteLevelText(U("мос"), items);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->text, U("Москва г"));
    EXPECT_EQ(c->selectionStart, 3);
    EXPECT_EQ(c->selectionLength, 5);
    EXPECT_FALSE(CompleteLevelText(U("Мосг"), items).has_value());
    EXPECT_FALSE(CompleteLevelText(QString(), items).has_value());

    struct Case {
        int length, selected;
        std::optional<TextSelection> expected;
    };
    // For (8, 5), the typed prefix is 3, and Backspace also takes one typed letter, giving start 2
    // and length 6. With no selection the last character is selected. A full selection or an empty
    // text gives nothing.
    const Case cases[] = {{8, 5, TextSelection{2, 6}}, {5, 0, TextSelection{4, 1}}, {5, 5, std::nullopt},
                          {0, 0, std::nullopt}};
    for (const Case& k : cases) {
        const auto s = BackspaceSelection(k.length, k.selected);
        ASSERT_EQ(s.has_value(), k.expected.has_value()) << k.length << " " << k.selected;
        if (s) {
            EXPECT_EQ(s->start, k.expected->start);
            EXPECT_EQ(s->length, k.expected->length);
        }
    }
}

TEST(AddressDialogLogic, EnterMovesOn)
{
    struct Case {
        int level, mode, next;
    };
    // Enter normally moves to the next level. After level 10 in mode 0 it moves to Other. After
    // level 5 in modes 2 and 4 it jumps to OKATO, but in mode 1 it moves on to level 6.
    const Case cases[] = {{0, 0, 1}, {6, 0, 7}, {9, 1, 10}, {10, 0, kFocusOther}, {4, 2, 5}, {5, 2, kFocusOkato},
                          {5, 4, kFocusOkato}, {5, 1, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(NextFocusAfterEnter(c.level, c.mode), c.next) << c.level << " " << c.mode;
}

}  // namespace
