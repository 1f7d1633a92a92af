#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

// Import of the classifier's official distribution (KLADR.DBF, STREET.DBF,
// DOMA.DBF and, when present, SOCRBASE.DBF, all in code page 866) into the
// SQLite database that the address editor reads.

struct KladrImportResult {
    bool ok = false;
    QString error;
    qint64 kladrRows = 0;
    qint64 streetRows = 0;
    qint64 domaRows = 0;
    qint64 socrRows = 0;
};

// Called now and then while a table is read: table name, rows done, rows in all.
using KladrImportProgress = std::function<void(const QString& table, qint64 done, qint64 total)>;

// Reads the DBF files of `folder` (file names in any letter case) and writes
// `outputFile` (replaced only when the import succeeds).
KladrImportResult ImportKladrDistribution(const QString& folder, const QString& outputFile,
                                          const KladrImportProgress& progress = {});

// Code page 866 <-> UTF-8 / QString.
void Cp866ToUtf8(const char* text, std::string& out);
QByteArray ToCp866(const QString& text);

// Writes a DBF table of character fields in code page 866 (the shape of the
// classifier's files). Each row holds one text per column; returns false when
// the file cannot be written.
struct DbfColumn {
    QString name;
    int width;
};
bool WriteCp866Dbf(const QString& path, const QList<DbfColumn>& columns, const QList<QStringList>& rows);
