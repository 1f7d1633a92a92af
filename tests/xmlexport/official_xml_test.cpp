/*
 * Tests that build and save the official XML for schema versions 02, 03 and 05. Most tests fill a
 * FakeDocument, an in-memory ExportDocument over the program's own definition tables, and the
 * hired-house test uses a ContentDocument from the fixture. Each test adds section instances, sets
 * field values and tables by key and instance number, and then calls BuildOfficialXml with
 * ExportContextOf, or ExportOfficialXml to write a file. The checks then read the result through
 * XPath texts and counts, root namespace attributes and the protocol lines the fixture collects.
 * One test checks only OfficialXmlFileName, with no document.
 */
#include "export_fixture.h"

#include <set>

#include "xmlexport/official_xml.h"
#include "xmlexport/xml_export.h"

namespace {

// A document of one schema version over the program's own definition tables,
// with its values held in memory.
class FakeDocument : public ExportDocument {
public:
    // The version code must be set before ApplySchemaVersion, which reshapes the definition built
    // just before for that version.
    explicit FakeDocument(int version)
    {
        m_def.BuildDocumentDefinition();
        m_def.SchemaVersionCode = short(version);
        m_def.ApplySchemaVersion();
    }

    const DocumentDefinition& definition() const override { return m_def; }
    // True only for instance numbers passed to add for that section.
    bool instanceAdded(int section, int instance) const override
    {
        const auto it = m_added.find(section);
        return it != m_added.end() && it->second.count(instance);
    }
    // Gives the highest added instance number, not how many were added: with instances 1 and 3 it
    // returns 3, and the export must use instanceAdded to skip the gap.
    int instanceCount(int section) const override
    {
        const auto it = m_added.find(section);
        return it == m_added.end() || it->second.empty() ? 0 : *it->second.rbegin();
    }
    // A field never set reads as an empty string.
    QString fieldText(int element) const override
    {
        const auto it = m_values.find(element);
        return it == m_values.end() ? QString() : it->second;
    }
    // Builds an ExportTable from the stored rows; the tests give a header row first, then data
    // rows.
    ExportTable table(int element) const override
    {
        const auto it = m_tables.find(element);
        return it == m_tables.end() ? ExportTable() : MakeTable(it->second);
    }

    // Sections are stored under their index in the definition's SectionKey list, looked up by key.
    void add(const char* section, int instance) { m_added[m_def.Sections.SectionKey.indexOf(u(section))].insert(instance); }
    void set(const char* key, int instance, const QString& value) { m_values[element(key, instance)] = value; }
    void setTable(const char* key, int instance, std::vector<QStringList> rows) { m_tables[element(key, instance)] = rows; }
    // Returns the entry text of the first row of the named dictionary and writes that row's code
    // through code; with no rows the test fails, an empty text is returned and code is left
    // untouched.
    QString dictionaryText(const char* dictionary, QString* code) const
    {
        const std::vector<int> rows = m_def.DictionaryRows(u(dictionary));
        EXPECT_FALSE(rows.empty()) << dictionary;
        if (rows.empty())
            return {};
        *code = m_def.Dictionaries[size_t(rows.front())].Code;
        return m_def.Dictionaries[size_t(rows.front())].EntryText;
    }

private:
    static QString u(const char* text) { return QString::fromUtf8(text); }
    // Keys a field instance as (instance − 1) × 1000 + its definition row, so row 42 in instance 3
    // is 2042; fieldText and table look values up by that number.
    int element(const char* key, int instance) const
    {
        const int row = m_def.НомерЗакладки(u(key));
        EXPECT_GE(row, 0) << key;
        return (instance - 1) * 1000 + row;
    }

