/*
 * Runs the KLADR lookup layer against a small fixture database. It covers importer row counts,
 * per-level list queries and their sort order, refusal of malformed code parts, and the choice of
 * list query from the filled levels. It also covers the per-level item table, the code resolver
 * down to house lists, lookups by OKATO, and the importer's handling of missing, foreign or
 * damaged input. The fixture writes DBF files and imports them, and each fixture test opens the
 * database in SetUp. The other tests build their own files in temporary folders.
 */
#include "address/address_resolution.h"
#include "address/kladr_levels.h"
#include "kladr_fixture.h"
#include "print_qt.h"

#include <sqlite3.h>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Turns rows into their display texts through LevelItemText. A null Rows, meaning the query was
// refused, gives an empty list just like zero rows, so tests that must tell these apart check the
// pointer itself.
QStringList Items(const KladrDatabase::Rows& rows)
{
    QStringList items;
    if (rows)
        for (const KladrRow& r : *rows)
            items.append(LevelItemText(r));
    return items;
}

// SetUp stops the test with the importer's error when the fixture failed to import, before opening
// the database.
class KladrDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.ok()) << fixture.result.error.toStdString();
        db = fixture.open();
        ASSERT_TRUE(db);
    }
    KladrFixture fixture;
    std::unique_ptr<KladrDatabase> db;
};

}  // namespace

// Row counts per imported table, plus one locality read back by its 13-digit code with name, type,
// postal index and OKATO.
TEST_F(KladrDatabaseTest, ImporterReadsEveryTableInCodePage866)
{
    EXPECT_EQ(fixture.result.kladrRows, 19);
    EXPECT_EQ(fixture.result.streetRows, 8);
    EXPECT_EQ(fixture.result.domaRows, 4);
    EXPECT_EQ(fixture.result.socrRows, 2);
    const auto row = db->kladrByCode(QStringLiteral("6900500000200"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name, QStringLiteral("Малая"));
    EXPECT_EQ(row->socr, QStringLiteral("д"));
    EXPECT_EQ(row->index, QStringLiteral("170503"));
    EXPECT_EQ(row->okato, QStringLiteral("28220000002"));
}

// Region parts have two digits; district, city and locality parts have three. "000" marks a level
// left unset.
TEST_F(KladrDatabaseTest, LevelListsFollowTheChosenParts)
{
    const QString none = QStringLiteral("000");
    const QString tver = QStringLiteral("69");
    const QString kalinin = QStringLiteral("005");
    // Regions: any actuality; names sorted without regard to case.
    EXPECT_EQ(Items(db->regions()), QStringList({"Алтай Респ", "Калининская обл", "Москва г", "Тверская обл"}));
    // Districts: sorted case-insensitively with "Ё" after "Е"; outdated rows left out.
    EXPECT_EQ(Items(db->districts(tver)), QStringList({"Андреапольский р-н", "Бежецкий р-н", "бологовский р-н",
                                                        "Еловский р-н", "Ёлкинский р-н", "Жарковский р-н",
                                                        "Калининский р-н"}));
    EXPECT_EQ(Items(db->citiesOfRegion(tver)), QStringList({"Тверь г"}));
    EXPECT_EQ(Items(db->citiesOfDistrict(tver, kalinin)), QStringList({"Городок г"}));
    EXPECT_EQ(Items(db->localities(tver, none, QStringLiteral("001"))), QStringList({"Химинститут п"}));
    EXPECT_EQ(Items(db->localities(tver, kalinin, none)), QStringList({"Большая д", "Малая д"}));
    EXPECT_EQ(Items(db->localities(tver, kalinin, QStringLiteral("002"))), QStringList({"Слобода д"}));
    EXPECT_EQ(Items(db->localities(tver, none, none)), QStringList({"Озерный п"}));
    // Streets by the deepest filled level; "ДОМ" in any letter case is no street.
    EXPECT_EQ(Items(db->streets(tver, none, QStringLiteral("001"), none)),
              QStringList({"Ленина пр-кт", "Советская ул"}));
    EXPECT_EQ(Items(db->streets(tver, kalinin, none, QStringLiteral("002"))), QStringList({"Полевая ул"}));
    EXPECT_EQ(Items(db->streets(tver, kalinin, none, none)), QStringList({"Объездная дор"}));
    EXPECT_EQ(Items(db->streets(tver, none, none, none)), QStringList({"Речная ул"}));
    // An unknown region yields an empty list rather than a null result.
    EXPECT_EQ(Items(db->districts(QStringLiteral("00"))), QStringList());
}

// Parts of the wrong length, with non-digits or with quotes make the query return null before any
// statement runs.
TEST_F(KladrDatabaseTest, MalformedCodePartsNeverReachTheDatabase)
{
    EXPECT_FALSE(db->districts(QStringLiteral("6")));
    EXPECT_FALSE(db->districts(QStringLiteral("6'")));
    EXPECT_FALSE(db->citiesOfDistrict(QStringLiteral("69"), QStringLiteral("0050")));
    EXPECT_FALSE(db->streets(QStringLiteral("69"), QStringLiteral("000"), QStringLiteral("00a"), QStringLiteral("000")));
    KladrCodeParts parts;
    parts.region = QStringLiteral("69");
    parts.street = QStringLiteral("1 OR 1");
    EXPECT_FALSE(db->houseRows(parts));
    // Free text is bound, not pasted into the statement.
    const auto rows = db->kladrByOkato(QStringLiteral("' OR '1'='1"));
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->isEmpty());
}

