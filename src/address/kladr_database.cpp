/*
 * Gives read-only, parameterized access to a KLADR SQLite database built by the importer, and
 * supplies the RU_NOCASE collation both sides use. open checks the file, opens it read-only,
 * registers the collation and compiles three statements at once. Other statements are compiled by
 * prepare on first use and cached per slot for the object's life. Each public query checks its
 * code parts with IsCodePart; run then rebinds the cached statement, steps it to the end and
 * copies five text columns per row into KladrRow. The destructor finalizes the cached statements
 * before closing the connection.
 */
#include "address/kladr_database.h"

#include "address/texts.h"
#include "platform/utf8.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

// Example: the defaults give "00"+"000"+"000"+"000"+"0000", 15 characters. The street part is left
// out, so moving to another street of the same locality keeps the same key.
QString KladrCodeParts::listKey() const
{
    return region + district + city + locality + house;
}

QString KladrCodeParts::currentCode() const
{
    return region + district + city + locality + street + house;
}

bool IsCodePart(const QString& text, int width)
{
    // The width test comes first, so "077" fails for width 2 before any digit is looked at. The
    // digit test compares UTF-16 units with ASCII '0'..'9', so digits of other scripts fail too.
    if (text.size() != width)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

namespace {

// Next code point of a UTF-8 text; a malformed sequence sorts as U+FFFD.
char32_t NextCodePoint(const unsigned char*& p, const unsigned char* end)
{
    // s is handed to DecodeUtf8 and then written back into p, so the position the decoder leaves
    // is where the next call starts.
    auto s = reinterpret_cast<const char*>(p);
    const char32_t cp = DecodeUtf8(s, reinterpret_cast<const char*>(end));
    p = reinterpret_cast<const unsigned char*>(s);
    return cp == kInvalidUtf8 ? 0xFFFD : cp;
}

// Sort weight of a code point: its upper-case form, doubled so that "Ё" can
// sit between "Е" and "Ж".
uint32_t SortWeight(char32_t cp)
{
    // The ASCII lower-case test must come before the cp < 0x80 test. Example: 'e' (0x65) and 'E'
    // (0x45) both weigh 0x45*2, and 'а' (0x0430) maps to 0x0410, the weight of 'А'. 'Ё' and 'ё'
    // weigh 0x0415*2+1, one above 'Е' and one below 'Ж' at 0x0416*2.
    if (cp >= U'a' && cp <= U'z')
        return (cp - 32) * 2;
    if (cp < 0x80)
        return cp * 2;
    if (cp >= 0x0430 && cp <= 0x044F)  // а..я
        return (cp - 0x20) * 2;
    if (cp >= 0x0410 && cp <= 0x042F)  // А..Я
        return cp * 2;
    if (cp == 0x0401 || cp == 0x0451)  // Ё ё
        return 0x0415 * 2 + 1;
    return QChar::toUpper(static_cast<char32_t>(cp)) * 2;
}

// SQLite adapter. The user-data pointer is unused, and the lengths are byte counts of UTF-8 text,
// as registered with SQLITE_UTF8.
int CollationCallback(void*, int aLength, const void* a, int bLength, const void* b)
{
    return CompareKladrText(static_cast<const char*>(a), aLength, static_cast<const char*>(b), bLength);
}

QString ColumnText(sqlite3_stmt* stmt, int column)
{
    // The text is fetched before its byte count, the order SQLite expects. A NULL column gives a
    // null QString instead of reading from a null pointer.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text)
        return QString();
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
}

// Slots of the statement cache in m_statements; each value selects one SQL text in prepare.
enum Statement {
    kRegions,
    kDistricts,
    kCitiesOfRegion,
    kCitiesOfDistrict,
    kLocalities,
    kStreets,
    kObject,
    kStreetRows,
    kHouseRows,
    kByOkato,
    kByCode,
};

// Five columns, in the order run copies them into KladrRow: name, socr, code, index, okato.
// "Index" is quoted because INDEX is an SQL keyword.
constexpr const char* kKladrColumns = "SELECT Name, socr, Code, \"Index\", ocatd FROM ";

}  // namespace

int CompareKladrText(const char* a, int aLength, const char* b, int bLength)
{
    auto pa = reinterpret_cast<const unsigned char*>(a);
    auto pb = reinterpret_cast<const unsigned char*>(b);
    const auto endA = pa + aLength;
    const auto endB = pb + bLength;
    // Compares code point by code point, not byte by byte, so a two-byte Cyrillic letter weighs
    // correctly against a one-byte ASCII letter. Example: "ежик" against "Ёлка": 'е' weighs
    // 0x0415*2 and 'Ё' weighs 0x0415*2+1, so the result is -1.
    while (pa < endA && pb < endB) {
        const uint32_t wa = SortWeight(NextCodePoint(pa, endA));
        const uint32_t wb = SortWeight(NextCodePoint(pb, endB));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    // When the texts are equal up to the shorter one, the longer sorts after, e.g. "АБ" before
    // "АБВ".
    if (pa < endA)
        return 1;
    if (pb < endB)
        return -1;
    return 0;
}

int RegisterKladrCollation(sqlite3* db)
{
    return sqlite3_create_collation(db, kKladrCollation, SQLITE_UTF8, nullptr, &CollationCallback);
}

std::unique_ptr<KladrDatabase> KladrDatabase::open(const QString& path, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return nullptr;
    };
    // Checked first so that a missing path or a folder is reported as "file not found" instead of
    // with SQLite's message.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return fail(QStringLiteral("file not found: ") + path);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may return a handle even when opening fails; its message is read from it before
        // it is closed, and sqlite3_close accepts a null handle.
        const QString reason = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return fail(reason);
    }
    // Must come before the prepares: any statement that orders or compares with COLLATE RU_NOCASE
    // fails to compile on a connection without it.
    RegisterKladrCollation(db);
    std::unique_ptr<KladrDatabase> result(new KladrDatabase(db));
    // A file that is not a KLADR database fails here, not at the first query.
    if (!result->prepare(kRegions) || !result->prepare(kStreets) ||
        !result->prepare(kHouseRows))
        return fail(QString::fromUtf8(sqlite3_errmsg(db)));
    return result;
}

