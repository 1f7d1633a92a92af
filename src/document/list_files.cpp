/*
 * Reads and writes the two list files, each a header record holding the document-type marker
 * followed by CR LF lines of quoted keys and a quoted value. ParseList checks the header and cuts
 * every further line by comma positions. FieldListsText and ColumnListsText rebuild a whole file
 * from what the editor holds, with WithKeptFieldLists first merging in what a save must carry over
 * from the old file. AppendListRecords instead grows an existing file in place, skipping lines it
 * already has.
 */
#include "document/list_files.h"

#include <QFile>
#include <QSet>

#include <algorithm>

#include "app/utilities/quoted_text.h"
#include "document/document_model.h"
#include "document/text_file.h"
#include "document/texts.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Cuts `count` keys off the front of a line: each key is what stands between
// the first character and the character before the next comma.
std::optional<ListRecord> CutRecord(const QString& line, int count)
{
    ListRecord record;
    QString rest = line;
    for (int k = 0; k < count; ++k) {
        const qsizetype comma = rest.indexOf(u',');
        // A comma in the first position, or no comma at all, means the line has too few keys; the
        // whole line is then skipped by ParseList.
        if (comma <= 0)
            return std::nullopt;
        // The first character and the one before the comma are dropped unchecked as quotes: for
        // "a","b","v" with count 2, the comma at 3 gives key a and leaves "b","v", then key b
        // leaves "v".
        record.keys.append(rest.mid(1, comma - 2));
        rest = rest.mid(comma + 1);
    }
    // The value needs its two enclosing characters and at least one between them, so an empty
    // quoted value drops the record.
    if (rest.size() < 3)
        return std::nullopt;
    record.value = UnescapeQuotedText(rest.mid(1, rest.size() - 2));
    return record;
}

std::optional<std::vector<ListRecord>> ParseList(const QString& text, int keyCount, bool trim)
{
    const QStringList lines = SplitTextLines(text);
    std::vector<ListRecord> records;
    // An empty text gives no records rather than a failure, so an empty file reads the same as one
    // holding only the header.
    if (lines.isEmpty())
        return records;
    if (!HasListHeader(lines.first()))
        return std::nullopt;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        auto record = CutRecord(lines[i], keyCount);
        if (!record)
            continue;
        // With trimming, a value that trims to nothing is dropped; without it every cut record is
        // kept, empty or not.
        if (trim)
            record->value = record->value.trimmed();
        if (!record->value.isEmpty() || !trim)
            records.push_back(std::move(*record));
    }
    return records;
}

QString ListFileName(const QString& stem, int schemaVersion)
{
    // Versions below 3 end in ".txt", version 3 and above in "03.txt", after the stem and the
    // document extension.
    return stem + DocTexts::kDocExtension + (schemaVersion < 3 ? QStringLiteral(".txt") : QStringLiteral("03.txt"));
}
}  // namespace

QString FieldListsFileName(int schemaVersion) { return ListFileName(QStringLiteral("list"), schemaVersion); }
QString ColumnListsFileName(int schemaVersion) { return ListFileName(QStringLiteral("listt"), schemaVersion); }

QString ListHeaderRecord() { return QuotedRecord({DocTexts::kMarker, QString(), ProgramVersionText()}); }

bool HasListHeader(const QString& firstLine)
{
    return firstLine.startsWith(u'"' + DocTexts::kMarker + u'"');
}

std::optional<std::vector<ListRecord>> ParseFieldLists(const QString& text) { return ParseList(text, 2, false); }
std::optional<std::vector<ListRecord>> ParseColumnLists(const QString& text) { return ParseList(text, 3, true); }

QString FieldListsText(const std::vector<ListFieldValues>& fields)
{
    QString text = ListHeaderRecord() + kCrLf;
    QSet<QString> written;
    // Each value is trimmed; empty and "-" are skipped, and lines already written are skipped too,
    // so a value repeated for one field appears once while the same value under another field
    // still gets its own line.
    auto write = [&](const ListFieldValues& field, const QString& value) {
        const QString trimmed = value.trimmed();
        if (trimmed.isEmpty() || trimmed == u'-')
            return;
        const QString line = QuotedRecord({field.section, field.key, trimmed});
        if (written.contains(line))
            return;
        written.insert(line);
        text += line + kCrLf;
    };
    for (const ListFieldValues& field : fields) {
        // Instance-1 combo items are written before the instance texts, so they keep their order
        // at the top of the file's records for that field.
        for (const QString& item : field.instance1Items)
            write(field, item);
        for (const QString& value : field.instanceTexts)
            write(field, value);
    }
    return text;
}

std::vector<ListFieldValues> WithKeptFieldLists(std::vector<ListFieldValues> fields,
                                                const std::vector<ListRecord>& oldRecords)
{
    // Keys match without regard to letter case; a record with fewer keys is compared against empty
    // strings, since QStringList::value gives "" past the end.
    const auto same = [](const ListFieldValues& field, const ListRecord& record) {
        return field.section.compare(record.keys.value(0), Qt::CaseInsensitive) == 0
               && field.key.compare(record.keys.value(1), Qt::CaseInsensitive) == 0;
    };
    for (const ListRecord& record : oldRecords) {
        auto it = std::find_if(fields.begin(), fields.end(), [&](const ListFieldValues& f) { return same(f, record); });
        // A record of a field not in the list opens a new entry marked not offered, so later
        // records with the same keys join that entry; an offered field ignores the old file's
        // records and keeps only its own items.
        if (it == fields.end()) {
            fields.push_back({record.keys.value(0), record.keys.value(1), {}, {}, false});
            it = fields.end() - 1;
        } else if (it->offered) {
            continue;
        }
        it->instance1Items.append(record.value);
    }
    return fields;
}

// Takes the columns by reference: cell texts not yet among a column's items are appended to those
// items as they are written, so a text repeated in many cells is written once and the caller sees
// the grown item list.
QString ColumnListsText(std::vector<ListColumnValues>& columns)
{
    QString text = ListHeaderRecord() + kCrLf;
    for (ListColumnValues& column : columns) {
        for (const QString& item : column.items)
            text += QuotedRecord({column.section, column.table, column.column, item}) + kCrLf;
        for (const QString& cell : column.cellTexts) {
            const QString value = cell.trimmed();
            if (value.isEmpty() || column.items.contains(value))
                continue;
            column.items.append(value);
            text += QuotedRecord({column.section, column.table, column.column, value}) + kCrLf;
        }
    }
    return text;
}

bool AppendListRecords(const QString& path, const QStringList& records)
{
    QSet<QString> present;
    bool endsOpen = false;
    if (QFile::exists(path)) {
        // The backup is made before the file is read, so it exists even when nothing turns out to
        // need appending.
        CopyToBackup(path, BackupName(path));
        const auto text = ReadAnsiFile(path);
        if (!text)
            return false;
        // When the file does not end in a line break, a CR LF is put before the appended records
        // so the first one does not join the last line.
        endsOpen = !text->isEmpty() && !text->endsWith(u'\n');
        for (const QString& line : SplitTextLines(*text))
            present.insert(line);
    } else if (!WriteAnsiFileAtomically(path, ListHeaderRecord() + kCrLf)) {
        return false;
    }
    QString appended;
    for (const QString& record : records) {
        // Lines already in the file or earlier in this batch are skipped; they are compared as
        // whole line texts.
        if (present.contains(record))
            continue;
        present.insert(record);
        appended += record + kCrLf;
    }
    // Nothing new leaves the file untouched and still counts as success.
    if (appended.isEmpty())
        return true;
    return AppendAnsiFile(path, endsOpen ? kCrLf + appended : appended);
}
