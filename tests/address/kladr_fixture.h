/*
 * Builds a small KLADR-style classifier for tests. The constructor writes four DBF tables into a
 * temporary folder with WriteCp866Dbf and then runs ImportKladrDistribution, which turns them into
 * one SQLite file. ok() and the public result report how that went. open() opens the converted
 * file. Everything lives in a QTemporaryDir owned by the fixture, so any database opened from it
 * must be closed before the fixture is destroyed. Rows for other regions, rows commented as
 * outdated (their codes end in 51) and street rows abbreviated as houses are there to check what
 * the importer filters out.
 */
#pragma once
#include "address/kladr_database.h"
#include "address/kladr_import.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// A small classifier written as DBF files in code page 866 and converted by
// the importer: one region (69) with districts, cities, localities, streets
// and house lists, plus a few rows that must never be offered.
class KladrFixture {
public:
    // All the work happens here. If any DBF file cannot be written, result gets only an error text
    // and the import is skipped.
    KladrFixture();
    bool ok() const { return result.ok; }
    // The constructor creates this subfolder before writing the DBF tables into it.
    QString dbfFolder() const { return m_dir.path() + QStringLiteral("/dbf"); }
    QString databasePath() const { return m_dir.path() + QStringLiteral("/kladr.sqlite"); }
    // Each call opens a new connection to the imported file, and the caller owns it. It has to be
    // released before the fixture goes away, because QTemporaryDir deletes the folder when it is
    // destroyed.
    std::unique_ptr<KladrDatabase> open() const { return KladrDatabase::open(databasePath()); }

    // This is public so tests can inspect the importer's outcome directly, not just ok().
    KladrImportResult result;

private:
    QTemporaryDir m_dir;
};

namespace kladr_fixture_detail {

// Each column is a name and a width. The code widths (13 here, 17 for streets, 19 for houses)
// match the lengths of the code strings in the rows below.
inline const QList<DbfColumn> kKladrColumns = {{"NAME", 40}, {"SOCR", 10}, {"CODE", 13}, {"INDEX", 6},
                                        {"GNINMB", 4}, {"UNO", 4},  {"OCATD", 11}, {"STATUS", 1}};
inline const QList<DbfColumn> kStreetColumns = {{"NAME", 40}, {"SOCR", 10}, {"CODE", 17}, {"INDEX", 6},
                                         {"GNINMB", 4}, {"UNO", 4},  {"OCATD", 11}};
inline const QList<DbfColumn> kDomaColumns = {{"NAME", 40}, {"KORP", 10}, {"SOCR", 10}, {"CODE", 19},
                                       {"INDEX", 6},  {"GNINMB", 4}, {"UNO", 4},  {"OCATD", 11}};
inline const QList<DbfColumn> kSocrColumns = {{"LEVEL", 5}, {"SCNAME", 10}, {"SOCRNAME", 29}, {"KOD_T_ST", 3}};

// Turns UTF-8 literals into QStrings so the writer can re-encode them to code page 866.
inline QStringList Row(std::initializer_list<const char*> values)
{
    QStringList row;
    for (const char* v : values)
        row.append(QString::fromUtf8(v));
    return row;
}

}  // namespace kladr_fixture_detail

