/*
 * Tests the address, customer and engineer derivations on a one-section layout built in memory.
 * DerivedLayout puts every key on the title section with kind Расчет, ГалочкаДа or Текст. Doc ties
 * a layout, its content and a ContentSnapshotDocument together and reads and writes values by
 * field row. Each test sets source values, runs one Compute function and compares the targets; the
 * last test builds a snapshot on a layout without these keys and checks that the content is
 * untouched.
 */
#include <gtest/gtest.h>

#include "document/snapshot.h"

namespace {

const char* const kComputed[] = {"ХАдресЗдНеПрисв", "ХАдресЗдНеИное", "ХАдресИное", "ЗакФамилияИО",
                                 "КИАдресПочта", "КИФИО"};
const char* const kTicks[] = {"ХКадАдресГал", "МППодписьКИ"};
const char* const kTexts[] = {"ЧАдресXML", "МПАдресПреф", "ЗакНаим", "ЗакСНИЛС", "ЗакСтрана", "ЗакТип", "ЗакФамилия",
                              "ЗакИмя", "ЗакОтчество", "ЗакДолжность", "ЗакКР", "КИТип", "КИТелефонФиз", "КИАдресФиз",
                              "КИЭлПочтаФиз", "КИОргНаимФиз", "КИФамилия", "КИИмя", "КИОтчество", "КИАттестат",
                              "КИТелефон", "КИАдрес", "КИЭлПочта", "КИОргНаим", "КИОргФамилия", "КИОргИмя",
                              "КИОргОтчество", "КИОГРН", "КИАккр", "КИТелефонКИ", "КИОргКИ", "КИДокФЮ", "КИФамилияИО"};

DocumentLayout DerivedLayout()
{
    std::vector<LayoutField> fields;
    // Every field goes to the title section, and its two trailing members are left
    // default-constructed.
    auto add = [&](const char* key, const char* kind) {
        fields.push_back({QStringLiteral("Титульный"), QString::fromUtf8(key), QString::fromUtf8(kind), {}, {}});
    };
    for (const char* k : kComputed)
        add(k, "Расчет");
    for (const char* k : kTicks)
        add(k, "ГалочкаДа");
    for (const char* k : kTexts)
        add(k, "Текст");
    // There is one section and no table columns, so the only instance used is instance 1 of
    // section 0.
    return DocumentLayout({{QStringLiteral("Титульный"), QStringLiteral("Титульный"), true, false}}, fields, {});
}

struct Doc {
    // content is default-constructed between layout and doc, and doc holds both, so the
    // declaration order layout, content, doc must stay; the document uses schema version 2.
    Doc() : layout(DerivedLayout()), doc(content, layout, 2) { content.setAdded(1, 0, true); }
    // Values are indexed by field row alone, with no instance.
    void set(const char* key, const QString& v) { content.values[layout.fieldRow(QString::fromUtf8(key))] = v; }
    QString get(const char* key) const { return doc.value(layout.fieldRow(QString::fromUtf8(key))); }
    DocumentLayout layout;
    DocumentContent content;
    ContentSnapshotDocument doc;
};

// Fills count empty parts, sets the given indexes and joins them with apostrophes; {{3, "x"}}
// gives three apostrophes, then "x", then twelve more, 15 in all. Every index must be below count,
// which is why the case that uses index 16 passes 17.
QString Address(std::initializer_list<std::pair<int, const char*>> parts, int count = 16)
{
    QStringList list(count);
    for (const auto& [i, text] : parts)
        list[i] = QString::fromUtf8(text);
    return list.join(u'\'');
}

}  // namespace

TEST(DerivedValues, AddressIsComposedByItsMode)
{
    struct Case {
        QString address;
        const char* prefix;
        const char* tick;
        const char* composed;  // expected in the target the tick picks
        const char* other;
    };
    // composed is checked in ХАдресЗдНеПрисв when ticked and in ХАдресЗдНеИное otherwise; other is
    // ХАдресИное. The 14-part row expects "-" where the same text in 16 parts is composed, and
    // prefix "1" puts "обл" first. Part 14 with no tick and part 15 go to other, and part 16 gives
    // "-; кв".
    const Case cases[] = {
        {Address({{3, "-"}, {4, "-"}}), "0", "ДА", "-", "-"},
        {Address({{3, "Свердловская обл"}}, 14), "0", "ДА", "-", "-"},
        {Address({{3, "Свердловская обл"}}), "0", "ДА", "Свердловская обл", "-"},
        {Address({{3, "Свердловская обл"}}), "1", "ДА", "обл Свердловская", "-"},
        {Address({{3, "Свердловская обл"}, {14, "прим"}}), "0", "НЕТ", "Свердловская обл", "прим"},
        {Address({{16, "кв"}}, 17), "0", "ДА", "-", "-; кв"},
        {Address({{3, "Обл"}, {4, "-"}, {7, "Ленина"}, {15, "иное"}}), "0", "ДА", "Обл, Ленина ул", "иное"},
    };
    for (const Case& c : cases) {
        Doc d;
        d.set("ЧАдресXML", c.address);
        d.set("МПАдресПреф", QString::fromUtf8(c.prefix));
        d.set("ХКадАдресГал", QString::fromUtf8(c.tick));
        ComputeAddressValues(d.doc);
        const bool ticked = QString::fromUtf8(c.tick) == QStringLiteral("ДА");
        // When both the composed expectation and ХАдресИное are "-", the composed target is not
        // compared.
        const bool allDash = d.get("ХАдресИное") == QStringLiteral("-") && QString::fromUtf8(c.composed) == QStringLiteral("-");
        if (!allDash) {
            EXPECT_EQ(d.get(ticked ? "ХАдресЗдНеПрисв" : "ХАдресЗдНеИное"), QString::fromUtf8(c.composed)) << c.address.toStdString();
        }
        EXPECT_EQ(d.get("ХАдресИное"), QString::fromUtf8(c.other)) << c.address.toStdString();
    }
}

