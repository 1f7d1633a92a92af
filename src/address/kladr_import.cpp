/*
 * Converts a folder of KLADR dBASE tables into the SQLite file that KladrDatabase reads.
 * ImportKladrDistribution first finds every file named in TableSpecs, case-insensitively. It then
 * builds a ".part" file in one transaction, calling ImportTable for each table in spec order, and
 * renames the file into place only when all succeed. ImportTable checks each header against its
 * file size, creates the target table, copies every undeleted record as UTF-8 text plus code parts
 * cut from Code, and builds the indexes afterwards. The same code page 866 table also drives the
 * reverse direction, ToCp866 and WriteCp866Dbf.
 */
#include "address/kladr_import.h"

#include "address/kladr_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <shapefil.h>
#include <sqlite3.h>

#include <array>
#include <memory>

namespace {

// Unicode code points of bytes 0x80..0xFF in code page 866.
constexpr char16_t kCp866High[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429,
    0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436,
    0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407,
    0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// UTF-8 forms of the 128 upper bytes, built once.
const std::array<std::string, 128>& Cp866Utf8Table()
{
    // Each upper byte's UTF-8 form is computed once, on first use, through a function-local
    // static, so converting a character only appends a ready string.
    static const std::array<std::string, 128> table = [] {
        std::array<std::string, 128> t;
        for (int i = 0; i < 128; ++i)
            t[static_cast<size_t>(i)] = QString(QChar(kCp866High[i])).toUtf8().toStdString();
        return t;
    }();
    return table;
}

// Lets DbfHandle close the table on every return path.
struct DbfCloser {
    void operator()(DBFInfo* h) const { DBFClose(h); }
};
using DbfHandle = std::unique_ptr<DBFInfo, DbfCloser>;

// The file of the folder whose name equals `name` without regard to case.
QString FindFile(const QString& folder, const QString& name)
{
    // Scans the entries because the files may be named in any case, e.g. "kladr.dbf". A missing
    // folder lists nothing and gives an empty path.
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(e);
    return QString();
}

// How one source column fills the target table, and the code parts cut from
// the code: (first character counted from 0, length, or -1 for "to the end").
struct CodeCut {
    // Example: {"c_street", 11, 4} takes characters 11..14 of Code, and {"c_actual", 15, -1} takes
    // everything from character 15 on.
    const char* column;
    int from;
    int length;
};

// Column names serve both as dBASE field names and as SQLite columns. A field missing from the
// file still gets its column, filled with empty text, and cuts are filled only when Code is among
// the columns.
struct TableSpec {
    const char* table;
    const char* file;
    bool required;
    std::vector<const char*> columns;  // source and target column names
    std::vector<CodeCut> cuts;         // extra columns cut from Code
    const char* indexes;               // CREATE INDEX statements, run after the rows
};

const std::vector<TableSpec>& TableSpecs()
{
    // This order is the order of import and of the counts array in ImportKladrDistribution. The
    // indexes name RU_NOCASE, so the collation must be registered on the importing connection
    // before they are created. KLADR_parts matches the list queries' equal columns plus their
    // ORDER BY Name COLLATE RU_NOCASE.
    static const std::vector<TableSpec> specs = {
        {"KLADR",
         "KLADR.DBF",
         true,
         {"Name", "socr", "Code", "Index", "GNINMB", "UNO", "ocatd", "STATUS"},
         {{"c_region", 0, 2}, {"c_district", 2, 3}, {"c_city", 5, 3}, {"c_locality", 8, 3}, {"c_actual", 11, -1}},
         "CREATE INDEX KLADR_parts ON KLADR (c_region, c_district, c_city, c_locality, c_actual, "
         "Name COLLATE RU_NOCASE);"
         "CREATE INDEX KLADR_districts ON KLADR (c_region, c_city, c_locality, c_actual, c_district);"
         "CREATE INDEX KLADR_upper ON KLADR (c_locality, c_city, c_district);"
         "CREATE INDEX KLADR_ocatd ON KLADR (ocatd, Code);"
         "CREATE INDEX KLADR_code ON KLADR (Code);"},
        {"STREET",
         "STREET.DBF",
         true,
         {"Name", "socr", "Code", "Index", "GNINMB", "UNO", "ocatd"},
         {{"c_region", 0, 2},
          {"c_district", 2, 3},
          {"c_city", 5, 3},
          {"c_locality", 8, 3},
          {"c_street", 11, 4},
          {"c_actual", 15, -1}},
         // Covering: a street list is read from the index alone, in name order.
         "CREATE INDEX STREET_parts ON STREET (c_region, c_district, c_city, c_locality, c_actual, "
         "Name COLLATE RU_NOCASE, socr, Code, \"Index\", ocatd);"
         "CREATE INDEX STREET_street ON STREET (c_region, c_district, c_city, c_locality, c_street);"},
        {"DOMA",
         "DOMA.DBF",
         true,
         {"Name", "KORP", "socr", "Code", "Index", "GNINMB", "UNO", "ocatd"},
         {{"c_region", 0, 2},
          {"c_district", 2, 3},
          {"c_city", 5, 3},
          {"c_locality", 8, 3},
          {"c_street", 11, 4},
          {"c_house", 15, 4}},
         "CREATE INDEX DOMA_parts ON DOMA (c_region, c_district, c_city, c_locality, c_street);"},
        {"SOCRBASE", "SOCRBASE.DBF", false, {"LEVEL", "SCNAME", "SOCRNAME", "KOD_T_ST"}, {}, ""},
    };
    return specs;
}

// Owns the connection and closes it when its scope ends. exec passes SQLite's message, or a fixed
// text when there is none, through error, which must not be null.
class Sqlite {
public:
    explicit Sqlite(sqlite3* db) : m_db(db) {}
    ~Sqlite() { sqlite3_close(m_db); }
    sqlite3* get() const { return m_db; }
    bool exec(const QByteArray& sql, QString* error)
    {
        char* message = nullptr;
        if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, &message) == SQLITE_OK)
            return true;
        *error = QString::fromUtf8(message ? message : "SQLite error");
        sqlite3_free(message);
        return false;
    }

private:
    sqlite3* m_db;
};

