/*
 * Turns the flat table texts of the definition into row structs. SplitDefinitionTable regroups
 * apostrophe-terminated values into equal-length columns, and each Parse function copies row r of
 * column c into the struct member numbered c. LoadDefinitionText supplies such a text from a
 * resource with its line breaks removed.
 */
#include "definition/definition_table.h"

#include "app/utilities/number_helpers.h"

#include <QFile>

QList<QStringList> SplitDefinitionTable(const QString& text, int width)
{
    QList<QStringList> columns;
    if (width < 1)
        return columns;
    // Example: "a'b'c'd'e'" with width 2 splits into a, b, c, d, e and an empty last piece;
    // removing that piece leaves five values, rows is 2, columns are [a, c] and [b, d], and e is
    // dropped.
    QStringList values = text.split(QLatin1Char('\''));
    values.removeLast();  // the piece after the last apostrophe (split always yields at least one piece)
    const qsizetype rows = values.size() / width;
    columns.resize(width);
    for (auto& column : columns)
        column.reserve(rows);
    for (qsizetype r = 0; r < rows; ++r)
        for (int c = 0; c < width; ++c)
            columns[c].append(values[r * width + c]);
    return columns;
}

std::vector<FieldDefinition> ParseFieldTable(const QString& text)
{
    const QList<QStringList> c = SplitDefinitionTable(text, kFieldRowWidth);
    // The row count comes from column 0; the split gives every column the same length, so all
    // columns can be indexed by r.
    std::vector<FieldDefinition> rows(c.isEmpty() ? 0 : size_t(c[0].size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        FieldDefinition& f = rows[r];
        const qsizetype i = qsizetype(r);
        f.SectionKey = c[0][i];
        f.FieldKey = c[1][i];
        f.Caption = c[2][i];
        f.Hint = c[3][i];
        f.Kind = c[4][i];
        f.Lines = c[5][i];
        f.Highlight = c[6][i];
        f.Mode = c[7][i];
        f.XmlPath = c[8][i];
        f.Required = c[9][i];
        f.MaxLength = c[10][i];
        f.Dictionary = c[11][i];
        f.NumberFormat = c[12][i];
        for (int k = 0; k < 6; ++k)
            f.ImportPath[size_t(k)] = c[13 + k][i];
        f.LinesDefault = f.Lines;
        // The "0" prefix gives LeadingNumber a leading digit even when Lines is empty.
        // TableFirstColumn set here is provisional: ComputeTableFirstColumns later rewrites it for
        // every current row.
        const double lines = LeadingNumber(QString(QLatin1Char('0')) + f.Lines);
        f.FieldRowHeight = float(lines);
        f.TableFirstColumn = int(lines);
    }
    return rows;
}

std::vector<ColumnDefinition> ParseColumnTable(const QString& text)
{
    const QList<QStringList> c = SplitDefinitionTable(text, kColumnRowWidth);
    std::vector<ColumnDefinition> rows(c.isEmpty() ? 0 : size_t(c[0].size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        ColumnDefinition& d = rows[r];
        const qsizetype i = qsizetype(r);
        d.SectionKey = c[0][i];
        d.TableKey = c[1][i];
        d.ColumnKey = c[2][i];
        d.Caption = c[3][i];
        d.WidthPercent = c[4][i];
        d.ColumnKind = c[5][i];
        d.NumberFormat = c[6][i];
        d.MaxLength = c[7][i];
        d.Dictionary = c[8][i];
        d.XmlPath = c[9][i];
        d.Required = c[10][i];
        d.DefaultWidthPercent = d.WidthPercent;
    }
    return rows;
}

std::vector<DictionaryEntry> ParseDictionaryTable(const QString& text)
{
    const QList<QStringList> c = SplitDefinitionTable(text, kDictionaryRowWidth);
    std::vector<DictionaryEntry> rows(c.isEmpty() ? 0 : size_t(c[0].size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        const qsizetype i = qsizetype(r);
        rows[r] = DictionaryEntry{c[0][i], c[1][i], c[2][i], c[3][i]};
    }
    return rows;
}

QString LoadDefinitionText(const QString& resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Removing both CR and LF joins the lines without a separator, so a value split across two
    // lines becomes one value; only apostrophes separate values.
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}