inline KladrFixture::KladrFixture()
{
    using namespace kladr_fixture_detail;
    const QString folder = dbfFolder();
    QDir().mkpath(folder);
    // Besides region 69 there are rows for regions 77 and 04. District names are out of
    // alphabetical order and include one starting with a lowercase letter and one starting with Ё,
    // so any ordering the database applies shows up. Only the city row carries STATUS "2".
    const QList<QStringList> kladr = {
        Row({"Тверская", "обл", "6900000000000", "170000", "", "", "28000000000", "0"}),
        Row({"Москва", "г", "7700000000000", "101000", "", "", "45000000000", "0"}),
        Row({"Алтай", "Респ", "0400000000000", "649000", "", "", "84000000000", "0"}),
        Row({"Калининская", "обл", "6900000000051", "", "", "", "", "0"}),  // outdated, still a region
        Row({"Калининский", "р-н", "6900500000000", "170501", "", "", "28220000000", "0"}),
        Row({"Жарковский", "р-н", "6900700000000", "", "", "", "", "0"}),
        Row({"Ёлкинский", "р-н", "6900800000000", "", "", "", "", "0"}),
        Row({"Еловский", "р-н", "6900900000000", "", "", "", "", "0"}),
        Row({"бологовский", "р-н", "6900400000000", "", "", "", "", "0"}),
        Row({"Бежецкий", "р-н", "6900300000000", "", "", "", "", "0"}),
        Row({"Андреапольский", "р-н", "6900200000000", "", "", "", "", "0"}),
        Row({"Старый", "р-н", "6901000000051", "", "", "", "", "0"}),  // outdated
        Row({"Тверь", "г", "6900000100000", "170000", "", "", "28401000000", "2"}),
        Row({"Городок", "г", "6900500200000", "170502", "", "", "28220500000", "0"}),
        Row({"Химинститут", "п", "6900000100100", "170901", "", "", "28401000001", "0"}),
        Row({"Малая", "д", "6900500000200", "170503", "", "", "28220000002", "0"}),
        Row({"Большая", "д", "6900500000300", "170504", "", "", "28220000003", "0"}),
        Row({"Озерный", "п", "6900000000400", "171000", "", "", "28000000004", "0"}),
        Row({"Слобода", "д", "6900500200500", "170505", "", "", "28220500005", "0"}),
    };
    // Two rows abbreviate "ДОМ"/"дом", one in each letter case, and one row is outdated. The last
    // two use codes with zeros in the city or locality positions.
    const QList<QStringList> street = {
        Row({"Советская", "ул", "69000001000000100", "170100", "", "", "28401000100"}),
        Row({"Ленина", "пр-кт", "69000001000000200", "170200", "", "", "28401000200"}),
        Row({"Дом 5", "ДОМ", "69000001000000300", "", "", "", ""}),
        Row({"Хата", "дом", "69000001000000400", "", "", "", ""}),
        Row({"Абрикосовая", "ул", "69000001000000551", "", "", "", ""}),  // outdated
        Row({"Полевая", "ул", "69005000002000100", "170503", "", "", "28220000002"}),
        Row({"Объездная", "дор", "69005000000000100", "", "", "", ""}),
        Row({"Речная", "ул", "69000000000000100", "", "", "", ""}),
    };
    // House lists cover several NAME forms: comma-separated numbers, the Ч(…) and Н(…) range
    // forms, a plain range, a letter suffix and a "влд" prefix.
    const QList<QStringList> doma = {
        Row({"1,3,5,Ч(2-20)", "", "ДОМ", "6900000100000010001", "170011", "", "", "28401000111"}),
        Row({"Н(21-99), 12", "", "ДОМ", "6900000100000010002", "170012", "", "", "28401000112"}),
        Row({"12а,влд7", "", "ДОМ", "6900000100000010003", "170013", "", "", "28401000113"}),
        Row({"1-999", "", "ДОМ", "6900500000200000001", "170021", "", "", "28220000021"}),
    };
    // Only two abbreviations are given. The ДОМ row has a non-numeric KOD_T_ST.
    const QList<QStringList> socr = {
        Row({"1", "обл", "Область", "105"}),
        Row({"6", "ДОМ", "Дом", "???"}),
    };
    // The || chain stops at the first failed write, so the later files are not written.
    if (!WriteCp866Dbf(folder + QStringLiteral("/KLADR.DBF"), kKladrColumns, kladr) ||
        !WriteCp866Dbf(folder + QStringLiteral("/street.dbf"), kStreetColumns, street) ||
        !WriteCp866Dbf(folder + QStringLiteral("/DOMA.DBF"), kDomaColumns, doma) ||
        !WriteCp866Dbf(folder + QStringLiteral("/SOCRBASE.DBF"), kSocrColumns, socr)) {
        result.error = QStringLiteral("cannot write the fixture");
        return;
    }
    // Replaces result completely, including the error text, with the importer's outcome.
    result = ImportKladrDistribution(folder, databasePath());
}