    DocumentDefinition m_def;
    // Section index to instance numbers; the set keeps them sorted, which instanceCount relies on
    // through rbegin.
    std::map<int, std::set<int>> m_added;
    std::map<int, QString> m_values;
    std::map<int, std::vector<QStringList>> m_tables;
};

QString Text(const xml::Document& doc, const char* xpath)
{
    const xml::Node node = doc.selectSingleNode(QString::fromUtf8(xpath));
    return node ? node.text() : QStringLiteral("<none>");
}

size_t Count(const xml::Document& doc, const char* xpath) { return doc.selectNodes(QString::fromUtf8(xpath)).size(); }

// What every exported document must not hold: template elements left empty.
void ExpectNoEmptyElements(const xml::Document& doc)
{
    // Matches elements with no child nodes at all and no attributes; an element that holds only
    // attributes, such as an Image with a URL, passes.
    for (const xml::Node& n : doc.selectNodes(QStringLiteral("//*[not(node()) and not(@*)]")))
        ADD_FAILURE() << "empty element " << n.name().toStdString();
    EXPECT_EQ(Count(doc, "//@*[.='']"), 0u);
}

// Substring match, so callers may give only the distinctive part of a protocol line.
bool HasLine(const QStringList& lines, const QString& part)
{
    for (const QString& line : lines)
        if (line.contains(part))
            return true;
    return false;
}

}  // namespace

TEST_F(ExportProtocolTest, ExportsADocumentOfVersion05)
{
    FakeDocument d(5);
    d.add("Титульный", 1);
    d.add("Настройки", 1);
    d.add("Участки", 1);
    // Instances 1 and 3 are added; 3 is checked below as Object[2].
    d.add("Участки", 3);  // the second instance was deleted: the third is the second object
    QString docCode;
    // The dictionary's entry text is stored as the field value, and the export is expected to
    // write the code instead.
    d.set("ТИТКодДок", 1, d.dictionaryText("dAllDocuments05", &docCode));
    d.set("ТИТНомДок", 1, QStringLiteral("12"));
    // Dates are stored as dd.MM.yyyy and expected in the XML as 2015-12-31.
    d.set("ТИТДатДок", 1, QStringLiteral("31.12.2015"));
    d.set("ЗУНомер", 1, QStringLiteral("50:01:0000000:1"));
    d.set("ЗУНомер", 3, QStringLiteral("50:01:0000000:2"));
    // Header row, then a filled row and a row with an empty number; only one AccountNumber is
    // expected, so empty rows write nothing.
    d.setTable("ЗУУчНомераЕГРОКН", 1, {{"№", "Учетный номер"}, {"1", "50.01.1.5"}, {"2", ""}});
    // Alternatives: the branch that holds something else, or where another
    // available field goes, wins; else the first. Buildings on heritage
    // objects, newly identified (2) and included (1).
    d.set("НВидОбъекта", 1, QStringLiteral("Здание"));
    // Object 1 (kind 2, with number and date) is expected under AssignmentEGROKN, and object 3
    // (kind 1) under InclusionEGROKN.
    d.set("НВидОбъекта", 3, QStringLiteral("Здание"));
    d.set("ЗУКультурВид", 1, QStringLiteral("2"));
    d.set("ЗУКультурВид", 3, QStringLiteral("1"));
    d.set("ЗУРегНомЕГРОКН", 1, QStringLiteral("123"));
    d.set("ЗУДатаЕГРОКН", 1, QStringLiteral("01.01.2000"));
    d.set("ЗУРегНомЕГРОКН", 3, QStringLiteral("77"));

    const xml::Document doc = BuildOfficialXml(d, ExportContextOf(d));
    const xml::Node root = doc.documentElement();
    EXPECT_EQ(root.attribute(u"xmlns"), QStringLiteral("urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/5.0.4"));
    EXPECT_EQ(root.attribute(u"xmlns:DocI5"),
              QStringLiteral("urn://x-artefacts-rosreestr-ru/commons/complex-types/document-info/5.0.1"));
    EXPECT_EQ(Text(doc, "KAISToGKN/Title/DocI5:CodeDocument"), docCode);
    EXPECT_EQ(Text(doc, "KAISToGKN/Title/DocI5:Number"), "12");
    EXPECT_EQ(Text(doc, "KAISToGKN/Title/DocI5:Date"), "2015-12-31");
    EXPECT_EQ(Count(doc, "KAISToGKN/Objects/Object"), 2u);
    EXPECT_EQ(Text(doc, "KAISToGKN/Objects/Object[1]/CadastralNumber"), "50:01:0000000:1");
    EXPECT_EQ(Text(doc, "KAISToGKN/Objects/Object[2]/CadastralNumber"), "50:01:0000000:2");
    EXPECT_EQ(Count(doc, "//AccountNumber"), 1u);
    EXPECT_EQ(Text(doc, "KAISToGKN/Objects/Object[1]/CulturalHeritage/AccountNumbers/AccountNumber"), "50.01.1.5");
    EXPECT_EQ(Text(doc, "KAISToGKN/Objects/Object[1]/CulturalHeritage/AssignmentEGROKN/Cult2:RegNum"), "123");
    EXPECT_EQ(Text(doc, "KAISToGKN/Objects/Object[1]/CulturalHeritage/AssignmentEGROKN/InputDate"), "2000-01-01");
    EXPECT_EQ(Text(doc, "KAISToGKN/Objects/Object[2]/CulturalHeritage/InclusionEGROKN/Cult2:RegNum"), "77");
    // No declarant section was added, so no Declarant element is expected.
    EXPECT_EQ(Count(doc, "KAISToGKN/Declarant"), 0u);
    ExpectNoEmptyElements(doc);

    const QStringList l = lines();
    // Every protocol line is counted as an error or a warning, so the two counters together equal
    // the line count.
    EXPECT_EQ(ProtocolErrorCount + ProtocolWarningCount, l.size());
    EXPECT_TRUE(HasLine(l, QStringLiteral(". Не заполнено обязательное поле \"! Организация, выдавшая документ. Автор "
                                          "документа\" в разделе \"Реквизиты документа\".")));
    // The protocol names instances by their stored number: the second object is reported as (3),
    // and the deleted instance 2 never appears.
    EXPECT_TRUE(HasLine(l, QStringLiteral("в разделе \"Объекты недвижимости(3)\"")));
    EXPECT_FALSE(HasLine(l, QStringLiteral("\"Объекты недвижимости(2)\"")));
}

