/*
 * Writes, reads back and merges the table-settings text. The text is made of quoted records, each
 * ended by CRLF: height records start with kLinesRecord and carry a field key and a line count,
 * and width records carry the section, field key, column and percent. TableSettingsText keeps only
 * values that differ from the compiled defaults, and ApplyWidthRecords lays stored widths over the
 * default percents. RewriteWithBackup stores the result after copying the old file to its backup
 * name.
 */
#include "document/table_settings.h"

#include <cmath>

#include "app/utilities/quoted_text.h"
#include "document/document_model.h"
#include "document/text_file.h"
#include "document/texts.h"

QString TableSettingsFileName(int schemaVersion)
{
    // Schema versions below 3 get the ".txt" name, while versions 3 and 5 share the "_03.txt" one,
    // so their widths are remembered together.
    return QStringLiteral("ini") + DocTexts::kDocExtension
           + (schemaVersion < 3 ? QStringLiteral(".txt") : QStringLiteral("_03.txt"));
}

void ApplyWidthRecords(const QString& text, const DocumentLayout& layout, std::vector<int>& percents)
{
    const auto& columns = layout.columns();
    for (const QString& line : SplitTextLines(text)) {
        const QStringList f = SplitQuotedFields(line);
        if (f.size() < 4 || f[0] == DocTexts::kLinesRecord)
            continue;
        bool ok = false;
        const int percent = f[3].trimmed().toInt(&ok);
        if (!ok || percent < 0 || percent > 100)
            continue;
        const int first = layout.firstColumnRow(f[1]);
        // The scan starts at the table's first column row and stops when the table key changes;
        // with no first row it starts at 0. The first column with that name wins.
        for (int c = std::max(first, 0); c < int(columns.size()) && columns[c].table == f[1]; ++c) {
            if (columns[c].column != f[2])
                continue;
            if (c < int(percents.size()) && percents[c] != -1)
                percents[c] = percent;
            break;
        }
    }
}

int WidthPercent(double columnWidth, double gridWidth)
{
    if (gridWidth <= 0)
        return 0;
    // With the default rounding mode this rounds to nearest, ties to even: 150 of 600 gives 25,
    // and 24.5 gives 24.
    return int(std::nearbyint(columnWidth * 100.0 / gridWidth));
}

bool WidthRecordWanted(int percent, int defaultPercent)
{
    // With a default of 30, a measured 34 is remembered, but 33 and 27 are not.
    return defaultPercent != -1 && std::abs(percent - defaultPercent) > 3 && percent < 100;
}

QString TableSettingsText(const DocumentLayout& layout, const std::vector<int>& lines,
                          const std::vector<int>& defaultLines, const std::vector<int>& defaultPercents,
                          const std::vector<MeasuredTable>& tables)
{
    const auto& fields = layout.fields();
    const auto& columns = layout.columns();
    QString text;
    // Writes one height record for each field index present in all three vectors whose line count
    // differs from its default.
    for (int i = 0; i < int(fields.size()) && i < int(lines.size()) && i < int(defaultLines.size()); ++i)
        if (lines[i] != defaultLines[i])
            text += QuotedRecord({DocTexts::kLinesRecord, fields[i].key, QString::number(lines[i])})
                    + QStringLiteral("\r\n");
    for (const MeasuredTable& table : tables) {
        if (table.fieldRow < 0 || table.fieldRow >= int(fields.size()))
            continue;
        const LayoutField& field = fields[table.fieldRow];
        const int first = layout.firstColumnRow(field.key);
        if (first < 0)
            continue;
        const QString tableKey = columns[first].table;
        // v counts the grid's columns while c walks the layout's column rows, so percents[v]
        // belongs to row first+v.
        for (int c = first, v = 0; c < int(columns.size()) && columns[c].table == tableKey; ++c, ++v) {
            const int def = c < int(defaultPercents.size()) ? defaultPercents[c] : -1;
            if (v < int(table.percents.size()) && WidthRecordWanted(table.percents[v], def))
                text += QuotedRecord({field.section, field.key, columns[c].column, QString::number(table.percents[v])})
                        + QStringLiteral("\r\n");
        }
    }
    return text;
}

QString MergedTableSettingsText(const QString& ownText, const QString& previousText, const DocumentLayout& layout)
{
    QString heights, widths;
    auto take = [&](const QString& line, bool own) {
        const QStringList f = SplitQuotedFields(line);
        if (f.isEmpty())
            return;
        const bool height = f[0] == DocTexts::kLinesRecord;
        // Another window's record names a field or table this one lacks.
        if (!own && layout.fieldRow(f.value(1)) >= 0)
            return;
        (height ? heights : widths) += line + QStringLiteral("\r\n");
    };
    for (const QString& line : SplitTextLines(ownText))
        take(line, true);
    for (const QString& line : SplitTextLines(previousText))
        take(line, false);
    // Own lines are taken first, so within each group the dialog's records come before the older
    // ones that are kept.
    return heights + widths;
}

bool RewriteWithBackup(const QString& path, const QString& text)
{
    // Written after every save: a file that would not change is left alone,
    // and so is its backup.
    if (ReadAnsiFile(path) == text)
        return true;
    // The old file is copied to the backup name before the atomic write replaces it.
    CopyToBackup(path, BackupName(path));
    return WriteAnsiFileAtomically(path, text);
}
