#pragma once
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// One row of KLADR, STREET or DOMA as the address editor reads it.
struct KladrRow {
    QString name;
    QString socr;
    QString code;
    QString index;
    QString okato;  // the classifier's field ocatd
};

// The six parts of the KLADR code of the current address.
struct KladrCodeParts {
    QString region = QStringLiteral("00");
    QString district = QStringLiteral("000");
    QString city = QStringLiteral("000");
    QString locality = QStringLiteral("000");
    QString street = QStringLiteral("0000");
    QString house = QStringLiteral("0000");

    // Region, district, city, locality and house parts: the key that tells
    // whether a level list is still current.
    QString listKey() const;
    // All six parts joined (19 characters).
    QString currentCode() const;
};

// True when the text is exactly `width` ASCII digits. Code parts that reach a
// query must pass this test.
bool IsCodePart(const QString& text, int width);

// Name of the case-insensitive Cyrillic collation registered on every
// connection to a KLADR database (also used by the importer's indexes).
inline constexpr const char* kKladrCollation = "RU_NOCASE";
// Registers that collation on a connection; returns the SQLite result code.
int RegisterKladrCollation(sqlite3* db);
// The collation's comparison (UTF-8 texts): letter case ignored, Cyrillic
// included, "Ё" sorted right after "Е".
int CompareKladrText(const char* a, int aLength, const char* b, int bLength);

// The KLADR database, opened read-only. Every query binds its values; code
// parts are checked as digits of their width, and a query given a malformed
// part fails (returns nothing) without reaching the database. A failed query
// gives std::nullopt; lists are ordered by name with the collation above.
class KladrDatabase {
public:
    // Opens an existing database file; nullptr when it is missing or is not
    // a KLADR database (the reason in *error).
    static std::unique_ptr<KladrDatabase> open(const QString& path, QString* error = nullptr);
    ~KladrDatabase();
    KladrDatabase(const KladrDatabase&) = delete;
    KladrDatabase& operator=(const KladrDatabase&) = delete;

    using Rows = std::optional<QList<KladrRow>>;

    // Regions: KLADR rows whose district, city and locality parts are all
    // zeros (any actuality).
    Rows regions();
    // Current districts of a region.
    Rows districts(const QString& region);
    // Current cities directly in the region (no district).
    Rows citiesOfRegion(const QString& region);
    // Current cities of a district.
    Rows citiesOfDistrict(const QString& region, const QString& district);
    // Current localities with exactly these region, district and city parts
    // ("000" for none).
    Rows localities(const QString& region, const QString& district, const QString& city);
    // Current streets with exactly these parts; rows typed "ДОМ" (any letter
    // case) are never streets.
    Rows streets(const QString& region, const QString& district, const QString& city, const QString& locality);

    // The current KLADR row whose region, district, city and locality parts
    // are those given (first in source order).
    Rows objectRows(const KladrCodeParts& parts);
    // Current STREET rows of the street part of `parts` (not "ДОМ").
    Rows streetRows(const KladrCodeParts& parts);
    // DOMA rows of the street (or, with street "0000", of the locality) in
    // their source order.
    Rows houseRows(const KladrCodeParts& parts);

    // KLADR rows with this OKATO code, ordered by code.
    Rows kladrByOkato(const QString& okato);
    // The KLADR row with exactly this code.
    std::optional<KladrRow> kladrByCode(const QString& code);

private:
    explicit KladrDatabase(sqlite3* db);
    sqlite3_stmt* prepare(int slot);
    Rows run(sqlite3_stmt* stmt, const QList<QString>& values);

    sqlite3* m_db = nullptr;
    static constexpr int kStatementCount = 12;
    sqlite3_stmt* m_statements[kStatementCount] = {};
};