TEST_F(ExportProtocolTest, ExportsADocumentOfVersion02)
{
    FakeDocument d(2);
    d.add("Титульный", 1);
    d.add("Настройки", 1);
    d.add("Физлицо", 1);
    d.add("Юрлицо", 1);
    d.add("Юрлицо", 2);
    d.add("Документы", 1);
    d.set("XMLПутьЗаменить", 1, QStringLiteral("ДА"));
    const QString purpose = QStringLiteral("659010012000");  // no dAction rows: kept as typed
    d.set("ТЛЦель", 1, purpose);
    QString change;
    const QString changeText = d.dictionaryText("dCurrentChanges", &change);
    // The change kind is given as dictionary text and expected back as its code; empty record
    // columns write no Text_Old.
    d.setTable("ТЛИзмененияТ", 1,
               {{"№", "Вид", "Описание", "Запись ГКН", "Запись"}, {"1", changeText, "описание", "", ""}});
    d.set("ИДФамилия", 1, QStringLiteral("Иванов"));
    d.set("ЮЛНазвание", 1, QStringLiteral("ООО Ромашка"));
    d.set("ЮЛФамилияДов", 1, QStringLiteral("Петров"));
    d.set("ЮЛНазвание", 2, QStringLiteral("АО Лютик"));
    d.setTable("ДокументИзоТ", 1, {{"№", "Имя файла", "Электронный адрес"},
                                   {"1", "C:\\Скан\\a.jpg", ""},
                                   {"2", "", "http://x/b"}});

    const xml::Document doc = BuildOfficialXml(d, ExportContextOf(d));
    EXPECT_FALSE(doc.documentElement().hasAttribute(u"xmlns"));
    EXPECT_EQ(Text(doc, "KAISToGKN/Request_KAIS/Title/Visit_Purpose"), purpose);
    EXPECT_EQ(Text(doc, "//Current_Changes/Cur_Change/Cur_Change"), change);
    EXPECT_EQ(Text(doc, "//Current_Changes/Cur_Change/Cur_Change_Text"), "описание");
    EXPECT_EQ(Count(doc, "//Current_Changes/Cur_Change/Text_Old"), 0u);
    // The person and the two organisations each get a Declarant of their own; the first
    // organisation's agent goes into that organisation's Declarant.
    EXPECT_EQ(Count(doc, "//Declarants/Declarant"), 3u);
    EXPECT_EQ(Text(doc, "//Declarants/Declarant[1]/Person/FIO/Surname"), "Иванов");
    EXPECT_EQ(Count(doc, "//Declarants/Declarant[1]/Agent"), 0u);
    EXPECT_EQ(Count(doc, "//Declarants/Declarant[1]/Organization"), 0u);
    EXPECT_EQ(Text(doc, "//Declarants/Declarant[2]/Organization/Name"), "ООО Ромашка");
    EXPECT_EQ(Text(doc, "//Declarants/Declarant[2]/Agent/FIO/Surname"), "Петров");
    EXPECT_EQ(Count(doc, "//Declarants/Declarant[2]/*[1][self::Organization]"), 1u);  // the kind comes first
    EXPECT_EQ(Text(doc, "//Declarants/Declarant[3]/Organization/Name"), "АО Лютик");
    // Each row writes only its non-empty part: the scan as a Name under Images\, the link as a
    // URL.
    EXPECT_EQ(Count(doc, "//Applied_Document/Images/Image"), 2u);
    EXPECT_EQ(doc.selectSingleNode(QStringLiteral("//Applied_Document/Images")).xml(),
              QStringLiteral("<Images><Image Name=\"Images\\a.jpg\"/><Image URL=\"http://x/b\"/></Images>"));
    ExpectNoEmptyElements(doc);
    // The second organisation lacks required fields, and the protocol names its instance.
    EXPECT_TRUE(HasLine(lines(), QStringLiteral("\"Заявитель - юридическое лицо(2)\"")));
}

