/*
 * Reads the comma-separated quoted-record document file into DocumentContent and writes it back,
 * with DocumentLayout resolving section, field and column keys. ParseDocument runs a Parser over
 * the lines. Section records set instance counts and added and printed flags, raster records fill
 * raster entries, and every other record is a field value or a grid cell. A value is taken only
 * for an instance already added, and section records are ignored once a value record has been
 * read. The writer puts all section records before the values. WriteDocumentText and
 * FieldsBeyondWindows1251 both walk the values through ForEachSavedValue, so they see the same
 * set.
 */
#include "document/document_model.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include "app/utilities/quoted_text.h"
#include "document/text_file.h"
#include "document/texts.h"
#include "platform/cp1251.h"

namespace {

// A line break inside a field may be stored as this tag, and RestoreLineBreaks turns it into CR
// LF.
const QString kEnter = QStringLiteral("<ENTER>");
const QString kCrLf = QStringLiteral("\r\n");

// This is an instance-major flag index, and instance 0 is in range too. Instance 2 of section 3
// sits at 2 * kMaxSections + 3. Raster entries use the same index.
int FlagIndex(int instance, int section) { return instance * kMaxSections + section; }
bool InRange(int instance, int section)
{
    return instance >= 0 && instance <= kMaxInstances && section >= 0 && section < kMaxSections;
}

// "<ENTER>" back into CR LF. A stray CR or LF of a hand-edited file becomes
// CR LF as well: that is how the writer stores it, so a text reads the same
// before and after a save.
QString RestoreLineBreaks(QString text)
{
    if (text.contains(kEnter))
        text.replace(kEnter, kCrLf);
    return NormalizeLineBreaks(text);
}

// The whole number at the start of a text (blanks skipped, optional sign);
// nothing when the text starts with no digits. Very long numbers saturate so
// that range checks reject them.
std::optional<qint64> LeadingInteger(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only spaces are skipped, and text after the digits is ignored: " 12abc" gives 12, and "-"
    // alone gives nothing.
    while (i < n && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    qint64 value = 0;
    bool any = false;
    for (; i < n && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        any = true;
        // Once the value reaches 10^12, further digits are dropped. The value therefore stays
        // below 10^13 and cannot overflow, and any range check rejects it.
        if (value < 1'000'000'000'000LL)
            value = value * 10 + (text.at(i).unicode() - u'0');
    }
    if (!any)
        return std::nullopt;
    return negative ? -value : value;
}

// A field that must be a whole number and nothing else.
std::optional<qint64> WholeNumber(const QString& text)
{
    bool ok = false;
    // Unlike LeadingInteger, the whole trimmed text must be a number, so "3a" fails here.
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> LocaleNumber(const QString& text)
{
    bool ok = false;
    double value = QLocale::system().toDouble(text.trimmed(), &ok);
    // When the system locale rejects the text, the C locale is tried with commas turned into
    // points, so "2,5" then reads as 2.5.
    if (!ok)
        value = QLocale::c().toDouble(QString(text.trimmed()).replace(u',', u'.'), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

bool HasFolderPart(const QString& path) { return path.contains(u'/') || path.contains(u'\\'); }

class Parser {
public:
    Parser(const DocumentLayout& layout, const ParseOptions& options) : m_layout(layout), m_options(options)
    {
        // Starting from the reset content gives each mandatory section its first instance before
        // any record is read.
        m_result.content = ResetContent(layout);
    }

    ParsedDocument run(const QStringList& lines)
    {
        int sinceTick = 0;
        int ticks = 0;
        for (const QString& line : lines) {
            if (m_options.progressStep > 0 && ++sinceTick > m_options.progressStep) {
                sinceTick = 0;
                if (ticks < 50)
                    ++ticks;
                if (m_options.progress)
                    m_options.progress(ProgressText(ticks));
            }
            const QStringList f = SplitQuotedFields(line);
            // Empty lines and marker records are passed over without being counted as skipped.
            if (f.isEmpty() || IsDocumentMarker(f[0]))
                continue;
            // Any first field other than the two tags is taken as a value record. Its section
            // comes from the field key, not from this field.
            if (f[0] == DocTexts::kSection)
                sectionRecord(f);
            else if (f[0] == DocTexts::kRaster)
                rasterRecord(f);
            else
                valueRecord(f);
        }
        // The result is moved out, so a Parser serves one run. ParseDocument makes a new one each
        // time.
        return std::move(m_result);
    }

private:
    void skip() { ++m_result.skippedRecords; }

    void sectionRecord(const QStringList& f)
    {
        // Controls are built once, at the first value record: an instance
        // added later would have no controls, so later section records are
        // not taken into the document at all.
        if (m_result.sawValueRecord || f.size() < 3)
            return skip();
        const int s = m_layout.sectionIndex(f[1]);
        const auto count = WholeNumber(f[2]);
        if (s < 0 || s >= kMaxSections || !count || *count < 0)
            return skip();
        // A count above kMaxInstances is cut for the loop. The printed flags are still looked for
        // after all the added flags the record holds.
        const int n = int(std::min<qint64>(*count, kMaxInstances));
        const bool several = m_layout.sections()[s].several;
        auto flag = [&](int index, int instance) {
            // Only a section that allows several instances takes flags past the first.
            return index < f.size() && f[index] == QStringLiteral("1") && (several || instance == 1);
        };
        // The record holds the tag, section key and count, then one added flag per instance, then
        // printed flags if more fields follow. "Section",key,"2","1","0","1","1" adds instance 1
        // only and prints both instances if the section allows several.
        const bool printFlags = f.size() - 1 > *count + 2;
        const bool mandatory = m_layout.sections()[s].mandatory;
        DocumentContent& c = m_result.content;
        c.counts[s] = n;
        // Instances beyond the count keep the state of the reset, also when
        // an earlier record of the section added them: they would be neither
        // shown nor saved. A mandatory section always holds its first
        // instance, whatever its flag says.
        for (int i = 1; i <= kMaxInstances; ++i) {
            const bool reset = i == 1 && mandatory;
            c.setAdded(i, s, (i <= n && flag(i + 2, i)) || reset);
            c.setPrinted(i, s, i <= n && printFlags && flag(int(*count) + i + 2, i));
        }
        // The count covers the first instance of a mandatory section, or
        // the writer would drop its values.
        if (c.counts[s] == 0 && c.isAdded(1, s))
            c.counts[s] = 1;
    }

    void rasterRecord(const QStringList& f)
    {
        if (f.size() < 3)
            return skip();
        const int s = m_layout.sectionIndex(f[1]);
        auto instance = WholeNumber(f[2]);
        if (s < 0 || s >= kMaxSections || !instance)
            return skip();
        // Instance 0 stands for the first instance, as in value records. Raster records are taken
        // whether or not their instance is added.
        if (*instance == 0)
            instance = 1;
        if (*instance < 1 || *instance > kMaxInstances)
            return skip();
        RasterEntry& e = m_result.content.rasters[int(*instance) * kMaxSections + s];
        e.numberTexts.clear();
        // Fields 3 to 16 hold 14 number texts. Each text is kept as written so it saves unchanged,
        // and a number is stored only where one parses.
        for (int k = 0; k < 14; ++k) {
            const QString text = 3 + k < f.size() ? RestoreLineBreaks(f[3 + k]) : QString();
            e.numberTexts.append(text);
            if (const auto v = LocaleNumber(text)) {
                e.numbers[k] = *v;
                e.numberValid[k] = true;
            }
        }
        if (f.size() > 17) {
            e.path = RestoreLineBreaks(f[17]);
            // A bare file name is looked for in the raster folder under the program folder when
            // that folder exists, and in the program folder itself otherwise.
            if (!e.path.isEmpty() && !HasFolderPart(e.path) && !m_options.programFolder.isEmpty()) {
                const QString rasters = m_options.programFolder + u'/' + DocTexts::kRasterFolderName;
                e.path = (QDir(rasters).exists() ? rasters : m_options.programFolder) + u'/' + e.path;
            }
        }
        e.loaded = true;
    }

    void valueRecord(const QStringList& f)
    {
        // The flag is set before any check, so even a short or unknown value record ends the
        // reading of section records.
        m_result.sawValueRecord = true;
        if (f.size() < 3)
            return skip();
        const int row = m_layout.fieldRow(f[2]);
        // The row must fit the per-instance span that ElementOf packs field rows into.
        if (row < 0 || row >= kFieldsPerInstance)
            return skip();
        // The instance is read leniently: a missing or non-numeric field, or 0, means instance 1.
        qint64 instance = LeadingInteger(f[1]).value_or(0);
        if (instance == 0)
            instance = 1;
        // The section comes from the field's own entry in the layout, not from the record's first
        // field.
        const int s = m_layout.sectionIndex(m_layout.fields()[row].section);
        if (instance < 1 || instance > kMaxInstances || s < 0 || s >= kMaxSections
            || !m_result.content.isAdded(int(instance), s))
            return skip();
        const int element = ElementOf(int(instance), row);
        auto& values = m_result.content.values;
        switch (m_layout.valueForm(row)) {
        case ValueForm::Text:
            // A missing value field clears a text, while the forms below keep what they had.
            values[element] = f.size() > 3 ? RestoreLineBreaks(f[3]) : QString();
            return;
        case ValueForm::Combo:
        case ValueForm::Computed:
            if (f.size() > 3)
                values[element] = RestoreLineBreaks(f[3]);
            return;
        case ValueForm::Date:
        case ValueForm::Time:
            if (f.size() > 3)
                values[element] = RestoreLineBreaks(f[3]);
            return;
        case ValueForm::Check:
            // Anything other than the ticked text, in any letter case, is stored as unticked.
            if (f.size() > 3)
                values[element] = f[3].toUpper() == DocTexts::kTicked ? DocTexts::kTicked : DocTexts::kUnticked;
            return;
        case ValueForm::Table:
            return cellRecord(f, element);
        case ValueForm::None:
            return skip();
        }
    }

    void cellRecord(const QStringList& f, int element)
    {
        if (f.size() < 5)
            return skip();
        // A cell record holds the grid row in field 3, the column key in field 4 and the text in
        // field 5. Field 2, the field key, is also the table key.
        const qint64 row = LeadingInteger(f[3]).value_or(0);
        if (row < 1 || row > kMaxGridRows)
            return skip();
        auto it = m_result.content.grids.find(element);
        const bool newGrid = it == m_result.content.grids.end();
        // A grid's column count is fixed from the layout when its first cell arrives.
        const int columns = newGrid ? m_layout.columnCount(f[2]) : it->second.columns;
        const qint64 rows = newGrid ? 0 : it->second.rowCount();
        // Empty rows cost memory too: a row number far down, in many grids,
        // must not make a small file fill the memory.
        const qint64 added = std::max<qint64>(row - rows, 0) * std::max(columns, 1);
        // Only rows beyond the grid's current count are charged. A new 4-column grid first reached
        // at row 100 charges 400 cells, and a later cell in row 50 charges none.
        if (m_cells + added > kMaxDocumentCells)
            return skip();
        m_cells += added;
        if (newGrid) {
            GridContent grid;
            grid.columns = columns;
            grid.resizeRows(1);
            it = m_result.content.grids.emplace(element, std::move(grid)).first;
        }
        GridContent& grid = it->second;
        // The rows grow before the column is checked, so a record with an unknown column still
        // leaves the grid that many rows long.
        if (grid.rowCount() < row)
            grid.resizeRows(int(row));
        const int column = m_layout.columnNumber(f[2], f[4]);
        if (column < 1 || column > grid.columns)
            return skip();
        // Without field 5 the cell keeps its text.
        if (f.size() > 5)
            grid.setCell(int(row), column, RestoreLineBreaks(f[5]));
    }

    const DocumentLayout& m_layout;
    const ParseOptions& m_options;
    ParsedDocument m_result;
    qint64 m_cells = 0;  // rows times data columns of every grid so far
};

}  // namespace

void GridContent::resizeRows(int count)
{
    // Counts are clamped to 0 through kMaxGridRows. New rows hold `columns` empty cells, and
    // shrinking drops rows from the end.
    count = std::clamp(count, 0, kMaxGridRows);
    while (rows.size() > count)
        rows.removeLast();
    while (rows.size() < count)
        rows.append(QStringList(columns));
}

QString GridContent::cell(int row, int column) const
{
    // Bounds come from the row's own length, so a cell past it reads as empty.
    if (row < 1 || row > rows.size() || column < 1 || column > rows[row - 1].size())
        return {};
    return rows[row - 1][column - 1];
}

void GridContent::setCell(int row, int column, const QString& text)
{
    // Writes are bounded by `columns`, and a shorter row is padded with empty cells first.
    if (row < 1 || row > rows.size() || column < 1 || column > columns)
        return;
    QStringList& r = rows[row - 1];
    while (r.size() < columns)
        r.append(QString());
    r[column - 1] = text;
}

bool DocumentContent::isAdded(int instance, int section) const
{
    // Out-of-range pairs read as false, and the setters below ignore them.
    return InRange(instance, section) && added[FlagIndex(instance, section)];
}

void DocumentContent::setAdded(int instance, int section, bool on)
{
    if (InRange(instance, section))
        added[FlagIndex(instance, section)] = on;
}

bool DocumentContent::isPrinted(int instance, int section) const
{
    return InRange(instance, section) && printed[FlagIndex(instance, section)];
}

void DocumentContent::setPrinted(int instance, int section, bool on)
{
    if (InRange(instance, section))
        printed[FlagIndex(instance, section)] = on;
}

DocumentContent ResetContent(const DocumentLayout& layout)
{
    DocumentContent content;
    const auto& sections = layout.sections();
    // Sections past kMaxSections are left out. A mandatory section starts with its first instance
    // added and a count of 1.
    for (int s = 0; s < int(sections.size()) && s < kMaxSections; ++s) {
        content.setAdded(1, s, sections[s].mandatory);
        content.counts[s] = sections[s].mandatory ? 1 : 0;
    }
    return content;
}

QStringList SplitTextLines(const QString& text)
{
    // One trailing empty item, left by a final line break, is dropped, and CRs are removed.
    // "a\r\nb\r\n" gives a and b, "" gives no lines, and "a\n\n" gives a and an empty line.
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

// Counts LFs, so a last line with no break is not counted: "a\nb" gives 1.
int CountTextLines(const QString& text) { return int(text.count(u'\n')); }

bool IsDocumentMarker(const QString& field0)
{
    if (field0 == DocTexts::kMarker)
        return true;
    for (const QString& marker : DocTexts::kSiblingMarkers)
        if (field0 == marker)
            return true;
    return false;
}

std::optional<QString> FindVersionValue(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (!line.contains(DocTexts::kVersionKey))
            continue;  // cheap pre-test: the split is the costly part
        const QStringList f = SplitQuotedFields(line);
        // Only value records count. The first whose field key is the version key gives its value,
        // or an empty text when that field is missing.
        if (f.size() < 3 || IsDocumentMarker(f[0]) || f[0] == DocTexts::kSection || f[0] == DocTexts::kRaster)
            continue;
        if (f[2] == DocTexts::kVersionKey)
            return f.size() > 3 ? f[3] : QString();
    }
    return std::nullopt;
}

int SchemaVersionFromText(const QString& text)
{
    // Accepts an optional "Версия" and a leading 0, then 2, 3 or 5 and an optional "- ..." tail.
    // "Версия 03 - x" gives 3, and "4" gives 0.
    static const QRegularExpression form(QStringLiteral("^(?:Версия\\s*)?0?([235])(?:\\s*-.*)?$"));
    const auto match = form.match(text.trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString SchemaVersionText(int version)
{
    // Any number but 2 or 3 gives the 05 text, 0 included.
    switch (version) {
    case 2: return DocTexts::kVersion02;
    case 3: return DocTexts::kVersion03;
    default: return DocTexts::kVersion05;
    }
}

// Dividing by 50 keeps the ticks near 50 per file, and files under 100 lines get a step of 1.
int ProgressStep(int lineCount) { return std::max(1, lineCount / 50); }

QString ProgressText(int ticks)
{
    ticks = std::clamp(ticks, 0, 50);
    // The percent is twice the ticks, followed by a 50-character bar. 10 ticks give "20% ", 10
    // colons and 40 dots.
    return DocTexts::kOpening + QString::number(ticks * 2) + QStringLiteral("% ") + QString(ticks, u':')
           + QString(50 - ticks, u'.');
}

ParsedDocument ParseDocument(const QStringList& lines, const DocumentLayout& layout, const ParseOptions& options)
{
    return Parser(layout, options).run(lines);
}

QString NormalizeLineBreaks(const QString& text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString result = text;
    // The order matters. CR LF first becomes LF so that the lone-CR pass cannot double it, and
    // then every LF becomes CR LF. "a\rb\nc" ends with CR LF between each letter.
    result.replace(kCrLf, QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    result.replace(QStringLiteral("\n"), kCrLf);
    return result;
}

QString QuotedRecord(const QStringList& fields)
{
    QString line;
    // Every field is escaped and quoted, and the fields are joined by commas with no line break
    // added.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        line += u'"';
        line += EscapeQuotedText(NormalizeLineBreaks(fields[i]));
        line += u'"';
    }
    return line;
}

QString WriteDocumentText(const DocumentContent& content, const DocumentLayout& layout)
{
    const auto& sections = layout.sections();
    const auto& fields = layout.fields();
    const auto& columns = layout.columns();
    const int sectionCount = std::min<int>(int(sections.size()), kMaxSections);
    QString text;
    auto add = [&text](const QStringList& record) {
        text += QuotedRecord(record);
        text += kCrLf;
    };
    // The marker record comes first, with an empty second field and the program version.
    add({DocTexts::kMarker, QString(), ProgramVersionText()});

    // Each section record lists n added flags, then n printed flags. The reader finds the printed
    // flags because 2n fields follow the count. Instances past the clamped count are not written.
    for (int s = 0; s < sectionCount; ++s) {
        const int n = std::clamp(content.counts[s], 0, kMaxInstances);
        QStringList record{DocTexts::kSection, sections[s].key, QString::number(n)};
        for (int i = 1; i <= n; ++i)
            record.append(content.isAdded(i, s) ? QStringLiteral("1") : QStringLiteral("0"));
        for (int i = 1; i <= n; ++i)
            record.append(content.isPrinted(i, s) ? QStringLiteral("1") : QStringLiteral("0"));
        add(record);
    }

    for (const auto& [index, entry] : content.rasters) {
        // The entry index is instance * kMaxSections + section, as in FlagIndex. Only loaded
        // entries of sections in the layout are written.
        const int s = index % kMaxSections;
        if (!entry.loaded || s >= sectionCount)
            continue;
        QStringList record{DocTexts::kRaster, sections[s].key, QString::number(index / kMaxSections)};
        // Missing texts are padded, so the path always lands in field 17, where the reader looks
        // for it.
        for (int k = 0; k < 14; ++k)
            record.append(k < entry.numberTexts.size() ? entry.numberTexts[k] : QString());
        record.append(entry.path);
        add(record);
    }

    ForEachSavedValue(content, layout, [&](const SavedValue& v) {
        const QString& sectionKey = sections[v.section].key;
        const QString instance = QString::number(v.instance);
        const LayoutField& field = fields[v.fieldRow];
        // Grid cells go out as six fields with the grid row and column key. Ticks are normalized
        // the same way the reader does it.
        if (v.gridRow > 0)
            add({sectionKey, instance, field.key, QString::number(v.gridRow),
                 columns[v.columnRow].column, v.text});
        else if (layout.valueForm(v.fieldRow) == ValueForm::Check)
            add({sectionKey, instance, field.key,
                 v.text.toUpper() == DocTexts::kTicked ? DocTexts::kTicked : DocTexts::kUnticked});
        else
            add({sectionKey, instance, field.key, v.text});
    });
    return text;
}

void ForEachSavedValue(const DocumentContent& content, const DocumentLayout& layout,
                       const std::function<void(const SavedValue&)>& visit)
{
    const auto& fields = layout.fields();
    const int sectionCount = std::min<int>(int(layout.sections().size()), kMaxSections);
    const int columnCount = int(layout.columns().size());
    // Field rows are grouped by section once. Rows at or past kFieldsPerInstance are left out, as
    // the reader rejects them.
    std::vector<std::vector<int>> rowsOfSection(sectionCount);
    for (int row = 0; row < int(fields.size()) && row < kFieldsPerInstance; ++row) {
        const int s = layout.sectionIndex(fields[row].section);
        if (s >= 0 && s < sectionCount)
            rowsOfSection[s].push_back(row);
    }
    for (int s = 0; s < sectionCount; ++s) {
        // Only instances within the clamped count that are flagged added are visited, each in
        // field-row order.
        for (int i = 1; i <= std::clamp(content.counts[s], 0, kMaxInstances); ++i) {
            if (!content.isAdded(i, s))
                continue;
            for (const int row : rowsOfSection[s]) {
                const int element = ElementOf(i, row);
                const ValueForm form = layout.valueForm(row);
                if (form == ValueForm::Table) {
                    const auto grid = content.grids.find(element);
                    const int first = layout.firstColumnRow(fields[row].key);
                    if (grid == content.grids.end() || first < 0)
                        continue;
                    for (int r = 1; r <= grid->second.rowCount(); ++r) {
                        const QStringList& cells = grid->second.rows[r - 1];
                        // Cell c maps to column row first + c - 1. Empty cells are not visited, so
                        // an all-empty row writes nothing.
                        for (int c = 1; c <= cells.size() && first + c - 1 < columnCount; ++c)
                            if (!cells[c - 1].isEmpty())
                                visit({s, i, row, r, first + c - 1, cells[c - 1]});
                    }
                    continue;
                }
                const auto value = content.values.find(element);
                // A stored value is visited even when empty, but fields of kind None are not.
                if (form != ValueForm::None && value != content.values.end())
                    visit({s, i, row, 0, -1, value->second});
            }
        }
    }
}

QStringList FieldsBeyondWindows1251(const DocumentContent& content, const DocumentLayout& layout)
{
    const auto caption = [](QString text) {
        // A leading "!" marks a required field; the name is what follows.
        text = text.trimmed();
        while (text.startsWith(u'!'))
            text = text.mid(1).trimmed();
        return text;
    };
    QStringList names;
    QSet<QString> named;
    ForEachSavedValue(content, layout, [&](const SavedValue& v) {
        if (FitsWindows1251(v.text))
            return;
        const LayoutSection& section = layout.sections()[v.section];
        const LayoutField& field = layout.fields()[v.fieldRow];
        // Tab "A", instance 2 and caption "!B" give "A (2): B"; the first instance carries no
        // number.
        QString name = section.tabName + (v.instance > 1 ? QStringLiteral(" (%1)").arg(v.instance) : QString())
                       + QStringLiteral(": ") + caption(field.caption);
        if (v.gridRow > 0)
            name += DocTexts::kCellOfTable.arg(v.gridRow).arg(caption(layout.columns()[v.columnRow].caption));
        // Each name is listed once, in the order first met.
        if (!named.contains(name)) {
            named.insert(name);
            names.append(name);
        }
    });
    return names;
}

std::optional<QStringList> ReadDocumentLines(const QString& path)
{
    // Gives nothing when the file can't be read, otherwise its text split into lines.
    const auto text = ReadAnsiFile(path);
    if (!text)
        return std::nullopt;
    return SplitTextLines(*text);
}

bool SaveDocumentFile(const QString& path, const DocumentContent& content, const DocumentLayout& layout,
                      QString* error)
{
    // The whole text is built first and then handed to WriteAnsiFileAtomically along with the
    // error pointer.
    return WriteAnsiFileAtomically(path, WriteDocumentText(content, layout), error);
}
