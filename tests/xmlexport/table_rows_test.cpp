/*
 * Tests AddStroka's per-column writing for one table. Columns cover a dictionary code, a date
 * converted to ISO form, plain text, a file name attribute with optional path replacement, and a
 * nested element. Empty columns are removed and faults are reported in the protocol. Other cases
 * cover the per-column alternative paths and required flags in ColumnExportPaths and
 * ColumnExportRequired. One test checks the warning for a change kind that does not match the
 * request purpose. Each case re-runs SetUp, parses a template row and compares the list element
 * and protocol lines.
 */
#include "export_fixture.h"

#include "xmlexport/row_lists.h"

namespace {

// Builds a column of table "Т"; a required value of "1" makes an empty value a "Не заполнено
// обязательное поле" error, as the Код cases show.
ColumnDefinition Column(const char* key, const char* caption, const char* dictionary, const char* path,
                        const char* required = "")
{
    ColumnDefinition c;
    c.TableKey = QStringLiteral("Т");
    c.ColumnKey = QString::fromUtf8(key);
    c.Caption = QString::fromUtf8(caption);
    c.Dictionary = QString::fromUtf8(dictionary);
    c.XmlPath = QString::fromUtf8(path);
    c.Required = QString::fromUtf8(required);
    return c;
}

// One table field with a dictionary column, a date column, a text column, a
// file column (an attribute of its own element) and a nested text column.
DocumentDefinition RowDefinition()
{
    DocumentDefinition d;
    d.SchemaVersionCode = 5;
    FieldDefinition table;
    table.FieldKey = QStringLiteral("Т");
    table.Caption = QStringLiteral("Таблица");
    table.Kind = QStringLiteral("Таблица");
    table.XmlPath = QStringLiteral("R/L");
    d.Fields = {table};
    d.Columns = {
        Column("К", "Код", "dTest", "R/L/Row/Code", "1"),
        Column("Д", "Дата документа", "", "R/L/Row/Date"),
        Column("Т", "Текст", "", "R/L/Row/Text"),
        Column("Ф", "Файл", "dVibrat", "R/L/Row/File/@Name"),
        Column("П", "Примечание", "", "R/L/Row/Wrap/Inner"),
    };
    // The single dTest entry maps text "Первый" to code "01", the code written for the Код column.
    d.Dictionaries = {DictionaryEntry{QStringLiteral("dTest"), QStringLiteral("01"), QStringLiteral("Первый"), {}}};
    return d;
}

// Template row with every target element present and empty, so each case shows which elements were
// filled, kept or removed.
const QString kRowDocument = QStringLiteral(
    "<R><L><Row><Code/><Date/><Text/><File Name=\"\"/><Wrap><Inner/></Wrap></Row></L></R>");

struct RowCase {
    const char* name;
    QStringList cells;          // columns 1..5
    bool replacePaths;
    // Space-separated alternative paths for the Текст column; only the one under this table's
    // "R/L" applies.
    QString textPaths;          // "" keeps the column's own
    // Flags matching textPaths position by position: with "0 1", the applicable path's flag is
    // "1".
    QString textRequired;
    QString expectedList;       // the list element afterwards
    QStringList expectedLines;  // the protocol lines
};

// Common body of the messages. Warnings drop its first letter with mid(1) and prepend "Возможно,
// н".
const QString kTable = QStringLiteral("Некорректно заполнена таблица \"Таблица\" в разделе \"Раздел\". ");

// "01.02.2015" becomes "2015-02-01" and "01 - Первый" resolves to code 01. A bad date "2015" is
// reported and its element removed. An unknown code leaves an empty Code and a required-value
// error. With replacement off, a full path is kept with a warning. "01.02.2015 г." is kept as text
// without a message. Fourteen apostrophe-separated parts under a Location path give a warning and
// nothing saved. With no alternative under "R/L", Текст is left untouched and silent.
const RowCase kRowCases[] = {
    {"every kind written", {"Первый", "01.02.2015", "текст", "C:\\Скан\\лист.pdf", "прим"}, true, {}, {},
     "<L><Row><Code>01</Code><Date>2015-02-01</Date><Text>текст</Text><File Name=\"Images\\лист.pdf\"/>"
     "<Wrap><Inner>прим</Inner></Wrap></Row></L>",
     {}},
    {"empty columns taken out, a bad date reported", {"01 - Первый", "2015", "", "", ""}, true, {}, {},
     "<L><Row><Code>01</Code></Row></L>",
     {"Ошибка: 1. " + kTable + "Значение \"2015\" поля \"Дата документа\" в строке 1 не соответствует формату даты."}},
    {"a code not in the dictionary is a missing required value", {"Нет такого", "2015-02-01", "x", "", ""}, true,
     {}, {},
     "<L><Row><Code/><Date>2015-02-01</Date><Text>x</Text></Row></L>",
     {"Ошибка: 1. " + kTable + "Не заполнено обязательное поле \"Код\" в строке 1."}},
    {"a full path kept when paths are not replaced", {"Первый", "", "", "C:/Скан/лист.pdf", ""}, false, {}, {},
     "<L><Row><Code>01</Code><File Name=\"C:/Скан/лист.pdf\"/></Row></L>",
     {"Предупреждение: 1. Возможно, н" + kTable.mid(1) +
      "При выгрузке электронного документа рекомендуется заменять полные пути к файлам на пути, построенные от "
      "корневой папки ZIP-архива. Значение \"C:/Скан/лист.pdf\" поля \"Файл\" в строке 1 не соответствует данным "
      "рекомендациям. При необходимости установите галочку \"Заменять в электронном документе полные пути к "
      "прилагающимся файлам на пути, построенные от корневой папки ZIP-архива\" в разделе \"Настройки\"."}},
    {"the alternative of this table and its required flag", {"Первый", "", "", "", ""}, true,
     "Q/Z/Text R/L/Row/Text", "0 1",
     "<L><Row><Code>01</Code><Text/></Row></L>",
     {"Ошибка: 1. " + kTable + "Не заполнено обязательное поле \"Текст\" в строке 1."}},
    {"a long value in a date column is no date", {"Первый", "01.02.2015 г.", "", "", ""}, true, {}, {},
     "<L><Row><Code>01</Code><Date>01.02.2015 г.</Date></Row></L>",
     {}},
    {"an address of fewer than fifteen parts is not saved", {"Первый", "", "a'b'c'd'e'f'g'h'i'j'k'l'm'n", "", ""},
     true, "R/L/Row/Location", "",
     "<L><Row><Code>01</Code><Text/></Row></L>",
     {"Предупреждение: 1. Возможно, н" + kTable.mid(1) +
      "Значения поля \"Текст\" в строке 1 не является корректным и не сохранено в электронный документ."}},
    {"no alternative of this table: the column is left alone", {"Первый", "", "", "", ""}, true, "Q/Z/Text", "1",
     "<L><Row><Code>01</Code><Text/></Row></L>",
     {}},
};

}  // namespace