QByteArray Quoted(const char* name)
{
    // Column names are double-quoted because "Index" is an SQL keyword.
    return QByteArray("\"") + name + "\"";
}

// What the table's header promises, held against the file before a record
// is read: a truncated or damaged table is refused, instead of being read as
// millions of empty rows or read past its records.
QString DamagedTableReason(const DBFInfo& dbf, qint64 fileSize)
{
    // Example: a 65-byte header and 1000 records of 100 bytes need 65 + 1000*100 = 100065 bytes,
    // so a file of 50000 bytes is refused. The product is taken in qint64 so large counts do not
    // overflow int.
    if (dbf.nRecords < 0 || dbf.nRecordLength <= 0 || dbf.nHeaderLength < 32)
        return QStringLiteral("its header is damaged");
    for (int f = 0; f < dbf.nFields; ++f)
        if (dbf.panFieldOffset[f] < 0 || dbf.panFieldSize[f] < 0
            || dbf.panFieldOffset[f] + dbf.panFieldSize[f] > dbf.nRecordLength)
            return QStringLiteral("field %1 lies outside its records").arg(f + 1);
    const qint64 needed = qint64(dbf.nHeaderLength) + qint64(dbf.nRecords) * dbf.nRecordLength;
    if (needed > fileSize)
        return QStringLiteral("its header lists %1 records of %2 bytes, the file holds %3 bytes")
            .arg(dbf.nRecords)
            .arg(dbf.nRecordLength)
            .arg(fileSize);
    return {};
}

