/*
 * Tests NormalizeXmlValue. A maximum length is applied first and a number format after it. Point
 * columns keep the number inside their text. Zone account numbers are checked and faults logged. A
 * second overload looks a column up by its definition row, with GetTableColumnDefIndex mapping a
 * table and position to that row.
 */
#include "protocol_fixture.h"

#include "xmlexport/texts.h"
#include "definition/document_definition.h"
#include "xmlexport/element_writing.h"
#include "xmlexport/value_normalisation.h"

namespace {

// A column definition with the given number format and maximum length; its key defaults to
// "ЗУПлощадь", a key with no special handling in these cases.
NormalizeDefinition column(const QString& format, const QString& maxLength = QString(),
                           const QString& key = QStringLiteral("ЗУПлощадь"))
{
    NormalizeDefinition d;
    d.isColumn = true;
    d.numberFormat = format;
    d.maxLength = maxLength;
    d.columnKey = key;
    d.columnCaption = QStringLiteral("Графа");
    d.tableCaption = QStringLiteral("Таблица");
    return d;
}

}  // namespace

TEST(ValueNormalisation, LengthsAndNumberFormats)
{
    struct Case { QString format; QString maxLength; QString value; QString result; };
    // Results fixed by the table: "3,14159" with "00" gives "3.14", and "1 000,5" drops its space
    // to give "1000.50". A max length of "10" cuts to ten characters, "abc" as a max length is
    // ignored, and "0" yields "". Text without a leading number gives "0", while "12 шт" keeps 12.
    // With "-2", "2.5" and "2,5" give different results, 3 and 2.
    const Case cases[] = {
        {"00", "", "", ""},
        {"00", "", "-", "-"},
        {"-2", "1", "-", "-"},
        {"", "10", "123456789012", "1234567890"},
        {"", "", "123456789012", "123456789012"},
        {"", "abc", "123456789012", "123456789012"},
        {"", "0", "abc", ""},
        {"00", "", "3,14159", "3.14"},
        {"00", "", "2", "2.00"},
        {"00", "", "1 000,5", "1000.50"},
        {"0", "", "0,25", "0.2"},
        {"0", "", "0,75", "0.8"},
        {"00", "", "2.675", "2.68"},
        {"00", "", "2,665", "2.66"},
        {"00", "", "-1,005", "-1.00"},
        {"00", "", "-0,001", "0.00"},
        {"000", "", "12345678,9", "12345678.900"},
        {"-1", "", "3,5", "3.5"},
        {"-2", "", "2.5", "3"},
        {"-2", "", "2,5", "2"},
        {"-2", "", "-2.5", "-3"},
        {"-2", "", "7", "7"},
        {"-2", "", "7.4", "7"},
        {"00", "", "абв", "0"},
        {"00", "", "12 шт", "12"},
        {"00", "", "2,5 шт", "2.5"},
        {"00", "4", "12345,678", "1234.00"},  // cut first, then formatted
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeXmlValue(column(c.format, c.maxLength), c.value), c.result)
            << c.format.toStdString() << " " << c.value.toStdString();

    // Not a column: "1,25" is cut to three characters, "1,2", then formatted as "1.20".
    NormalizeDefinition field = column(QStringLiteral("00"), QStringLiteral("3"));
    field.isColumn = false;
    EXPECT_EQ(NormalizeXmlValue(field, QStringLiteral("1,25")), QStringLiteral("1.20"));
}

TEST(ValueNormalisation, PointColumnsKeepTheirNumberPunctuation)
{
    // For these two keys, "x=12,5 м" yields the number "12.5"; the default key gives "0".
    for (const char* key : {"ИРТочка", "ИРТКадастрНомерЗемУч"})
        EXPECT_EQ(NormalizeXmlValue(column(QStringLiteral("00"), QString(), QString::fromUtf8(key)),
                                    QStringLiteral("x=12,5 м")),
                  QStringLiteral("12.5"));
    EXPECT_EQ(NormalizeXmlValue(column(QStringLiteral("00")), QStringLiteral("x=12,5 м")), QStringLiteral("0"));
}