TEST_F(ExportProtocolTest, AddStrokaWritesEachColumnKind)
{
    const DocumentDefinition def = RowDefinition();
    for (const RowCase& c : kRowCases) {
        SetUp();
        ExportContext context = ExportContextFromDefinition(def);
        context.ExportReplacePaths = c.replacePaths;
        context.ExportAttachmentPrefix = QStringLiteral("Images\\");
        if (!c.textPaths.isEmpty()) {
            // Index 2 of def.Columns is the Текст column.
            context.ColumnExportPaths[2] = c.textPaths;
            context.ColumnExportRequired[2] = c.textRequired;
        }
        const xml::Document doc = ParseXml(kRowDocument);
        xml::Node list = doc.documentElement().firstChildElement(u"L");
        const ExportTable table = MakeTable({{"№", "Код", "Дата документа", "Текст", "Файл", "Примечание"},
                                             QStringList{"1"} + c.cells});
        // The row is written into the list node parsed from kRowDocument, so list.xml() shows its
        // state afterwards.
        AddStroka(context, QStringLiteral("R/L"), table, 1, QStringLiteral("L"), list, 1, 0);
        EXPECT_EQ(list.xml(), c.expectedList) << c.name;
        EXPECT_EQ(lines(), c.expectedLines) << c.name;
    }
}