bool ImportTable(Sqlite& db, const TableSpec& layout, const QString& path, qint64& rowCount,
                 const KladrImportProgress& progress, QString* error)
{
    const QString table = QString::fromLatin1(layout.table);
    DbfHandle dbf(DBFOpen(QFile::encodeName(path).constData(), "rb"));
    if (!dbf) {
        *error = QStringLiteral("cannot read ") + path;
        return false;
    }
    if (const QString reason = DamagedTableReason(*dbf, QFileInfo(path).size()); !reason.isEmpty()) {
        *error = QStringLiteral("damaged table ") + path + QStringLiteral(": ") + reason;
        return false;
    }
    QByteArray create = QByteArray("CREATE TABLE ") + layout.table + " (";
    QByteArray insert = QByteArray("INSERT INTO ") + layout.table + " VALUES (";
    // sourceIndex[c] is the dBASE field of column c, or -1 when the file lacks it. codeColumn
    // records where Code sits so its value can be cut later.
    std::vector<int> sourceIndex;
    int codeColumn = -1;
    int param = 0;
    for (const char* column : layout.columns) {
        create += (param ? ", " : "") + Quoted(column) + " TEXT";
        insert += (param ? ", ?" : "?");
        sourceIndex.push_back(DBFGetFieldIndex(dbf.get(), column));
        if (qstrcmp(column, "Code") == 0)
            codeColumn = param;
        ++param;
    }
    // Cut columns follow the source columns, so their parameters are numbered from
    // columns.size()+1.
    for (const CodeCut& cut : layout.cuts) {
        create += QByteArray(", ") + cut.column + " TEXT";
        insert += ", ?";
    }
    create += ");";
    insert += ");";
    if (!db.exec(create, error))
        return false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), insert.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(db.get()));
        return false;
    }
    // The count is clamped so a negative value skips the loop.
    const int records = std::max(0, DBFGetRecordCount(dbf.get()));
    // These buffers outlive each step, so their text is bound with SQLITE_STATIC and not copied.
    std::vector<std::string> values(layout.columns.size());
    for (int r = 0; r < records; ++r) {
        // Deleted records are skipped but still advance r, so progress counts records read while
        // rowCount counts rows inserted.
        if (DBFIsRecordDeleted(dbf.get(), r))
            continue;
        for (size_t c = 0; c < values.size(); ++c) {
            values[c].clear();
            // A missing field or a NULL attribute is stored as empty text. Cp866ToUtf8 appends,
            // which is why the buffer is cleared first.
            if (sourceIndex[c] >= 0 && !DBFIsAttributeNULL(dbf.get(), r, sourceIndex[c]))
                Cp866ToUtf8(DBFReadStringAttribute(dbf.get(), r, sourceIndex[c]), values[c]);
            sqlite3_bind_text(stmt, static_cast<int>(c + 1), values[c].data(), static_cast<int>(values[c].size()),
                              SQLITE_STATIC);
        }
        // Example: the Code "7700000000000" gives c_region "77", c_district "000", c_city "000",
        // c_locality "000" and c_actual "00". A code shorter than a cut's start gives empty text,
        // and substr shortens a cut that runs past the end.
        const std::string code = codeColumn >= 0 ? values[static_cast<size_t>(codeColumn)] : std::string();
        int p = static_cast<int>(values.size()) + 1;
        for (const CodeCut& cut : layout.cuts) {
            const size_t from = static_cast<size_t>(cut.from);
            const std::string part = from < code.size()
                                         ? code.substr(from, cut.length < 0 ? std::string::npos : size_t(cut.length))
                                         : std::string();
            // part is local to this pass, so SQLite must copy it.
            sqlite3_bind_text(stmt, p++, part.data(), static_cast<int>(part.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            *error = QString::fromUtf8(sqlite3_errmsg(db.get()));
            sqlite3_finalize(stmt);
            return false;
        }
        sqlite3_reset(stmt);
        ++rowCount;
        // Progress is reported every 100000 records, then once with records of records after the
        // loop.
        if (progress && (r + 1) % 100000 == 0)
            progress(table, r + 1, records);
    }
    sqlite3_finalize(stmt);
    if (progress)
        progress(table, records, records);
    // Indexes are built after the rows, once over the loaded table. SOCRBASE's empty text runs no
    // statement.
    return db.exec(layout.indexes, error);
}

}  // namespace

void Cp866ToUtf8(const char* text, std::string& out)
{
    // Appends to out without clearing it. A null text adds nothing, reading stops at the first NUL
    // byte, and bytes below 0x80 are copied unchanged.
    if (!text)
        return;
    const auto& table = Cp866Utf8Table();
    for (auto p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p < 0x80)
            out.push_back(static_cast<char>(*p));
        else
            out += table[*p - 0x80];
    }
}