// Texts are indexed by list level: 0 region, 1 district, 2 city, 5 locality, 6 street. The first
// code is that of the list's current first item. When it still fits the chosen parts, the list
// needs no new query. With no region text the result is Empty, and level 3 never queries.
TEST_F(KladrDatabaseTest, LevelQueriesChosenFromTheFilledLevels)
{
    struct Case {
        int level;
        std::array<const char*, 7> texts;
        const char* firstCode;
        LevelQuery query;
    } const cases[] = {
        {1, {"Тверская обл"}, "", LevelQuery::Districts},
        {1, {"Тверская обл"}, "6900500000000", LevelQuery::Nothing},  // still current
        {2, {"Тверская обл"}, "", LevelQuery::CitiesOfRegion},
        {2, {"Тверская обл", "Калининский р-н"}, "6900500200000", LevelQuery::Nothing},
        {2, {"Тверская обл", "Калининский р-н"}, "6900000100000", LevelQuery::CitiesOfDistrict},
        {2, {}, "6900000100000", LevelQuery::Empty},
        {5, {"Тверская обл", "Калининский р-н", "Городок г"}, "", LevelQuery::LocalitiesOfCity},
        {5, {"Тверская обл", "Калининский р-н"}, "", LevelQuery::LocalitiesOfDistrict},
        {5, {"Тверская обл"}, "", LevelQuery::LocalitiesOfRegion},
        {5, {}, "", LevelQuery::Empty},
        {6, {"x", "", "", "", "", "Малая д"}, "", LevelQuery::StreetsOfLocality},
        {6, {"x", "", "Тверь г"}, "", LevelQuery::StreetsOfCity},
        {6, {"x", "y"}, "", LevelQuery::StreetsOfDistrict},
        {6, {"x"}, "", LevelQuery::StreetsOfRegion},
        {6, {}, "", LevelQuery::Empty},
        {3, {"x", "y", "z"}, "", LevelQuery::Nothing},
    };
    KladrCodeParts parts;
    parts.region = QStringLiteral("69");
    parts.district = QStringLiteral("005");
    for (const auto& c : cases) {
        std::array<QString, kListLevelCount> texts;
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i] = QString::fromUtf8(c.texts[i] ? c.texts[i] : "");
        EXPECT_EQ(ChooseLevelQuery(c.level, texts, parts, QString::fromUtf8(c.firstCode)), c.query)
            << "level " << c.level << " first code " << c.firstCode;
    }
    // The query kind decides which parts count: StreetsOfDistrict ignores the city part set here,
    // while LocalitiesOfCity uses it.
    parts.city = QStringLiteral("002");
    EXPECT_EQ(Items(RunLevelQuery(*db, LevelQuery::LocalitiesOfCity, parts)), QStringList({"Слобода д"}));
    EXPECT_EQ(Items(RunLevelQuery(*db, LevelQuery::StreetsOfDistrict, parts)), QStringList({"Объездная дор"}));
}