TEST_F(ProtocolTest, ZoneAccountNumberCheck)
{
    struct Case { const char* value; bool valid; };
    const Case cases[] = {
        {"23.45.1.12", true},  {"23.45.31.12", true}, {"2.4.0.1", true},     {"23.45.3.123456", true},
        {"23.45.4.12", false}, {"23.45.41.12", false}, {"23.45.1", false},   {"23.45.1.12.3", false},
        {"123.45.1.12", false}, {"23.45.1a.12", false}, {"23.45.1.", false}, {"23..1.12", false},
        {"23.45.3 .12", false},
    };
    for (const auto& c : cases) {
        SetUp();
        const QString value = QString::fromUtf8(c.value);
        // Max length 5: the normalised value is the first five characters whether or not the
        // number is valid.
        const NormalizeDefinition zone = column(QString(), QStringLiteral("5"), QStringLiteral("ЗУУчНомерЕГРОКН"));
        EXPECT_EQ(IsZoneAccountNumber(value), c.valid) << c.value;
        EXPECT_EQ(NormalizeXmlValue(zone, value), value.left(5)) << c.value;
        // Each invalid number logs exactly one error.
        EXPECT_EQ(ProtocolErrorCount, c.valid ? 0 : 1) << c.value;
    }

    SetUp();
    ProtocolSectionName = QStringLiteral("Участки");
    NormalizeXmlValue(column(QString(), QString(), QStringLiteral("ЗУУчНомерЕГРОКН")), QStringLiteral("23.45.4.12"));
    // Guards the length of the format text appended to the zone error message.
    EXPECT_EQ(QString::fromUtf8(xmlexport_texts::kZoneFormat).size(), 319);
    EXPECT_EQ(linesAfterHeader(2),
              QStringList({"Ошибка: 1. Некорректно заполнено поле \"Графа\" таблицы \"Таблица\" в разделе "
                           "\"Участки\". Введенное значение \"23.45.4.12\"" +
                           QString::fromUtf8(xmlexport_texts::kZoneFormat) + "."}));
}

TEST_F(ProtocolTest, NormalisesByTheRowsOfTheDefinition)
{
    DocumentDefinition definition;
    // A full definition built for schema version 5, so the zone column and its table captions come
    // from the real data.
    definition.BuildDocumentDefinition();
    definition.SchemaVersionCode = 5;
    definition.ApplySchemaVersion();
    const QString zoneKey = QStringLiteral("ЗУУчНомерЕГРОКН");
    int zoneRow = -1;
    for (size_t i = 0; i < definition.Columns.size(); ++i)
        if (definition.Columns[i].ColumnKey == zoneKey)
            zoneRow = int(i);
    ASSERT_GE(zoneRow, 0);
    const int tableRow = definition.НомерЗакладки(definition.Columns[size_t(zoneRow)].TableKey);
    ASSERT_GE(tableRow, 0);
    // The zone column is position 1 of its table; position 0, table -1 and table Fields.size() all
    // give -1.
    EXPECT_EQ(GetTableColumnDefIndex(definition, tableRow, 1), zoneRow);
    EXPECT_EQ(GetTableColumnDefIndex(definition, tableRow, 0), -1);
    EXPECT_EQ(GetTableColumnDefIndex(definition, -1, 1), -1);
    EXPECT_EQ(GetTableColumnDefIndex(definition, int(definition.Fields.size()), 1), -1);

    ProtocolSectionName = QStringLiteral("Участки(2)");
    // The invalid number is returned unchanged while the error names the column, the table and the
    // section set just above.
    EXPECT_EQ(NormalizeXmlValue(definition, zoneRow, QStringLiteral("23.45.9.1"), true, 1),
              QStringLiteral("23.45.9.1"));
    EXPECT_TRUE(ProtocolText.contains(
        QStringLiteral("Ошибка: 1. Некорректно заполнено поле \"Учетный номер территории объекта культурного "
                       "наследия или его зоны охраны\" таблицы \"") +
        definition.Fields[size_t(tableRow)].Caption +
        QStringLiteral("\" в разделе \"Участки(2)\". Введенное значение \"23.45.9.1\" не соответствует")));

    // Rows outside the tables leave the value alone.
    EXPECT_EQ(NormalizeXmlValue(definition, -1, QStringLiteral("1,5"), true, 1), QStringLiteral("1,5"));
    // Rows outside the columns give back "1,5" with no formatting.
    EXPECT_EQ(NormalizeXmlValue(definition, int(definition.Fields.size()), QStringLiteral("1,5"), false, 1),
              QStringLiteral("1,5"));
}
