/*
 * Tests DocumentDefinition end to end. Building loads the version 2 tables. Setting
 * SchemaVersionCode and then calling ApplySchemaVersion swaps in another version's fields, columns
 * and dictionaries, and recomputes section starts, lAuto and the links from table fields to their
 * column rows. Further tests check table invariants for each version, field heights read from a
 * settings file in the program folder, and classifier lookups after a switch. Settings files
 * written here are removed by the tests that write them, so other tests do not read them.
 */
#include "app/program_folder.h"
#include "definition/document_definition.h"

#include <QFile>
#include <QSet>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// Version 0 keeps the state left by building, which the first test shows is version 2. Any other
// version is set first and then applied.
DocumentDefinition builtFor(int version)
{
    DocumentDefinition d;
    d.BuildDocumentDefinition();
    if (version != 0) {
        d.SchemaVersionCode = short(version);
        d.ApplySchemaVersion();
    }
    return d;
}

// Returns SectionCount()+1 entries: the first field of each section plus an end marker. For
// version 2 that is 8 starts followed by 269, the field count.
std::vector<int> firstFields(const DocumentDefinition& d)
{
    return std::vector<int>(d.SectionFirstField.begin(), d.SectionFirstField.begin() + d.SectionCount() + 1);
}

// The file is written in windows-1251 and truncated first. The ASSERT inside this void helper
// returns only from the helper, so the calling test goes on.
void writeSettingsFile(const QString& name, const QString& text)
{
    QFile file(JoinPath(ProgramFolder(), name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QStringEncoder encode("windows-1251");
    file.write(encode(text));
}

}  // namespace

TEST(BuildDocumentDefinition, LeavesVersionTwoCurrentWithItsDerivedValues)
{
    const DocumentDefinition d = builtFor(0);
    EXPECT_EQ(d.Fields.size(), 269u);
    EXPECT_EQ(d.Columns.size(), 17u);
    EXPECT_EQ(d.SectionCount(), 8);
    EXPECT_EQ(firstFields(d), (std::vector<int>{0, 17, 42, 110, 175, 220, 232, 249, 269}));
    EXPECT_EQ(d.lAuto, 23);
    // Per-version tables can be read without switching the current version.
    EXPECT_EQ(d.FieldTableSetForVersion(2).Fields.size(), 269u);
    EXPECT_EQ(d.FieldTableSetForVersion(3).Fields.size(), 123u);
    EXPECT_EQ(d.FieldTableSetForVersion(5).Columns.size(), 2u);
    EXPECT_EQ(d.Dictionaries.size(), d.DictionarySetForVersion(2).size());
}

struct VersionCase {
    int version;
    std::vector<int> firstFields;
    int lAuto;
    std::map<int, int> tableFirstColumns;  // field row -> first column row; every other row -1
    // Number of separator fields that have no key.
    int keylessSeparators;
};

// Versions 3 and 5 share their first six section starts. Version 5 adds two fields to the last
// section (123 to 125) and a second table at row 110, linked to column row 1.
const VersionCase kVersions[] = {
    {2, {0, 17, 42, 110, 175, 220, 232, 249, 269}, 23,
     {{3, 0}, {12, 1}, {61, 5}, {94, 7}, {126, 9}, {159, 11}, {204, 13}, {261, 15}}, 11},
    {3, {0, 12, 46, 56, 64, 83, 95, 123}, 27, {{14, 0}}, 13},
    {5, {0, 12, 46, 56, 64, 83, 95, 125}, 27, {{14, 0}, {110, 1}}, 13},
};

TEST(SchemaVersion, DerivedValuesOfEachVersion)
{
    for (const VersionCase& c : kVersions) {
        const DocumentDefinition d = builtFor(c.version);
        SCOPED_TRACE(c.version);
        EXPECT_EQ(firstFields(d), c.firstFields);
        EXPECT_EQ(d.lAuto, c.lAuto);
        int separators = 0;
        for (size_t row = 0; row < d.Fields.size(); ++row) {
            const auto it = c.tableFirstColumns.find(int(row));
            // A row absent from the map must have no linked column, shown as -1.
            EXPECT_EQ(d.Fields[row].TableFirstColumn, it == c.tableFirstColumns.end() ? -1 : it->second) << row;
            if (d.Fields[row].Kind == QStringLiteral("Разделитель") && d.Fields[row].FieldKey.isEmpty())
                ++separators;
        }
        EXPECT_EQ(separators, c.keylessSeparators);
    }
}

TEST(SchemaVersion, TablesHoldTheirInvariants)
{
    // Dictionaries that have no published data: their combos stay typeable.
    const QSet<QString> empty = {"dAction", "dRegions", "dCategoryOKN"};
    for (int version : {2, 3, 5}) {
        SCOPED_TRACE(version);
        const DocumentDefinition d = builtFor(version);
        QSet<QString> names;
        // Names of the dictionaries in the set currently applied.
        for (const DictionaryEntry& e : d.Dictionaries)
            names.insert(e.DictionaryName);
        QSet<QString> keys;
        for (size_t row = 0; row < d.Fields.size(); ++row) {
            const FieldDefinition& f = d.Fields[row];
            if (!f.FieldKey.isEmpty()) {
                EXPECT_FALSE(keys.contains(f.FieldKey)) << f.FieldKey.toStdString();
                keys.insert(f.FieldKey);
            }
            if (f.Kind == QStringLiteral("Комбо") && !f.Dictionary.isEmpty()) {
                EXPECT_TRUE(names.contains(f.Dictionary) || empty.contains(f.Dictionary)) << f.Dictionary.toStdString();
            }
            if (f.Kind == QStringLiteral("Таблица")) {
                // Every table field must resolve to at least one column row.
                EXPECT_FALSE(d.GridColumnRows(int(row)).empty()) << f.FieldKey.toStdString();
            }
            // alternative paths carry one Required flag each
            if (!f.Required.isEmpty()) {
                // Required and XmlPath are both space-separated, with one flag per path
                // alternative.
                EXPECT_EQ(f.Required.split(' ').size(), f.XmlPath.split(' ').size()) << f.FieldKey.toStdString();
            }
            if (f.Kind == QStringLiteral("Расчет")) {
                EXPECT_EQ(f.Lines, QStringLiteral("0"));
                EXPECT_TRUE(f.Caption.isEmpty() && f.XmlPath.isEmpty());
            }
        }
        for (const ColumnDefinition& c : d.Columns)
            if (c.ColumnKind == QStringLiteral("10")) {
                EXPECT_TRUE(names.contains(c.Dictionary)) << c.Dictionary.toStdString();
            }
        // a read-only address text directly follows its machine-readable twin
        if (version != 2) {
            for (const char* key : {"ЮЛАдресЮЛ", "Гадрес", "ГАдресФЛДов", "ЗУАдресНовое", "ЗУАдресЕГРОКН"}) {
                const int row = d.НомерЗакладки(QString::fromUtf8(key));
                // Requiring a row above 0 keeps row - 1 a valid index for the checks that follow.
                ASSERT_GT(row, 0) << key;
                EXPECT_EQ(d.Fields[size_t(row)].Dictionary, d.Fields[size_t(row) - 1].FieldKey) << key;
                EXPECT_EQ(d.Fields[size_t(row) - 1].Kind, QStringLiteral("Исправить")) << key;
            }
        }
    }
}

TEST(SchemaVersion, VersionsDifferWhereTheTablesSay)
{
    const DocumentDefinition v5 = builtFor(5);
    const DocumentDefinition v3 = builtFor(3);
    const DocumentDefinition v2 = builtFor(2);
    EXPECT_EQ(v5.Fields[1].FieldKey, QStringLiteral("ТИТНомерЗаявки"));
    EXPECT_EQ(v5.Fields[1].XmlPath, QStringLiteral("KAISToGKN/NumberRegFolder"));
    EXPECT_EQ(v3.Fields[11].FieldKey, QStringLiteral("ТИТНомерЗаявки"));
    EXPECT_EQ(v3.Fields[11].Kind, QStringLiteral("Расчет"));
    const int name5 = v5.НомерЗакладки(QStringLiteral("ЮЛНазвание"));
    EXPECT_EQ(v5.Fields[size_t(name5)].XmlPath, QStringLiteral("KAISToGKN/Declarant/Sen5:Organization/Org4:Name"));
    // The row number found in version 5 is used on version 3, so the field sits at the same row in
    // both; only the prefixes in its path differ.
    EXPECT_EQ(v3.Fields[size_t(name5)].XmlPath, QStringLiteral("KAISToGKN/Declarant/Sen2:Organization/Org3:Name"));
    EXPECT_EQ(v5.Fields[83].Dictionary, QStringLiteral("dAllDocuments05"));
    EXPECT_EQ(v3.Fields[83].Dictionary, QStringLiteral("dAllDocuments"));
    const FieldDefinition& contract = v5.Fields[size_t(v5.НомерЗакладки(QStringLiteral("ЗдСтороныДоговора")))];
    EXPECT_EQ(contract.Required, QStringLiteral("1 1 1"));
    EXPECT_EQ(v3.Fields[size_t(v3.НомерЗакладки(QStringLiteral("ЗУИспользование")))].ImportPath[5],
              QStringLiteral("Utilization/@ByDoc"));
    const FieldDefinition& agentSeries = v2.Fields[84];
    EXPECT_EQ(agentSeries.FieldKey, QStringLiteral("ИДДокументСерияДов"));
    EXPECT_EQ(agentSeries.XmlPath, QStringLiteral("KAISToGKN/Request_KAIS/Declarants/Declarant/Agent/Document/Series"));
    EXPECT_EQ(v2.Fields[76].Hint, QStringLiteral("(обязательно заполняется, если заявителя представляет третье лицо)"));
    EXPECT_TRUE(v2.Fields[76].Required.isEmpty());
    EXPECT_EQ(v2.Fields[43].Required, QStringLiteral("1"));
}

TEST(SchemaVersion, SwitchDropsHeightsAndWidthsOfThePreviousTables)
{
    DocumentDefinition d = builtFor(5);
    d.Fields[7].Lines = QStringLiteral("9");
    d.Columns[0].WidthPercent = QStringLiteral("40");
    // Applying with an unchanged version still recopies the tables, so the edits to Lines and
    // WidthPercent are lost. The stored version 5 table was never changed either.
    d.ApplySchemaVersion();  // the version in force: fresh copies all the same
    EXPECT_EQ(d.Fields[7].Lines, QStringLiteral("3"));
    EXPECT_EQ(d.Columns[0].WidthPercent, QStringLiteral("85"));
    EXPECT_EQ(d.Columns[0].DefaultWidthPercent, d.Columns[0].WidthPercent);
    EXPECT_EQ(d.FieldTableSetForVersion(5).Fields[7].Lines, QStringLiteral("3"));
}

TEST(SchemaVersion, FirstGridLookUpAfterASwitchStartsAtRowZero)
{
    DocumentDefinition d = builtFor(2);
    // The version 2 lookup is made first, so the later checks show the switch rebuilt the table
    // links rather than reusing earlier results.
    ASSERT_EQ(d.НомерНачальныйТаблицы(QStringLiteral("ДокументИзоТ"), false), 15);
    d.SchemaVersionCode = 5;
    d.ApplySchemaVersion();
    EXPECT_EQ(d.Fields[14].TableFirstColumn, 0);
    EXPECT_EQ(d.Fields[110].TableFirstColumn, 1);
    EXPECT_EQ(d.SectionCount(), 7);
    EXPECT_EQ(d.НомерРаздела(QStringLiteral("Участки")), 6);
    // Version 5 has no section by this name, so the lookup gives -1.
    EXPECT_EQ(d.НомерРаздела(QStringLiteral("Физлицо")), -1);
}

TEST(FieldHeights, RecordsOfTheTableSettingsFileSetLines)
{
    // Records are quoted, comma-separated and CRLF-terminated. The blank line, the record for
    // "Ширина" and the final LF-only record test the reader's tolerance. Heights: 3.5 gives 4,
    // while 2.5 and 2,5 give 2. 0, 500 and -3 leave the height at 1, the same as a record with no
    // height.
    writeSettingsFile(QStringLiteral("inigrt.txt"),
                      QStringLiteral("\"Размер\",\"ТЛОтметки\",\"7\"\r\n"
                                     "\"Размер\",\"ТЛИзмененияТ\",\"3.5\"\r\n"
                                     "\"Размер\",\"ИДАдресФЛ\",\"2.5\"\r\n"
                                     "\"Размер\",\"ИДКонтакт\",\"2,5\"\r\n"
                                     "\"Размер\",\"НетТакогоПоля\",\"9\"\r\n"
                                     "\"Размер\",\"ТЛИзмененияР\"\r\n"
                                     "\"Размер\",\"ИДПочта\",\"0\"\r\n"
                                     "\"Размер\",\"ИДТелефон\",\"500\"\r\n"
                                     "\"Размер\",\"ИДСНИЛС\",\"-3\"\r\n"
                                     "\"Ширина\",\"ТЛЦель\",\"9\"\r\n"
                                     "\r\n"
                                     "\"Размер\",\"тлцель\",\"4\"\n"));
    DocumentDefinition d = builtFor(2);
    auto lines = [&](const char* key) { return d.Fields[size_t(d.НомерЗакладки(QString::fromUtf8(key)))].Lines; };
    EXPECT_EQ(lines("ТЛОтметки"), QStringLiteral("7"));
    EXPECT_EQ(lines("ТЛИзмененияТ"), QStringLiteral("4"));
    EXPECT_EQ(lines("ИДАдресФЛ"), QStringLiteral("2"));
    EXPECT_EQ(lines("ИДКонтакт"), QStringLiteral("2"));
    EXPECT_EQ(lines("ТЛЦель"), QStringLiteral("4"));  // keys compare without regard to case
    EXPECT_EQ(lines("ТЛИзмененияР"), QStringLiteral("1"));  // a record without its height
    for (const char* damaged : {"ИДПочта", "ИДТелефон", "ИДСНИЛС"})
        EXPECT_EQ(lines(damaged), QStringLiteral("1")) << damaged;
    // A height from the file changes Lines but not LinesDefault, which stays 5 here.
    EXPECT_EQ(d.Fields[size_t(d.НомерЗакладки(QStringLiteral("ТЛОтметки")))].LinesDefault, QStringLiteral("5"));

    // versions 03 and 05 read their own file, which does not exist here
    d.SchemaVersionCode = 5;
    // Switching to version 5 discards the heights read for version 2, and with its own file absent
    // every field keeps its default.
    d.ApplySchemaVersion();
    for (const FieldDefinition& f : d.Fields)
        EXPECT_EQ(f.Lines, f.LinesDefault) << f.FieldKey.toStdString();
    // Removes the file so later tests start without it.
    QFile::remove(JoinPath(ProgramFolder(), QStringLiteral("inigrt.txt")));
}

TEST(FieldHeights, VersionFiveReadsTheFileOfVersionThree)
{
    writeSettingsFile(QStringLiteral("inigrt_03.txt"), QStringLiteral("\"Размер\",\"ТИТОтмДок\",\"6\"\r\n"));
    DocumentDefinition d = builtFor(5);
    // Version 5 reads the version 03 file name, so the height set there reaches row 7.
    EXPECT_EQ(d.Fields[7].Lines, QStringLiteral("6"));
    EXPECT_EQ(d.TableSettingsFileName(), QStringLiteral("inigrt_03.txt"));
    QFile::remove(JoinPath(ProgramFolder(), QStringLiteral("inigrt_03.txt")));
}

TEST(Dictionaries, SetsSwitchWithTheVersion)
{
    DocumentDefinition d = builtFor(2);
    EXPECT_EQ(d.НайтиВКлассификатореТекст(QStringLiteral("002001006000"), QStringLiteral("dRealty")),
              QStringLiteral("Предприятие как имущественный комплекс (ПИК)"));
    const QString governance02 = d.НайтиВКлассификатореТекст(QStringLiteral("007001001000"), QStringLiteral("dGovernance_Code"));
    d.SchemaVersionCode = 3;
    d.ApplySchemaVersion();
    // Version 2's dRealty has this code, but version 3's has only its five kinds. dGovernance_Code
    // gives the same text in both sets.
    EXPECT_EQ(d.НайтиВКлассификатореТекст(QStringLiteral("002001006000"), QStringLiteral("dRealty")), QString());
    EXPECT_EQ(d.DictionaryRows(QStringLiteral("dRealty")).size(), 5u);
    EXPECT_EQ(d.НайтиВКлассификатореТекст(QStringLiteral("007001001000"), QStringLiteral("dGovernance_Code")), governance02);
    EXPECT_EQ(d.НайтиВКлассификатореТекст(QStringLiteral("05"), QStringLiteral("dVersion")), QStringLiteral("Версия 05"));
    EXPECT_EQ(d.НайтиВКлассификаторе(QStringLiteral("Версия 03"), QStringLiteral("dVersion"), false), QStringLiteral("03"));
    EXPECT_EQ(d.DictionaryRows(QStringLiteral("dAllDocumentsFL")).size(), 22u);
}