// The text must equal an item exactly, letter case included, to yield that item's code part.
// Otherwise the level's zeros come back: "000" for a district, "00" for a region. Level 3 has no
// part at all.
TEST_F(KladrDatabaseTest, ChoiceCheckTakesThePartOfTheExactItem)
{
    LevelItemTable table;
    const auto rows = db->districts(QStringLiteral("69"));
    ASSERT_TRUE(rows);
    ASSERT_TRUE(table.store(1, *rows));
    const QStringList items = Items(rows);
    EXPECT_EQ(ChosenCodePart(1, QStringLiteral("Калининский р-н"), items, table), QStringLiteral("005"));
    EXPECT_EQ(ChosenCodePart(1, QStringLiteral("калининский р-н"), items, table), QStringLiteral("000"));
    EXPECT_EQ(ChosenCodePart(1, QString(), items, table), QStringLiteral("000"));
    EXPECT_EQ(ChosenCodePart(0, QStringLiteral("Нет такого"), {}, table), QStringLiteral("00"));
    EXPECT_EQ(ChosenCodePart(3, QStringLiteral("x"), items, table), QString());
    // A shorter refill keeps the later entries; position 0 is the new first item.
    ASSERT_TRUE(table.store(1, {KladrRow{QStringLiteral("A"), QStringLiteral("р-н"), QStringLiteral("7700100000000"), {}, {}}}));
    EXPECT_EQ(table.item(1, 0).code, QStringLiteral("7700100000000"));
    EXPECT_EQ(table.item(1, 1).code, (*rows)[1].code);
    EXPECT_EQ(table.item(1, 40000).code, QString());
    EXPECT_EQ(table.item(9, 0).code, QString());
}

// The resolver remembers its last parts and input. An unchanged call returns null without
// querying, and a call that finds codes also writes the house part into the given parts.
TEST_F(KladrDatabaseTest, ResolutionFindsTheDeepestObjectAndTheHouse)
{
    AddressCodeResolver resolver;
    KladrCodeParts parts;
    parts.region = QStringLiteral("69");
    AddressResolutionInput input;

    auto codes = resolver.resolve(*db, parts, input);
    ASSERT_TRUE(codes);
    EXPECT_EQ(codes->kladr, QStringLiteral("6900000000000"));
    EXPECT_EQ(codes->index, QStringLiteral("170000"));
    EXPECT_EQ(codes->okato, QStringLiteral("28000000000"));
    EXPECT_FALSE(resolver.resolve(*db, parts, input)) << "nothing changed: no query";

    parts.city = QStringLiteral("001");
    parts.street = QStringLiteral("0001");
    input.streetText = QStringLiteral("Советская ул");
    codes = resolver.resolve(*db, parts, input);
    ASSERT_TRUE(codes);
    // A street code has 17 digits. A house found in a list adds a four-digit house part, making
    // 19, and takes the house row's postal index.
    EXPECT_EQ(codes->kladr, QStringLiteral("69000001000000100"));
    EXPECT_FALSE(codes->houseFound);

    // House rows are tried in their source order: 12 lies in Ч(2-20) of the first.
    input.house = QStringLiteral("12 д");
    codes = resolver.resolve(*db, parts, input);
    ASSERT_TRUE(codes);
    EXPECT_TRUE(codes->houseFound);
    EXPECT_EQ(codes->houseList, QStringLiteral("1,3,5,Ч(2-20)"));
    EXPECT_EQ(codes->kladr, QStringLiteral("6900000100000010001"));
    EXPECT_EQ(codes->index, QStringLiteral("170011"));
    EXPECT_EQ(parts.house, QStringLiteral("0001"));

    input.house = QStringLiteral("23");
    codes = resolver.resolve(*db, parts, input);
    ASSERT_TRUE(codes);
    // The house list comes back with its blanks removed.
    EXPECT_EQ(codes->houseList, QStringLiteral("Н(21-99),12"));  // blanks removed
    EXPECT_EQ(parts.house, QStringLiteral("0002"));

    input.house = QStringLiteral("7 вл");
    codes = resolver.resolve(*db, parts, input);
    ASSERT_TRUE(codes);
    EXPECT_EQ(parts.house, QStringLiteral("0003"));

    // No list holds the house: back to the street's codes.
    input.house = QStringLiteral("101");
    codes = resolver.resolve(*db, parts, input);
    ASSERT_TRUE(codes);
    EXPECT_FALSE(codes->houseFound);
    EXPECT_EQ(codes->kladr, QStringLiteral("69000001000000100"));
    // When no list holds the house, the house part resets to "0000" and the street's own codes
    // return.
    EXPECT_EQ(parts.house, QStringLiteral("0000"));

    // A house text with two blanks is not looked up.
    input.house = QStringLiteral("12 д  ");
    input.building = QStringLiteral("1 2 3");
    codes = resolver.resolve(*db, parts, input);
    ASSERT_TRUE(codes);
    EXPECT_TRUE(codes->houseFound) << "the trimmed house text has one blank";
    input.house = QStringLiteral("1 2 3");
    codes = resolver.resolve(*db, parts, input);
    ASSERT_TRUE(codes);
    EXPECT_FALSE(codes->houseFound);

    // A street text that is not the street's item: no codes at all.
    input = {};
    input.streetText = QStringLiteral("Советская");
    codes = resolver.resolve(*db, parts, input);
    ASSERT_TRUE(codes);
    EXPECT_EQ(codes->kladr, QString());
    EXPECT_EQ(codes->index, QString());

    // A locality without streets: its own house lists; none in the compact modes.
    KladrCodeParts malaya;
    malaya.region = QStringLiteral("69");
    malaya.district = QStringLiteral("005");
    malaya.locality = QStringLiteral("002");
    AddressCodeResolver second;
    AddressResolutionInput house;
    house.house = QStringLiteral("1000 д");
    codes = second.resolve(*db, malaya, house);
    ASSERT_TRUE(codes);
    EXPECT_EQ(codes->kladr, QStringLiteral("6900500000200000001"));
    // With houseLookup off, the house text is ignored and the locality's 13-digit code is
    // returned.
    house.houseLookup = false;
    house.house = QStringLiteral("12 д");
    codes = second.resolve(*db, malaya, house);
    ASSERT_TRUE(codes);
    EXPECT_EQ(codes->kladr, QStringLiteral("6900500000200"));
}