QByteArray ToCp866(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // Each UTF-16 unit is handled alone. ASCII passes through; other units are searched linearly
    // in the 128-entry table, and a unit it lacks, including each half of a surrogate pair,
    // becomes '?'.
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            out.append(static_cast<char>(u));
            continue;
        }
        char byte = '?';
        for (int i = 0; i < 128; ++i)
            if (kCp866High[i] == u) {
                byte = static_cast<char>(0x80 + i);
                break;
            }
        out.append(byte);
    }
    return out;
}

bool WriteCp866Dbf(const QString& path, const QList<DbfColumn>& columns, const QList<QStringList>& rows)
{
    DbfHandle dbf(DBFCreateEx(QFile::encodeName(path).constData(), "LDID/38"));
    if (!dbf)
        return false;
    // Field names are taken as Latin-1, and a field that cannot be added stops the write with
    // false.
    for (const DbfColumn& c : columns)
        if (DBFAddField(dbf.get(), c.name.toLatin1().constData(), FTString, c.width, 0) < 0)
            return false;
    // Cells past the last column are ignored, and a short row leaves its remaining cells
    // unwritten. The first failed write returns false, and the handle closes the file on every
    // return.
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < columns.size() && c < rows[r].size(); ++c)
            if (!DBFWriteStringAttribute(dbf.get(), static_cast<int>(r), static_cast<int>(c),
                                         ToCp866(rows[r][c]).constData()))
                return false;
    return true;
}

KladrImportResult ImportKladrDistribution(const QString& folder, const QString& outputFile,
                                          const KladrImportProgress& progress)
{
    KladrImportResult result;
    QStringList sources;
    // Every file is located before anything is written, so a missing required table leaves
    // outputFile untouched. A missing optional table adds an empty path, which keeps sources
    // aligned with TableSpecs.
    for (const TableSpec& layout : TableSpecs()) {
        const QString path = FindFile(folder, QString::fromLatin1(layout.file));
        if (path.isEmpty() && layout.required) {
            result.error = QStringLiteral("missing ") + QString::fromLatin1(layout.file) + QStringLiteral(" in ") + folder;
            return result;
        }
        sources.append(path);
    }
    const QString partFile = outputFile + QStringLiteral(".part");
    // Any existing ".part" file is removed first, so the tables are created in an empty database.
    QFile::remove(partFile);
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(partFile).constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        // On failure SQLite may still return a handle; its message is read before it is closed.
        result.error = QString::fromUtf8(raw ? sqlite3_errmsg(raw) : "cannot create the database");
        sqlite3_close(raw);
        return result;
    }
    {
        // The inner scope closes the connection through Sqlite before the file is removed or
        // renamed.
        Sqlite db(raw);
        RegisterKladrCollation(raw);
        // The file is written once from scratch: no journal is needed, and a
        // failed import leaves only the ".part" file, which is removed.
        bool ok = db.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -262144;"
                          "BEGIN;",
                          &result.error);
        // Indexed like TableSpecs: KLADR, STREET, DOMA, SOCRBASE.
        qint64* counts[] = {&result.kladrRows, &result.streetRows, &result.domaRows, &result.socrRows};
        // Stops at the first failing table; a skipped optional table leaves its count unchanged.
        for (size_t i = 0; ok && i < TableSpecs().size(); ++i) {
            if (sources[static_cast<qsizetype>(i)].isEmpty())
                continue;
            ok = ImportTable(db, TableSpecs()[i], sources[static_cast<qsizetype>(i)], *counts[i], progress,
                             &result.error);
        }
        // No ANALYZE: without statistics the planner takes the index with the
        // most equal columns, which is the right one for every query here.
        ok = ok && db.exec("COMMIT;", &result.error);
        if (!ok) {
            // The rollback's own result is ignored, because the ".part" file is removed next
            // anyway.
            sqlite3_exec(raw, "ROLLBACK;", nullptr, nullptr, nullptr);
        } else {
            result.ok = true;
        }
    }
    if (!result.ok) {
        QFile::remove(partFile);
        return result;
    }
    // The old output is deleted first because QFile::rename does not overwrite an existing file.
    QFile::remove(outputFile);
    if (!QFile::rename(partFile, outputFile)) {
        result.ok = false;
        result.error = QStringLiteral("cannot write ") + outputFile;
        QFile::remove(partFile);
    }
    return result;
}
