/*
 * Tests BuildSubDocumentFragment and the reading functions against FakeSubDocument. Each test
 * describes fields and grid columns by path keys, fills values or grid cells, and checks the
 * stored XML text or the values written back. Build passes true as the third argument and keeps
 * only storedText(). Round-trip tests build from one fake and read into a second fake with the
 * same rows, so the reader starts from blank values.
 */
#include <gtest/gtest.h>

#include "fake_sub_document.h"
#include "subdocument/fragment_builder.h"
#include "subdocument/fragment_reader.h"

namespace {

QString Build(FakeSubDocument& f, DeclarantFilter filter = {}) {
    return BuildSubDocumentFragment(f, filter, true).storedText();
}

TEST(SubDocumentFragment, FieldKeysBecomePaths) {
    struct Case {
        const char* name;
        QString section;
        std::vector<std::pair<SubFieldRow, QString>> fields;
        QString expected;
    };
    auto F = [](const QString& key, const QString& kind = QStringLiteral("Текст")) { return Field(key, kind); };
    // A required field is written even when empty, as <Empty/>.
    SubFieldRow required = F(QStringLiteral("S/Empty"));
    required.required = QStringLiteral("1");
    SubFieldRow combo = F(QStringLiteral("S/Code"), QStringLiteral("Комбо"));
    combo.dictionary = QStringLiteral("dKinds");
    // A lengthRule of "3" cuts the value to three characters: "abcdef" becomes "abc".
    SubFieldRow cut = F(QStringLiteral("S/Cut"));
    cut.lengthRule = QStringLiteral("3");
    // A key starting with the section is taken from it, and any other key is relative to it. "&"
    // separates alternative paths, and each one is written. A repeated path shares one element;
    // the last value wins and an @ step adds an attribute. "-" counts as empty, and blanks are
    // trimmed and collapsed. A box writes Да for "1" and Нет for "0" whatever its kind says.
    // 27.09.2018 becomes 2018-09-27. A combo writes its dictionary code, and text not in the
    // dictionary drops the field, leaving an empty result. NotXML_ keys are never written.
    const std::vector<Case> cases = {
        {"documents prefix and relative keys", QStringLiteral("InputData/Documents/Document"),
         {{F(QStringLiteral("InputData/Documents/Document/X/Y")), QStringLiteral("1")}},
         QStringLiteral("<Document><X><Y>1</Y></X></Document>")},
        {"key relative to the root", QStringLiteral("InputData/Documents/Document"),
         {{F(QStringLiteral("X/Y")), QStringLiteral("2")}}, QStringLiteral("<Document><X><Y>2</Y></X></Document>")},
        {"alternatives write both", QStringLiteral("S"),
         {{F(QStringLiteral("S/A/B&S/A/C")), QStringLiteral("v")}}, QStringLiteral("<S><A><B>v</B><C>v</C></A></S>")},
        {"same element shared, attribute added", QStringLiteral("S"),
         {{F(QStringLiteral("S/A")), QStringLiteral("one")},
          {F(QStringLiteral("S/A")), QStringLiteral("two")},
          {F(QStringLiteral("S/A/@Kind")), QStringLiteral("k")}},
         QStringLiteral("<S><A Kind=\"k\">two</A></S>")},
        {"required empty gives an empty element", QStringLiteral("S"), {{required, QString()}},
         QStringLiteral("<S><Empty/></S>")},
        {"dash and blanks", QStringLiteral("S"),
         {{F(QStringLiteral("S/D")), QStringLiteral("-")}, {F(QStringLiteral("S/T")), QStringLiteral(" a  b ")}},
         QStringLiteral("<S><T>a b</T></S>")},
        {"boxes are Да/Нет", QStringLiteral("S"),
         {{F(QStringLiteral("S/Y"), QStringLiteral("ГалочкаНет")), QStringLiteral("1")},
          {F(QStringLiteral("S/N"), QStringLiteral("ГалочкаДа")), QStringLiteral("0")}},
         QStringLiteral("<S><Y>Да</Y><N>Нет</N></S>")},
        {"text date and combo code", QStringLiteral("S"),
         {{F(QStringLiteral("S/D"), QStringLiteral("ТекстДата")), QStringLiteral("27.09.2018")},
          {combo, QStringLiteral("Второй")}},
         QStringLiteral("<S><D>2018-09-27</D><Code>02</Code></S>")},
        {"combo text not in the dictionary is dropped", QStringLiteral("S"), {{combo, QStringLiteral("Нет такого")}},
         QString()},
        {"maximum length cuts", QStringLiteral("S"), {{cut, QStringLiteral("abcdef")}}, QStringLiteral("<S><Cut>abc</Cut></S>")},
        {"print fields never written", QStringLiteral("S"), {{F(QStringLiteral("NotXML_S/P")), QStringLiteral("x")}},
         QString()},
        {"markup escaped", QStringLiteral("S"), {{F(QStringLiteral("S/M")), QStringLiteral("a<b&c")}},
         QStringLiteral("<S><M>a&lt;b&amp;c</M></S>")},
    };
    for (const Case& c : cases) {
        FakeSubDocument f;
        // Every case has one section key, gives each field that section, and registers code 02 for
        // Второй under dKinds.
        f.keys = {c.section};
        f.dictionary.emplace_back(QStringLiteral("dKinds"), QStringLiteral("02"), QStringLiteral("Второй"));
        for (const auto& [row, value] : c.fields) {
            SubFieldRow r = row;
            r.section = c.section;
            f.values[f.addField(r)] = value;
        }
        EXPECT_EQ(Build(f), c.expected) << c.name;
    }
}

TEST(SubDocumentFragment, NestedFragmentReplacesItsPlace) {
    FakeSubDocument f;
    SubFieldRow nested = Field(QStringLiteral("S/Holder/Place"), QStringLiteral("Исправить"));
    nested.dictionary = QStringLiteral("Адрес");
    // An Исправить field holds an XML fragment whose root takes the place of the key's last step:
    // Location replaces Place under Holder. <ENTER> in its text becomes CRLF, and the unbound GKN1
    // prefix is written as it stands.
    f.values[f.addField(nested)] = QStringLiteral("<Location><GKN1:Note>x<ENTER>y</GKN1:Note></Location>");
    SubFieldRow broken = Field(QStringLiteral("S/Broken"), QStringLiteral("Исправить"));
    broken.dictionary = QStringLiteral("Адрес");
    // A fragment that does not parse contributes nothing, and the rest of the build goes on.
    f.values[f.addField(broken)] = QStringLiteral("<Location>");
    const QString text = Build(f);
    EXPECT_EQ(text, QStringLiteral("<S><Holder><Location><GKN1:Note>x\r\ny</GKN1:Note></Location></Holder></S>"));
}

TEST(SubDocumentFragment, DeclarantKindSelectsFields) {
    FakeSubDocument f;
    f.keys = {QStringLiteral("Declarant")};
    f.values[f.addField(Field(QStringLiteral("Declarant/Person/Name")))] = QStringLiteral("Иван");
    f.values[f.addField(Field(QStringLiteral("Declarant/Organization/Name")))] = QStringLiteral("ООО");
    // The third member picks the paths: 0 keeps Person, 1 keeps Organization, and 2 gives the same
    // result as 1.
    DeclarantFilter person{true, false, 0};
    DeclarantFilter organisation{true, false, 1};
    DeclarantFilter none{true, false, 2};
    EXPECT_EQ(Build(f, person), QStringLiteral("<Declarant><Person><Name>Иван</Name></Person></Declarant>"));
    EXPECT_EQ(Build(f, organisation), QStringLiteral("<Declarant><Organization><Name>ООО</Name></Organization></Declarant>"));
    EXPECT_EQ(Build(f, none), Build(f, organisation));
    // With the second member set and kind 4, neither name is written, so nothing is stored.
    DeclarantFilter fourNone{true, true, 4};
    EXPECT_EQ(Build(f, fourNone), QString());
}

TEST(SubDocumentFragment, PlaceholderDeclarationsAreNotStored) {
    FakeSubDocument f;
    SubFieldRow nested = Field(QStringLiteral("S/P"), QStringLiteral("Исправить"));
    nested.dictionary = QStringLiteral("Org");
    f.values[f.addField(nested)] =
        QStringLiteral("<Org2:Org xmlns:Org2=\"Org2\" xmlns:GKN1=\"GKN1\"><GKN1:A>1</GKN1:A></Org2:Org>");
    const QString text = Build(f);
    // Of the fragment's two declarations, only the one binding the root's own prefix, Org2, is
    // kept in the stored text.
    EXPECT_FALSE(text.contains(QStringLiteral("xmlns:GKN1=\"GKN1\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("xmlns:Org2=\"Org2\""))) << text.toStdString();
}

// Grid fixture: table "S/T" with columns S/T/R/A and S/T/R/B.
TEST(SubDocumentFragment, GridRowsBecomeRowElements) {
    FakeSubDocument f;
    const int t = f.addField(Field(QStringLiteral("S/T"), QStringLiteral("Таблица")));
    f.columns = {Column(QStringLiteral("S/T"), QStringLiteral("S/T/R/A")), Column(QStringLiteral("S/T"), QStringLiteral("S/T/R/@B"))};
    // Row 1 gives an R with attribute B and element A. Row 2 holds only "-" and a blank, both
    // empty, so no R is written for it. Row 3 gives an R with B alone.
    f.setGrid(t, 3, {{QStringLiteral("a1"), QStringLiteral("b1")}, {QStringLiteral("-"), QString()},
                     {QString(), QStringLiteral("b3")}});
    EXPECT_EQ(Build(f), QStringLiteral("<S><T><R B=\"b1\"><A>a1</A></R><R B=\"b3\"/></T></S>"));
}

TEST(SubDocumentFragment, GridNestedColumnsAndNeighbours) {
    FakeSubDocument f;
    f.keys = {QStringLiteral("StatementGKN")};
    SubFieldRow table = Field(QStringLiteral("StatementGKN/Declarants"), QStringLiteral("Таблица"));
    table.section = QStringLiteral("StatementGKN");
    const int t = f.addField(table);
    // The display column's NotXML_ key keeps it from being written at its own path. The hidden
    // column's dictionary names that key, which pairs the two: the hidden cell's fragment becomes
    // the row element and the display text is added inside it as XMLText. The "-" in row 2 adds no
    // XMLText.
    SubColumnRow display = Column(QStringLiteral("StatementGKN/Declarants"),
                                  QStringLiteral("NotXML_StatementGKN/Declarants/Declarant/XMLText"));
    display.kind = 20;
    SubColumnRow hidden = Column(QStringLiteral("StatementGKN/Declarants"), QStringLiteral("StatementGKN/Declarants/Declarant"));
    hidden.dictionary = QStringLiteral("NotXML_StatementGKN/Declarants/Declarant/XMLText");
    f.columns = {display, hidden};
    f.setGrid(t, 3, {{QStringLiteral("Иванов"), QStringLiteral("<Declarant><A>1</A></Declarant>")},
                     {QStringLiteral("-"), QStringLiteral("<Declarant><A>2</A></Declarant>")}});
    EXPECT_EQ(Build(f), QStringLiteral("<StatementGKN><Declarants><Declarant><A>1</A><XMLText>Иванов</XMLText></Declarant>"
                                       "<Declarant><A>2</A></Declarant></Declarants></StatementGKN>"));

    FakeSubDocument n;
    n.keys = {QStringLiteral("ParcelNeighbours")};
    SubFieldRow nt = Field(QStringLiteral("ParcelNeighbours/ParcelNeighbour"), QStringLiteral("Таблица"));
    nt.section = QStringLiteral("ParcelNeighbours");
    const int g = n.addField(nt);
    n.columns = {Column(nt.key, QStringLiteral("ParcelNeighbours/ParcelNeighbour/Cadastral_Number"))};
    // Non-empty cadastral numbers are collected in row order and joined with ", ", and the blank
    // row is skipped: "A, B".
    n.setGrid(g, 2, {{QStringLiteral("A")}, {QString()}, {QStringLiteral("B")}});
    const BuiltFragment built = BuildSubDocumentFragment(n, {}, true);
    EXPECT_EQ(built.parcelNeighbourNumbers, QStringLiteral("A, B"));
}

TEST(SubDocumentFragment, NothingFilledStoresNothing) {
    FakeSubDocument f;
    f.addField(Field(QStringLiteral("S/A")));
    const BuiltFragment built = BuildSubDocumentFragment(f, {}, true);
    // A field with no value leaves the root without content, and then nothing at all is stored.
    EXPECT_FALSE(built.rootHasContent());
    EXPECT_EQ(built.storedText(), QString());
}

TEST(SubDocumentFragment, RoundTripThroughTheReader) {
    FakeSubDocument f;
    const int text = f.addField(Field(QStringLiteral("S/A/B")));
    const int attr = f.addField(Field(QStringLiteral("S/A/@Kind")));
    const int date = f.addField(Field(QStringLiteral("S/D"), QStringLiteral("ТекстДата")));
    const int box = f.addField(Field(QStringLiteral("S/Flag"), QStringLiteral("ГалочкаДа")));
    SubFieldRow combo = Field(QStringLiteral("S/Code"), QStringLiteral("Комбо"));
    combo.dictionary = QStringLiteral("dKinds");
    const int code = f.addField(combo);
    const int pass = f.addField(Field(QStringLiteral("S/P"), QStringLiteral("Пароль")));
    const int alt = f.addField(Field(QStringLiteral("S/X&S/Y")));
    const int grid = f.addField(Field(QStringLiteral("S/T"), QStringLiteral("Таблица")));
    SubColumnRow dateColumn = Column(QStringLiteral("S/T"), QStringLiteral("S/T/R/D"));
    dateColumn.kind = 30;
    f.columns = {Column(QStringLiteral("S/T"), QStringLiteral("S/T/R/@Name")), dateColumn};
    f.dictionary.emplace_back(QStringLiteral("dKinds"), QStringLiteral("02"), QStringLiteral("Второй"));
    f.values = {{text, QStringLiteral("текст")}, {attr, QStringLiteral("k")}, {date, QStringLiteral("01.02.2020")},
                {box, QStringLiteral("1")},       {code, QStringLiteral("Второй")}, {pass, QStringLiteral("секрет")},
                {alt, QStringLiteral("both")}};
    f.setGrid(grid, 3, {{QStringLiteral("n1"), QStringLiteral("27.09.2018")}, {QStringLiteral("n2"), QString()}});
    const QString stored = Build(f);
    // A Пароль field's value is never stored.
    EXPECT_FALSE(stored.contains(QStringLiteral("секрет")));

    FakeSubDocument g;
    g.fields = f.fields;
    g.columns = f.columns;
    g.dictionary = f.dictionary;
    // One empty data row gives the header plus one blank row; the reader adds the second data row
    // itself.
    g.setGrid(grid, 3, {{}});
    xml::Document doc;
    ASSERT_TRUE(ParseStoredFragment(stored, doc));
    // The reader turns the stored forms back into dialog values: the date to dd.mm.yyyy, the box
    // to "1", the combo code to its dictionary text, and alternatives from their first path.
    ReadSubDocumentFields(g, doc, false);
    EXPECT_EQ(g.values.value(text), QStringLiteral("текст"));
    EXPECT_EQ(g.values.value(attr), QStringLiteral("k"));
    EXPECT_EQ(g.values.value(date), QStringLiteral("01.02.2020"));
    EXPECT_EQ(g.values.value(box), QStringLiteral("1"));
    EXPECT_EQ(g.values.value(code), QStringLiteral("Второй"));
    // The reader writes this fixed text into a Пароль field, since no value was stored for it.
    EXPECT_EQ(g.values.value(pass), QStringLiteral("образец доступа"));
    EXPECT_EQ(g.values.value(alt), QStringLiteral("both"));
    EXPECT_EQ(g.cell(grid, 1, 1), QStringLiteral("n1"));
    EXPECT_EQ(g.cell(grid, 1, 2), QStringLiteral("27.09.2018"));
    EXPECT_EQ(g.cell(grid, 2, 1), QStringLiteral("n2"));
    EXPECT_EQ(g.gridRows(grid), 3);
}

TEST(SubDocumentFragment, ReaderEdgeCases) {
    FakeSubDocument g;
    const int onlyFirst = g.addField(Field(QStringLiteral("Doc/A&Doc/B")));
    const int missingAttr = g.addField(Field(QStringLiteral("Doc/Item/@Kind"), QStringLiteral("ГалочкаДа")));
    const int emptyAttr = g.addField(Field(QStringLiteral("Doc/Item/@Empty"), QStringLiteral("ГалочкаДа")));
    const int yes = g.addField(Field(QStringLiteral("Doc/Yes"), QStringLiteral("ГалочкаДа")));
    g.values[missingAttr] = QStringLiteral("1");
    xml::Document doc;
    ASSERT_TRUE(ParseStoredFragment(
        QStringLiteral("<Doc><B>b</B><Item Empty=\"\"/><Yes>true</Yes></Doc>"), doc));
    ReadSubDocumentFields(g, doc, false);
    // For alternatives, only the first path is read: Doc/A is missing, so the field stays unset
    // even though Doc/B exists.
    EXPECT_FALSE(g.values.contains(onlyFirst));
    EXPECT_EQ(g.values.value(missingAttr), QStringLiteral("1"));  // kept as reset left it
    // An attribute that is present but empty reads as "0" for a box.
    EXPECT_EQ(g.values.value(emptyAttr), QStringLiteral("0"));
    // A box element with the text "true" reads as "1".
    EXPECT_EQ(g.values.value(yes), QStringLiteral("1"));
    // Unbalanced markup makes ParseStoredFragment fail.
    EXPECT_FALSE(ParseStoredFragment(QStringLiteral("<Doc><A></Doc>"), doc));
}

TEST(SubDocumentFragment, TableReadingNestedAndSummaries) {
    FakeSubDocument g;
    g.keys = {QStringLiteral("StatementGKN")};
    SubFieldRow table = Field(QStringLiteral("StatementGKN/Declarants"), QStringLiteral("Таблица"));
    table.section = QStringLiteral("StatementGKN");
    const int t = g.addField(table);
    SubColumnRow display = Column(table.key, QStringLiteral("NotXML_StatementGKN/Declarants/Declarant/XMLText"));
    display.kind = 20;
    SubColumnRow hidden = Column(table.key, QStringLiteral("StatementGKN/Declarants/Declarant"));
    hidden.dictionary = QStringLiteral("NotXML_StatementGKN/Declarants/Declarant/XMLText");
    g.columns = {display, hidden};
    g.setGrid(t, 3, {{}});
    xml::Document doc;
    ASSERT_TRUE(ParseStoredFragment(QStringLiteral("<StatementGKN><Declarants><Declarant><A>1</A><XMLText>Иванов</XMLText>"
                                                   "</Declarant><Declarant><A>2</A></Declarant></Declarants></StatementGKN>"),
                                    doc));
    ReadSubDocumentFields(g, doc, false);
    // Two Declarant elements plus the header row make three grid rows.
    ASSERT_EQ(g.gridRows(t), 3);
    EXPECT_EQ(g.cell(t, 1, 1), QStringLiteral("Иванов"));
    // The hidden cell receives the whole row element serialised, XMLText included.
    EXPECT_EQ(g.cell(t, 1, 2), QStringLiteral("<Declarant><A>1</A><XMLText>Иванов</XMLText></Declarant>"));
    // Where the row element has no XMLText, the display cell gets summarize()'s text for the
    // fragment.
    EXPECT_EQ(g.cell(t, 2, 1), QStringLiteral("сводка"));
}

TEST(SubDocumentFragment, TableReadingRowsFromParentPath) {
    FakeSubDocument g;
    const int t = g.addField(Field(QStringLiteral("Doc/Items"), QStringLiteral("Таблица")));
    SubColumnRow kind = Column(QStringLiteral("Doc/Items"), QStringLiteral("Doc/Items/Item/@Kind"));
    kind.dictionary = QStringLiteral("dKinds");
    g.keys = {QStringLiteral("Doc")};
    g.fields[size_t(t)].section = QStringLiteral("Doc");
    g.columns = {Column(QStringLiteral("Doc/Items"), QStringLiteral("Doc/Items/Item/Name")), kind};
    g.dictionary.emplace_back(QStringLiteral("dKinds"), QStringLiteral("02"), QStringLiteral("Второй"));
    g.setGrid(t, 3, {{}});
    xml::Document doc;
    ASSERT_TRUE(ParseStoredFragment(QStringLiteral("<Doc><Items><Item Kind=\"02\"><Name>a</Name></Item><Item Kind=\"02\"/>"
                                                   "<Item><Name>c</Name></Item></Items></Doc>"),
                                    doc));
    ReadSubDocumentFields(g, doc, false);
    // Three Item elements under the table's path give three data rows, four with the header.
    ASSERT_EQ(g.gridRows(t), 4);
    EXPECT_EQ(g.cell(t, 1, 1), QStringLiteral("a"));
    // The attribute code 02 is shown as its dictionary text, and an Item without Name leaves that
    // cell empty.
    EXPECT_EQ(g.cell(t, 1, 2), QStringLiteral("Второй"));
    EXPECT_EQ(g.cell(t, 2, 1), QString());
    EXPECT_EQ(g.cell(t, 2, 2), QStringLiteral("Второй"));
    EXPECT_EQ(g.cell(t, 3, 1), QStringLiteral("c"));
}

TEST(SubDocumentFragment, DeclarantKindFromText) {
    // Person gives 0 and Organization 1; with the second argument true, GKN1:Governance gives 2
    // and GKN1:ForeignOrganization 3.
    EXPECT_EQ(DeclarantKindOfFragment(QStringLiteral("<Declarant><Person/></Declarant>"), false), 0);
    EXPECT_EQ(DeclarantKindOfFragment(QStringLiteral("<Declarant><Organization/></Declarant>"), false), 1);
    EXPECT_EQ(DeclarantKindOfFragment(QStringLiteral("<D><GKN1:Governance/></D>"), true), 2);
    EXPECT_EQ(DeclarantKindOfFragment(QStringLiteral("<D><GKN1:ForeignOrganization/></D>"), true), 3);
}

}  // namespace