// One OKATO code fills the names of every level above it and the code parts. A city-level code
// leaves district and locality empty, and an unknown code gives null.
TEST_F(KladrDatabaseTest, OkatoOnlyLookups)
{
    auto address = FindAddressByOkato(*db, QStringLiteral("28220500005"));
    ASSERT_TRUE(address);
    EXPECT_EQ(address->kladr, QStringLiteral("6900500200500"));
    EXPECT_EQ(address->region, QStringLiteral("Тверская обл"));
    EXPECT_EQ(address->district, QStringLiteral("Калининский р-н"));
    EXPECT_EQ(address->city, QStringLiteral("Городок г"));
    EXPECT_EQ(address->locality, QStringLiteral("Слобода д"));
    EXPECT_EQ(address->parts.locality, QStringLiteral("005"));

    address = FindAddressByOkato(*db, QStringLiteral("28401000000"));
    ASSERT_TRUE(address);
    EXPECT_EQ(address->district, QString());
    EXPECT_EQ(address->city, QStringLiteral("Тверь г"));
    EXPECT_EQ(address->locality, QString());
    EXPECT_FALSE(FindAddressByOkato(*db, QStringLiteral("99999999999")));
}

// Opening fails, with a message, for a missing path and for an SQLite file that lacks the KLADR
// tables.
TEST(KladrDatabase, OpenRefusesMissingAndForeignFiles)
{
    QString error;
    EXPECT_FALSE(KladrDatabase::open(QStringLiteral("/nonexistent/kladr.sqlite"), &error));
    EXPECT_FALSE(error.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/other.sqlite");
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "CREATE TABLE t (x);", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    EXPECT_FALSE(KladrDatabase::open(path));
}

// An empty folder fails, the error names KLADR.DBF, and no output file is left behind.
TEST(KladrDatabase, ImporterNeedsTheThreeMainTables)
{
    QTemporaryDir dir;
    const KladrImportResult result = ImportKladrDistribution(dir.path(), dir.path() + QStringLiteral("/out.sqlite"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("KLADR.DBF")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/out.sqlite")));
}

// A table whose header promises more records than the file holds (a cut
// download, a damaged copy) is refused with the reason, not read as millions
// of empty rows; the database of an earlier import stays.
TEST(KladrDatabase, ImporterRefusesATableShorterThanItsHeader)
{
    const KladrFixture fixture;
    ASSERT_TRUE(fixture.ok());
    struct Damage {
        const char* name;
        std::function<void(QByteArray&)> apply;
    };
    // The first damage cuts 20 bytes off the end. The second overwrites the record count field at
    // byte offset 4 of the DBF header.
    const Damage damages[] = {
        {"cut in its last record", [](QByteArray& b) { b.chop(20); }},
        {"a huge record count", [](QByteArray& b) { b.replace(4, 4, QByteArray("\xff\xff\xff\x7f", 4)); }},
    };
    for (const Damage& damage : damages) {
        QTemporaryDir dir;
        QString kladr;
        // Copies the whole fixture folder and remembers the KLADR table whatever the letter case
        // of its file name.
        for (const QString& name : QDir(fixture.dbfFolder()).entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(fixture.dbfFolder() + u'/' + name, dir.path() + u'/' + name));
            if (name.toUpper() == QStringLiteral("KLADR.DBF"))
                kladr = dir.path() + u'/' + name;
        }
        QFile table(kladr);
        ASSERT_TRUE(table.exists() && table.open(QIODevice::ReadWrite));
        QByteArray bytes = table.readAll();
        damage.apply(bytes);
        // Truncates before writing so that the shortened bytes are not padded by the old tail.
        table.resize(0);
        table.seek(0);
        table.write(bytes);
        table.close();
        const QString output = dir.path() + QStringLiteral("/kladr.sqlite");
        // Puts a working database at the output path first; it must still open after the refused
        // import.
        QFile::copy(fixture.databasePath(), output);
        const KladrImportResult result = ImportKladrDistribution(dir.path(), output);
        EXPECT_FALSE(result.ok) << damage.name;
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("damaged table ")) && result.error.contains(kladr))
            << result.error.toStdString();
        EXPECT_TRUE(KladrDatabase::open(output)) << damage.name;
    }
}