KladrDatabase::KladrDatabase(sqlite3* db) : m_db(db) {}

KladrDatabase::~KladrDatabase()
{
    // Every statement is finalized before the connection is closed, since sqlite3_close refuses a
    // connection that still has statements. Empty slots are null, which sqlite3_finalize ignores.
    for (sqlite3_stmt* s : m_statements)
        sqlite3_finalize(s);
    sqlite3_close(m_db);
}

sqlite3_stmt* KladrDatabase::prepare(int slot)
{
    if (slot < 0 || slot >= kStatementCount)
        return nullptr;
    // A slot is compiled once and reused. A failed compile stores nothing, so the next call tries
    // again.
    if (m_statements[slot])
        return m_statements[slot];
    const QByteArray columns(kKladrColumns);
    const QByteArray order = QByteArray(" ORDER BY Name COLLATE ") + kKladrCollation;
    QByteArray sql;
    switch (slot) {
    case kRegions:
        // The only list without c_actual = '00', so regions of every actuality are returned.
        sql = columns + "KLADR WHERE c_district = '000' AND c_city = '000' AND c_locality = '000'" + order;
        break;
    case kDistricts:
        sql = columns +
              "KLADR WHERE c_region = ?1 AND c_district <> '000' AND c_city = '000' AND c_locality = '000' "
              "AND c_actual = '00'" +
              order;
        break;
    case kCitiesOfRegion:
        sql = columns +
              "KLADR WHERE c_region = ?1 AND c_district = '000' AND c_city <> '000' AND c_locality = '000' "
              "AND c_actual = '00'" +
              order;
        break;
    case kCitiesOfDistrict:
        sql = columns +
              "KLADR WHERE c_region = ?1 AND c_district = ?2 AND c_city <> '000' AND c_locality = '000' "
              "AND c_actual = '00'" +
              order;
        break;
    case kLocalities:
        sql = columns +
              "KLADR WHERE c_region = ?1 AND c_district = ?2 AND c_city = ?3 AND c_locality <> '000' "
              "AND c_actual = '00'" +
              order;
        break;
    case kStreets:
        sql = columns +
              "STREET WHERE c_region = ?1 AND c_district = ?2 AND c_city = ?3 AND c_locality = ?4 "
              "AND c_actual = '00' AND socr <> ?5 COLLATE " + kKladrCollation + order;
        break;
    case kObject:
        sql = columns +
              "KLADR WHERE c_region = ?1 AND c_district = ?2 AND c_city = ?3 AND c_locality = ?4 "
              "AND c_actual = '00' ORDER BY rowid LIMIT 1";
        break;
    case kStreetRows:
        sql = columns +
              "STREET WHERE c_region = ?1 AND c_district = ?2 AND c_city = ?3 AND c_locality = ?4 "
              "AND c_street = ?5 AND c_actual = '00' AND socr <> ?6 COLLATE " + kKladrCollation +
              " ORDER BY rowid";
        break;
    case kHouseRows:
        // socr is replaced by an empty literal, so run still reads five columns and house rows
        // carry no type.
        sql = "SELECT Name, '', Code, \"Index\", ocatd FROM DOMA WHERE c_region = ?1 AND c_district = ?2 "
              "AND c_city = ?3 AND c_locality = ?4 AND c_street = ?5 ORDER BY rowid";
        break;
    case kByOkato:
        sql = columns + "KLADR WHERE ocatd = ?1 ORDER BY Code";
        break;
    case kByCode:
        sql = columns + "KLADR WHERE Code = ?1 ORDER BY rowid LIMIT 1";
        break;
    default:
        return nullptr;
    }
    sqlite3_stmt* stmt = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused.
    if (sqlite3_prepare_v3(m_db, sql.constData(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    m_statements[slot] = stmt;
    return stmt;
}

KladrDatabase::Rows KladrDatabase::run(sqlite3_stmt* stmt, const QList<QString>& values)
{
    if (!stmt)
        return std::nullopt;
    // Reset and cleared first, so a statement left part way or holding the previous call's values
    // starts clean. A parameter given no value then binds NULL.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Values bind to ?1, ?2, ... in list order. SQLITE_TRANSIENT makes SQLite copy the text,
        // since utf8 is destroyed at the end of each pass.
        const QByteArray utf8 = values[i].toUtf8();
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT);
    }
    QList<KladrRow> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        rows.append({ColumnText(stmt, 0), ColumnText(stmt, 1), ColumnText(stmt, 2), ColumnText(stmt, 3),
                     ColumnText(stmt, 4)});
    // Reset again so the cached statement stops reading the database between calls.
    sqlite3_reset(stmt);
    // An error part way drops any rows already read. A query matching nothing gives an empty list,
    // not std::nullopt.
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return rows;
}

KladrDatabase::Rows KladrDatabase::regions()
{
    return run(prepare(kRegions), {});
}

KladrDatabase::Rows KladrDatabase::districts(const QString& region)
{
    // A malformed part, e.g. "7" or "7a" for a region, returns std::nullopt before the database is
    // touched.
    if (!IsCodePart(region, 2))
        return std::nullopt;
    return run(prepare(kDistricts), {region});
}

KladrDatabase::Rows KladrDatabase::citiesOfRegion(const QString& region)
{
    if (!IsCodePart(region, 2))
        return std::nullopt;
    return run(prepare(kCitiesOfRegion), {region});
}

KladrDatabase::Rows KladrDatabase::citiesOfDistrict(const QString& region, const QString& district)
{
    if (!IsCodePart(region, 2) || !IsCodePart(district, 3))
        return std::nullopt;
    return run(prepare(kCitiesOfDistrict), {region, district});
}

KladrDatabase::Rows KladrDatabase::localities(const QString& region, const QString& district, const QString& city)
{
    if (!IsCodePart(region, 2) || !IsCodePart(district, 3) || !IsCodePart(city, 3))
        return std::nullopt;
    return run(prepare(kLocalities), {region, district, city});
}

KladrDatabase::Rows KladrDatabase::streets(const QString& region, const QString& district, const QString& city,
                                           const QString& locality)
{
    if (!IsCodePart(region, 2) || !IsCodePart(district, 3) || !IsCodePart(city, 3) || !IsCodePart(locality, 3))
        return std::nullopt;
    // The house type is bound as the fifth value so house rows stay out of the street list.
    return run(prepare(kStreets), {region, district, city, locality, AddressTexts::kHouseSocr});
}

namespace {
bool ValidUpToLocality(const KladrCodeParts& p)
{
    return IsCodePart(p.region, 2) && IsCodePart(p.district, 3) && IsCodePart(p.city, 3) &&
           IsCodePart(p.locality, 3);
}
}  // namespace

KladrDatabase::Rows KladrDatabase::objectRows(const KladrCodeParts& p)
{
    if (!ValidUpToLocality(p))
        return std::nullopt;
    // The street and house parts of p are not used here.
    return run(prepare(kObject), {p.region, p.district, p.city, p.locality});
}

KladrDatabase::Rows KladrDatabase::streetRows(const KladrCodeParts& p)
{
    if (!ValidUpToLocality(p) || !IsCodePart(p.street, 4))
        return std::nullopt;
    return run(prepare(kStreetRows), {p.region, p.district, p.city, p.locality, p.street, AddressTexts::kHouseSocr});
}

KladrDatabase::Rows KladrDatabase::houseRows(const KladrCodeParts& p)
{
    if (!ValidUpToLocality(p) || !IsCodePart(p.street, 4))
        return std::nullopt;
    // Street "0000" passes the check and selects the locality's own houses.
    return run(prepare(kHouseRows), {p.region, p.district, p.city, p.locality, p.street});
}

KladrDatabase::Rows KladrDatabase::kladrByOkato(const QString& okato)
{
    // The OKATO text is bound as given, with no digit check; text that is no code matches no row.
    return run(prepare(kByOkato), {okato});
}

std::optional<KladrRow> KladrDatabase::kladrByCode(const QString& code)
{
    const Rows rows = run(prepare(kByCode), {code});
    // A failed query and a missing row both give std::nullopt.
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}