namespace {

// An organisation table whose hidden last column holds a location fragment
// and whose display column, two places to its left, holds the address text.
TEST(SubDocumentFragment, AddressColumnTwoPlacesLeftRoundTrip) {
    // Defines the same rows in any fake and returns the table's element id, 0 because it is the
    // first field added.
    auto define = [](FakeSubDocument& f) {
        f.keys = {QStringLiteral("Clients")};
        SubFieldRow table = Field(QStringLiteral("Clients/Organization"), QStringLiteral("Таблица"));
        table.section = QStringLiteral("Clients");
        const int t = f.addField(table);
        SubColumnRow display = Column(table.key, QStringLiteral("NotXML_Clients/Organization/Location/XMLTextAddr"));
        display.kind = 20;
        display.dictionary = QStringLiteral("Адрес");
        SubColumnRow hidden = Column(table.key, QStringLiteral("Clients/Organization/Location"));
        hidden.dictionary = QStringLiteral("NotXML_Clients/Organization/Location/XMLTextAddr");
        f.columns = {display, Column(table.key, QStringLiteral("Clients/Organization/Name")), hidden};
        return t;
    };
    FakeSubDocument f;
    const int t = define(f);
    // Column 1 is the display address, column 2 the Name, and column 3 the hidden Location
    // fragment. The stored Location gets the display text appended as XMLTextAddr, and Name is
    // written before it.
    f.setGrid(t, 4, {{QStringLiteral("г. Москва"), QStringLiteral("ООО"), QStringLiteral("<Location><City>Москва</City></Location>")}});
    const QString stored = Build(f);
    EXPECT_EQ(stored, QStringLiteral("<Clients><Organization><Name>ООО</Name><Location><City>Москва</City>"
                                     "<XMLTextAddr>г. Москва</XMLTextAddr></Location></Organization></Clients>"));

    FakeSubDocument g;
    define(g);
    // The id t from f serves g as well, because define adds the same single field first in both.
    g.setGrid(t, 4, {{}});
    xml::Document doc;
    ASSERT_TRUE(ParseStoredFragment(stored, doc));
    ReadSubDocumentFields(g, doc, false);
    EXPECT_EQ(g.cell(t, 1, 1), QStringLiteral("г. Москва"));
    EXPECT_EQ(g.cell(t, 1, 2), QStringLiteral("ООО"));
    // The hidden cell reads back the whole Location, with the XMLTextAddr added at build time
    // inside it.
    EXPECT_EQ(g.cell(t, 1, 3), QStringLiteral("<Location><City>Москва</City><XMLTextAddr>г. Москва</XMLTextAddr></Location>"));
}

}  // namespace