// Only the sign of the result matters. Letter case is ignored for both Cyrillic and Latin. Ё sorts
// between Е and Ж, digits come before letters, and Latin comes before Cyrillic.
TEST(KladrDatabase, CollationIgnoresLetterCaseAndPlacesYoAfterYe)
{
    const auto cmp = [](const char* a, const char* b) {
        const int r = CompareKladrText(a, static_cast<int>(qstrlen(a)), b, static_cast<int>(qstrlen(b)));
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    };
    EXPECT_EQ(cmp("ДОМ", "дом"), 0);
    EXPECT_EQ(cmp("Street", "STREET"), 0);
    EXPECT_EQ(cmp("Еж", "Ёа"), -1);
    EXPECT_EQ(cmp("Ёа", "Жа"), -1);
    EXPECT_EQ(cmp("ёлка", "ЁЛКА"), 0);
    EXPECT_EQ(cmp("Я", "яя"), -1);
    EXPECT_EQ(cmp("1-я", "А"), -1);
    EXPECT_EQ(cmp("Z", "А"), -1);
}

// Storing kMaxItems + 1 rows reports failure yet keeps the first 32001 rows, indexes 0 through
// 32000. Level 7 lies outside the table, and clearing empties every level.
TEST(KladrDatabase, LevelItemTableHoldsAtMost32001ItemsPerLevel)
{
    LevelItemTable table;
    QList<KladrRow> rows(LevelItemTable::kMaxItems + 1);
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].code = QString::number(i);
    EXPECT_FALSE(table.store(6, rows));
    EXPECT_EQ(table.item(6, 32000).code, QStringLiteral("32000"));
    EXPECT_EQ(table.item(6, 32001).code, QString());
    EXPECT_FALSE(table.store(7, rows.mid(0, 1)));
    table.clearCodesAndIndexes();
    EXPECT_EQ(table.item(6, 0).code, QString());
}

// The callback gets the table name, records done and records total. Collecting the calls where
// done equals total shows that each table finishes once, in import order.
TEST(KladrDatabase, ImporterReportsProgressPerTable)
{
    KladrFixture fixture;  // writes the DBF files
    ASSERT_TRUE(fixture.ok());
    QTemporaryDir out;
    QStringList finished;
    const KladrImportResult result =
        ImportKladrDistribution(fixture.dbfFolder(), out.path() + QStringLiteral("/k.sqlite"),
                                [&finished](const QString& table, qint64 done, qint64 total) {
                                    if (done == total)
                                        finished.append(table);
                                });
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(finished, QStringList({"KLADR", "STREET", "DOMA", "SOCRBASE"}));
    // After a successful import, no file named with the .part suffix remains beside the output.
    EXPECT_FALSE(QFile::exists(out.path() + QStringLiteral("/k.sqlite.part")));
}