TEST_F(ExportProtocolTest, ExportOfVersion03IsSavedUnderItsSettings)
{
    FakeDocument d(3);
    d.add("Титульный", 1);
    d.add("Настройки", 1);
    d.add("Участки", 1);
    d.set("ТИТНомДок", 1, QStringLiteral("7"));
    d.set("ЗУНомер", 1, QStringLiteral("50:01:0000000:9"));
    // The spaces around the prefix are trimmed and the slash in the sender is dropped, giving
    // PRE_7701; with the date setting on, the settings date 05.03.2012 is used instead of the
    // export date, and the guid setting adds u-1.
    d.set("МПXMLПрефикс", 1, QStringLiteral(" PRE "));
    d.set("МПXMLОтправитель", 1, QStringLiteral("77/01"));
    d.set("МПXMLДатаУказ", 1, QStringLiteral("ДА"));
    d.set("МПXMLДата", 1, QStringLiteral("05.03.2012"));
    d.set("МПГУИД", 1, QStringLiteral("ДА"));
    // With this set to "НЕТ", the file is expected to be written as windows-1251.
    d.set("МПXMLКодировка", 1, QStringLiteral("НЕТ"));

    const XmlExportResult r = ExportOfficialXml(d, QDate(2020, 1, 2), QStringLiteral("u-1"));
    ASSERT_TRUE(r.saved) << r.error.toStdString();
    // The file goes into an Экспорт folder under the program folder.
    EXPECT_EQ(r.path, JoinPath(JoinPath(ProgramFolder(), QStringLiteral("Экспорт")), "PRE_7701_20120305_u-1.xml"));
    EXPECT_EQ(r.errors, ProtocolErrorCount);
    EXPECT_GT(r.errors, 0);
    EXPECT_EQ(r.protocolPath, ProtocolFilePath(ProtocolXmlExport, -1));

    const QByteArray bytes = fileBytes(r.path);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1251\"?>")) << bytes.left(60).data();
    xml::Document saved;
    // Reloading the saved bytes checks that the content survives that encoding, not only the
    // in-memory tree.
    ASSERT_TRUE(saved.loadBytes(bytes));
    EXPECT_EQ(saved.documentElement().attribute(u"xmlns"),
              QStringLiteral("urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/3.0.8"));
    EXPECT_EQ(Text(saved, "KAISToGKN/Title/DocI3:Number"), "7");
    EXPECT_EQ(Text(saved, "KAISToGKN/Objects/Object/CadastralNumber"), "50:01:0000000:9");
    EXPECT_TRUE(XmlExportReport(r).contains(r.path));
}