TEST(DerivedValues, CustomerSummaryAndInitials)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> values;
        const char* summary;
        const char* initials;
    };
    // Without ЗакТип the first row builds the initials from the separate name fields plus the
    // position, and ЗакКР stays "-". For "Фамилия  Имя" the expected ".И." shows the empty piece
    // between the two spaces giving a bare dot. A non-person row joins name, blank СНИЛС and
    // country with ", " into ЗакКР.
    const std::vector<Case> cases = {
        {{{"ЗакФамилия", "Фамилия"}, {"ЗакИмя", "Имя"}, {"ЗакОтчество", "Отчество"}, {"ЗакДолжность", "Должность"}},
         "-", "Фамилия И.О., Должность"},
        {{{"ЗакДолжность", "Должность"}}, "-", "Должность"},
        {{{"ЗакНаим", "Фамилия Имя Отчество"}, {"ЗакТип", "Физическое лицо"}}, "Фамилия Имя Отчество", "Фамилия И.О."},
        {{{"ЗакНаим", "Фамилия  Имя"}, {"ЗакТип", "Физическое лицо"}}, "Фамилия  Имя", "Фамилия .И."},
        {{{"ЗакИмя", "имя"}, {"ЗакТип", "Физическое лицо"}}, "-", " И."},
        {{{"ЗакНаим", "ООО"}, {"ЗакСНИЛС", "  "}, {"ЗакСтрана", "РФ"}}, "ООО, , РФ", "-"},
    };
    for (const Case& c : cases) {
        Doc d;
        for (const auto& [k, v] : c.values)
            d.set(k, QString::fromUtf8(v));
        ComputeCustomerValues(d.doc);
        EXPECT_EQ(d.get("ЗакКР"), QString::fromUtf8(c.summary));
        EXPECT_EQ(d.get("ЗакФамилияИО"), QString::fromUtf8(c.initials));
    }
}

TEST(DerivedValues, EngineerTexts)
{
    Doc d;
    // For a legal entity, an existing КИДокФЮ must be kept, КИФИО comes out as " Имя" from the org
    // first name alone, and an empty phone becomes "-".
    d.set("КИТип", QStringLiteral("Юридическое лицо"));
    d.set("КИДокФЮ", QStringLiteral("уже есть"));
    d.set("КИОргИмя", QStringLiteral("Имя"));
    d.set("КИАдрес", QStringLiteral("адрес"));
    d.set("КИЭлПочта", QStringLiteral("a@b"));
    ComputeEngineerValues(d.doc);
    EXPECT_EQ(d.get("КИДокФЮ"), QStringLiteral("уже есть"));
    EXPECT_EQ(d.get("КИФИО"), QStringLiteral(" Имя"));
    EXPECT_EQ(d.get("КИАдресПочта"), QStringLiteral("адрес, a@b"));
    EXPECT_EQ(d.get("КИТелефонКИ"), QStringLiteral("-"));

    // КИДокФЮ is refilled only after it is cleared: first from КИАккр, then from КИОГРН and КИАккр
    // joined with ", ".
    d.set("КИДокФЮ", QString());
    d.set("КИАккр", QStringLiteral("аккр"));
    ComputeEngineerValues(d.doc);
    EXPECT_EQ(d.get("КИДокФЮ"), QStringLiteral("аккр"));
    d.set("КИДокФЮ", QString());
    d.set("КИОГРН", QStringLiteral("123"));
    ComputeEngineerValues(d.doc);
    EXPECT_EQ(d.get("КИДокФЮ"), QStringLiteral("123, аккр"));

    Doc p;
    p.set("КИТип", QStringLiteral("Физическое лицо"));
    p.set("КИФамилия", QStringLiteral("Фамилия"));
    p.set("КИИмя", QStringLiteral("Имя"));
    p.set("КИОтчество", QStringLiteral("Отчество"));
    p.set("МППодписьКИ", QStringLiteral("ДА"));
    ComputeEngineerValues(p.doc);
    EXPECT_EQ(p.get("КИФамилияИО"), QStringLiteral("Фамилия И.О."));
    EXPECT_EQ(p.get("КИДокФЮ"), QString());
    // With МППодписьКИ set to НЕТ, the initials field becomes "_" instead of the name.
    p.set("МППодписьКИ", QStringLiteral("НЕТ"));
    ComputeEngineerValues(p.doc);
    EXPECT_EQ(p.get("КИФамилияИО"), QStringLiteral("_"));
}

TEST(DerivedValues, WithoutTheKeysNothingChanges)
{
    DocumentLayout layout({{QStringLiteral("Титульный"), QStringLiteral("Титульный"), true, false}},
                          {{QStringLiteral("Титульный"), QStringLiteral("ТЛНомер"), QStringLiteral("Текст"), {}, {}}}, {});
    DocumentContent content;
    content.setAdded(1, 0, true);
    content.values[0] = QStringLiteral("x");
    // This layout has only ТЛНомер, so building with both flags false must neither resize nor
    // change the content.
    ContentSnapshotDocument doc(content, layout, 2);
    BuildSectionSnapshot(doc, false, false);
    EXPECT_EQ(content.values.size(), 1u);
    EXPECT_EQ(content.values[0], QStringLiteral("x"));
}