// A table holding only the "№" column has no value cells, so the document must come back byte for
// byte and the protocol stay empty.
TEST_F(ExportProtocolTest, AddStrokaWithOnlyTheNumberColumnWritesNothing)
{
    const DocumentDefinition def = RowDefinition();
    const xml::Document doc = ParseXml(kRowDocument);
    xml::Node list = doc.documentElement().firstChildElement(u"L");
    AddStroka(ExportContextFromDefinition(def), QStringLiteral("R/L"), MakeTable({{"№"}, {"1"}}), 1,
              QStringLiteral("L"), list, 1, 0);
    EXPECT_EQ(doc.documentElement().xml(), kRowDocument);
    EXPECT_TRUE(lines().isEmpty());
}

TEST_F(ExportProtocolTest, AddStrokaStopsWhenTheRowElementIsGone)
{
    // Both columns are attributes of the row element itself: once the last
    // one is taken out the row goes, and the next row is not touched.
    DocumentDefinition def = RowDefinition();
    // Both columns target attributes of the same Image element, so emptying both removes that
    // element.
    def.Columns = {Column("И", "Имя файла", "", "R/L/Image/@Name"), Column("А", "Адрес", "", "R/L/Image/@URL")};
    // The second Image must survive, showing that writing stops at the removed row element.
    const xml::Document doc = ParseXml(QStringLiteral("<R><L><Image Name=\"\" URL=\"\"/><Image Name=\"n\"/></L></R>"));
    xml::Node list = doc.documentElement().firstChildElement(u"L");
    AddStroka(ExportContextFromDefinition(def), QStringLiteral("R/L"),
              MakeTable({{"№", "Имя файла", "Адрес"}, {"1", "", ""}}), 1, QStringLiteral("L"), list, 1, 0);
    EXPECT_EQ(list.xml(), QStringLiteral("<L><Image Name=\"n\"/></L>"));
}

TEST_F(ExportProtocolTest, ChangeKindsOutsideTheRequestPurposeAreReported)
{
    DocumentDefinition def = RowDefinition();
    // The caption starts with "!", and it appears that way in the warning text.
    def.Columns = {Column("ТЛИВид", "! Вид изменения", "dCurrentChanges", "R/L/Row/Code", "1")};
    // Two change kinds and one dAction entry whose code is the request purpose; its text "Цель" is
    // quoted in the warning.
    def.Dictionaries = {
        DictionaryEntry{QStringLiteral("dCurrentChanges"), QStringLiteral("284017000000"), QStringLiteral("Снятие"), {}},
        DictionaryEntry{QStringLiteral("dCurrentChanges"), QStringLiteral("284004000000"), QStringLiteral("Иное"), {}},
        DictionaryEntry{QStringLiteral("dAction"), QStringLiteral("659010012000"), QStringLiteral("Цель"), {}}};
    for (const char* kind : {"Иное", "Снятие"}) {
        SetUp();
        ExportContext context = ExportContextFromDefinition(def);
        context.RequestPurposeCode = QStringLiteral("659010012000");
        const xml::Document doc = ParseXml(QStringLiteral("<R><L><Row><Code/></Row></L></R>"));
        xml::Node list = doc.documentElement().firstChildElement(u"L");
        AddStroka(context, QStringLiteral("R/L"), MakeTable({{"№", "Вид"}, {"1", kind}}), 1, QStringLiteral("L"),
                  list, 1, 0);
        // "Иное" passes silently and "Снятие" gets the warning that it does not match the chosen
        // purpose.
        const QStringList expected =
            QString::fromUtf8(kind) == QStringLiteral("Иное")
                ? QStringList()
                : QStringList{"Предупреждение: 1. Возможно, н" + kTable.mid(1) +
                              "Значение \"Снятие\" поля \"! Вид изменения\" в строке 1 не соответствует выбранному "
                              "в поле \"! Цель обращения (регистрационные действия)\" значению \"Цель\"."};
        EXPECT_EQ(lines(), expected) << kind;
        // The code is written in both cases; the mismatch is only a warning.
        EXPECT_EQ(list.firstChildElement(u"Row").firstChildElement(u"Code").text(),
                  def.НайтиВКлассификаторе(QString::fromUtf8(kind), QStringLiteral("dCurrentChanges"), false));
    }
}