TEST_F(ExportProtocolTest, AFolderThatCannotBeMadeIsReported)
{
    FakeDocument d(5);
    d.add("Настройки", 1);
    // A plain file takes the place where a folder would have to be made, so blocker/xml cannot be
    // created.
    const QString blocker = JoinPath(ProgramFolder(), QStringLiteral("файл"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    d.set("МППутьXMLПапка", 1, blocker + QStringLiteral("/xml"));

    const XmlExportResult r = ExportOfficialXml(d, QDate(2020, 1, 2), QStringLiteral("g"));
    EXPECT_FALSE(r.saved);
    // The report opens with the fixed failure text, and the error names the blocking path.
    EXPECT_TRUE(XmlExportReport(r).startsWith(QStringLiteral("Не удалось сохранить электронный документ в файл ")));
    EXPECT_TRUE(r.error.contains(blocker)) << r.error.toStdString();
}

TEST(OfficialXmlFileName, JoinsTheChosenParts)
{
    struct Case {
        XmlExportParameters p;
        int version;
        const char* expected;
    };
    // Arguments follow XmlExportParameters' field order: guid, prefix, date, recipient, sender,
    // date in the name.
    auto params = [](bool guid, const char* prefix, const char* date, const char* recipient, const char* sender,
                     bool dateInName) {
        return XmlExportParameters{guid, QString::fromUtf8(prefix), QString::fromUtf8(date),
                                   QString::fromUtf8(recipient), QString::fromUtf8(sender), dateInName};
    };
    // Without parts the name depends on the version alone; 31.02.2012 is no date, so today's date
    // 20200102 stands in; "/", ":" and "\" are removed, so "a/b:c" and "..\" join as "abc_.."
    // before ".xml".
    const Case cases[] = {
        {params(false, "", "", "", "", false), 2, "KAIS.xml"},
        {params(false, "", "", "", "", false), 5, "KAISToGKN.xml"},
        {params(true, "", "", "50", "", false), 5, "KAISToGKN_50_g.xml"},
        {params(false, "X", "31.02.2012", "", "", true), 3, "X_20200102.xml"},  // no such date: today
        {params(false, "a/b:c", "", "", "..\\", false), 5, "abc_...xml"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfficialXmlFileName(c.p, c.version, QDate(2020, 1, 2), QStringLiteral("g")),
                  QString::fromUtf8(c.expected))
            << c.expected;
}

TEST_F(ExportProtocolTest, FieldValuesOfEachKind)
{
    FakeDocument d(5);
    d.add("Титульный", 1);
    d.add("Настройки", 1);
    d.add("Юрлицо", 1);
    d.add("ОрганВласти", 1);
    d.add("Документы", 1);
    d.add("Участки", 1);
    d.add("Участки", 2);
    d.set("XMLПутьЗаменить", 1, QStringLiteral("ДА"));
    // A stored address: its root stands for the target, its address-input
    // prefix becomes that of version 05; another official prefix the root
    // does not declare yet is declared there.
    d.set("ЮЛАдресЮЛXML", 1,
          QStringLiteral("<Location><adrInp2:Region>50</adrInp2:Region><ENTER><Simple1:Note>у дороги</Simple1:Note>"
                         "</Location>"));
    // An unclosed fragment is expected to produce a structure error in the protocol and no
    // Governance element.
    d.set("ГАдресЮЛXML", 1, QStringLiteral("<Location><adrInp6:Region>"));
    // A file field: every file its own element, the kind copied along.
    d.set("ДокументИзоРВид", 1, QStringLiteral("01"));
    d.set("ДокументИзоТ", 1, QStringLiteral("C:\\Скан\\a.pdf| |/home/u/b.pdf"));
    // Check boxes: ticked is true, unticked is left out (a non-residential
    // room has the box).
    d.set("НВидОбъекта", 1, QStringLiteral("002001003000"));
    d.set("НВидНазначения", 1, QStringLiteral("206001000000"));
    // Instance 1 is ticked and expected as TotalAssets true; instance 2 is unticked and expected
    // to write no FlatAssignation at all.
    d.set("ННазначениеНежил", 1, QStringLiteral("ДА"));
    d.set("ННазначениеНежил", 2, QStringLiteral("НЕТ"));
    d.set("ЗУНомер", 2, QStringLiteral("50:01:0000000:2"));

    const xml::Document doc = BuildOfficialXml(d, ExportContextOf(d));
    const xml::NodeList address =
        doc.selectNodes(QStringLiteral("KAISToGKN/Declarant/Sen5:Organization/Org4:Location/*"));
    ASSERT_EQ(address.size(), 2u);
    // The stored adrInp2 prefix is expected as adrInp6 for version 05, with Simple1 declared on
    // the root and adrInp2 not declared.
    EXPECT_EQ(address[0].name() + address[0].text(), QStringLiteral("adrInp6:Region50"));
    EXPECT_EQ(address[1].name() + address[1].text(), QStringLiteral("Simple1:Noteу дороги"));
    EXPECT_EQ(doc.documentElement().attribute(u"xmlns:Simple1"),
              QStringLiteral("urn://x-artefacts-rosreestr-ru/commons/simple-types/1.0"));
    EXPECT_FALSE(doc.documentElement().hasAttribute(u"xmlns:adrInp2"));
    EXPECT_EQ(Count(doc, "KAISToGKN/Declarant/Sen5:Governance"), 0u);
    EXPECT_TRUE(HasLine(lines(), QStringLiteral(". Некорректно заполнено поле \"")));
    EXPECT_TRUE(HasLine(lines(), QStringLiteral("\" в разделе \"Заявитель - орган власти\". Некорректная структура "
                                                "значения. Сведения не выгружены в электронный документ.")));

    const xml::NodeList files = doc.selectNodes(QStringLiteral("KAISToGKN/Document/DocI5:AppliedFile"));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].attribute(u"Name"), QStringLiteral("Images\\a.pdf"));
    EXPECT_EQ(files[1].attribute(u"Name"), QStringLiteral("Images\\b.pdf"));
    EXPECT_EQ(files[1].attribute(u"Kind"), QStringLiteral("01"));

    EXPECT_EQ(Text(doc, "KAISToGKN/Objects/Object[1]/FlatAssignation/Afl1:TotalAssets"), "true");
    EXPECT_EQ(Count(doc, "KAISToGKN/Objects/Object[2]/FlatAssignation"), 0u);
    ExpectNoEmptyElements(doc);
}

TEST_F(ExportProtocolTest, AddressesOfVersion02FillTheirPositionalElement)
{
    FakeDocument d(2);
    d.add("Физлицо", 1);
    // Sixteen empty positions joined by apostrophes; position 0 holds KLADR, 1 OKATO, 2 the postal
    // code and 14 a note, and empty positions write no element.
    QStringList parts(16);
    parts[0] = QStringLiteral("5000000000000");  // KLADR
    parts[1] = QStringLiteral("46000000000");    // OKATO
    parts[2] = QStringLiteral("140000");
    parts[14] = QStringLiteral("у дороги");
    d.set("ИДАдресФЛXML", 1, parts.join(QLatin1Char('\'')));
    d.set("ИДФамилия", 1, QStringLiteral("Иванов"));

    const xml::Document doc = BuildOfficialXml(d, ExportContextOf(d));
    EXPECT_EQ(Text(doc, "//Person/Location/Code_OKATO"), "46000000000");
    EXPECT_EQ(Text(doc, "//Person/Location/Code_KLADR"), "5000000000000");
    EXPECT_EQ(Text(doc, "//Person/Location/Postal_Code"), "140000");
    // With no region among the parts, "99" is expected.
    EXPECT_EQ(Text(doc, "//Person/Location/Region"), "99");  // no region named
    EXPECT_EQ(Count(doc, "//Person/Location/Street"), 0u);
    ExpectNoEmptyElements(doc);
}

TEST_F(ExportProtocolTest, HiredHouseMarksChooseTheirElementAndItsRequiredFieldsCountOnlyWhenGiven)
{
    const QString parties = QStringLiteral("Администрация и застройщик");
    struct Case {
        const char* use;
        const char* mark;  // text or code of dMunicipalHouse
        bool withParties;
        const char* hiredHouse;  // the element as written, "" for none
        int objectErrors;
        int objectWarnings;
    };
    const Case cases[] = {
        // Not a hired house at all: nothing, and nothing is missing.
        {"", "", false, "", 0, 0},
        // Given in part: what it requires is missing.
        {"Социальное использование", "", false,
         "<HiredHouse><UseHiredHouse>Социальное использование</UseHiredHouse></HiredHouse>", 1, 0},
        // An act has no contract parties: the element alone, the parties left out.
        {"", "ActBuilding", true, "<HiredHouse><MunicipalHouse><ActBuilding/></MunicipalHouse></HiredHouse>", 1, 1},
        {"", "Решение собственника земельного участка, находящегося в частной собственности, о строительстве наемного дома",
         false, "<HiredHouse><OwnerHouse><OwnerDecision/></OwnerHouse></HiredHouse>", 1, 0},
        // Contracts carry their parties under the chosen element.
        {"", "ContractDevelopment", true,
         "<HiredHouse><MunicipalHouse><ContractDevelopment><ContractName>Администрация и застройщик</ContractName>"
         "</ContractDevelopment></MunicipalHouse></HiredHouse>", 1, 0},
        {"Коммерческое использование", "ContractSupport", true,
         "<HiredHouse><UseHiredHouse>Коммерческое использование</UseHiredHouse><OwnerHouse><ContractSupport>"
         "<ContractName>Администрация и застройщик</ContractName></ContractSupport></OwnerHouse></HiredHouse>", 0, 0},
        // A mark that names no element finds no place, and says so.
        {"", "Иное решение", false, "", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        // SetUp runs again for each case so that lines() and the counters hold only that case's
        // protocol.
        SetUp();
        ContentDocument d(5);
        d.set("ЗУНомер", 1, QStringLiteral("69:40:0100001:15"));
        d.set("НВидОбъекта", 1, QStringLiteral("Земельный участок"));
        d.set("ЗУВидИспользования", 1, QStringLiteral("Для индивидуального жилищного строительства"));
        d.set("ЗУАдресНовоеXML", 1, QStringLiteral("<Location><adrInp2:Region>69!Тверская обл</adrInp2:Region></Location>"));
        d.set("ЗдВидИспользования", 1, QString::fromUtf8(c.use));
        // The mark is given either as dictionary text or as the name of the element it chooses.
        d.set("ЗдОтметка", 1, QString::fromUtf8(c.mark));
        if (c.withParties)
            d.set("ЗдСтороныДоговора", 1, parties);

        const xml::Document doc = BuildOfficialXml(d.document(), ExportContextOf(d.document()));
        const xml::Node house = doc.selectSingleNode(QStringLiteral("KAISToGKN/Objects/Object/HiredHouse"));
        // house.xml() carries the root's default namespace declaration, which is removed before
        // comparing with the expected text.
        const QString root = QStringLiteral(" xmlns=\"urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/5.0.4\"");
        EXPECT_EQ(house ? house.xml().remove(root) : QString(), QString::fromUtf8(c.hiredHouse));
        // The filter ends with the closing quote, so it matches the section named without an
        // instance number, and lines from other sections, such as the address region, are not
        // counted.
        const QStringList objectLines = lines().filter(QStringLiteral("в разделе \"Объекты недвижимости\""));
        EXPECT_EQ(objectLines.filter(QStringLiteral("Ошибка")).size(), c.objectErrors) << objectLines.join(u'\n').toStdString();
        EXPECT_EQ(objectLines.filter(QStringLiteral("Предупреждение")).size(), c.objectWarnings)
            << objectLines.join(u'\n').toStdString();
    }
}
