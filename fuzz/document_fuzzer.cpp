// The document reader on a document file (Windows-1251 bytes), read as the
// Open command reads it: the schema version from its version record, then
// the data pass over the definition of that version. Property: writing what
// was read and reading that again gives the same content.
#include <map>
#include <tuple>

#include "document/document_model.h"
#include "document/texts.h"
#include "fuzz_support.h"
#include "platform/cp1251.h"

namespace {

// The version is kept with the content because the second read must be compared with the version
// the first one chose.
struct Read {
    int version = 0;
    DocumentContent content;
};

Read ReadDocument(const QString& text)
{
    const QStringList lines = SplitTextLines(text);
    Read read;
    // Whatever the version record yields, a result below 2 falls back to 3, so every input is read
    // over some definition.
    read.version = SchemaVersionFromText(FindVersionValue(lines).value_or(QString()));
    if (read.version < 2)
        read.version = 3;
    const DocumentLayout& layout = fuzz::Layout(read.version);
    ParseOptions options;
    // The step follows the line count, and the progress callback discards its messages, so the
    // reporting path runs without output.
    options.progressStep = ProgressStep(CountTextLines(text));
    options.progress = [](const QString&) {};
    read.content = ParseDocument(lines, layout, options).content;
    // Overwriting the version field with the version actually used makes both reads carry the same
    // value, even when the record was missing or fell back.
    const int versionRow = layout.fieldRow(DocTexts::kVersionKey);
    if (versionRow >= 0)
        read.content.values[versionRow] = SchemaVersionText(read.version);
    return read;
}

// The cells that hold text: the writer writes no others, so trailing empty
// rows are not part of what a file keeps.
std::map<std::tuple<int, int, int>, QString> FilledCells(const DocumentContent& content)
{
    // Keys are (element, row, column) with rows and columns counted from 1. Because the map is
    // ordered, two maps compare equal exactly when the same cells hold the same text.
    std::map<std::tuple<int, int, int>, QString> cells;
    for (const auto& [element, grid] : content.grids)
        for (int r = 1; r <= grid.rowCount(); ++r)
            for (int c = 1; c <= grid.columns; ++c)
                if (!grid.cell(r, c).isEmpty())
                    cells[{element, r, c}] = grid.cell(r, c);
    return cells;
}

QString Difference(const DocumentContent& a, const DocumentContent& b)
{
    // Returns the first mismatch found as a message, or an empty string when the contents agree.
    // It checks, in order, the counts, the added and print flags of instances 0 through
    // kMaxInstances, the values, the filled cells and the raster entries.
    for (int s = 0; s < kMaxSections; ++s)
        if (a.counts[s] != b.counts[s])
            return QStringLiteral("count of section %1: %2 / %3").arg(s).arg(a.counts[s]).arg(b.counts[s]);
    for (int s = 0; s < kMaxSections; ++s)
        for (int i = 0; i <= kMaxInstances; ++i) {
            if (a.isAdded(i, s) != b.isAdded(i, s))
                return QStringLiteral("added flag of instance %1 of section %2").arg(i).arg(s);
            if (a.isPrinted(i, s) != b.isPrinted(i, s))
                return QStringLiteral("print flag of instance %1 of section %2").arg(i).arg(s);
        }
    if (a.values != b.values) {
        for (const auto& [element, value] : a.values) {
            const auto other = b.values.find(element);
            if (other == b.values.end())
                return QStringLiteral("value of element %1 lost: [%2]").arg(element).arg(value);
            if (other->second != value)
                return QStringLiteral("value of element %1: [%2] / [%3]").arg(element).arg(value, other->second);
        }
        // Every value of a was found unchanged in b, yet the maps differ, so b holds an extra
        // element.
        return QStringLiteral("a value appeared");
    }
    const auto cellsA = FilledCells(a);
    const auto cellsB = FilledCells(b);
    if (cellsA != cellsB) {
        for (const auto& [at, text] : cellsA) {
            const auto other = cellsB.find(at);
            const auto& [element, row, column] = at;
            if (other == cellsB.end() || other->second != text)
                return QStringLiteral("cell %1 (%2, %3): [%4] / [%5]")
                    .arg(element)
                    .arg(row)
                    .arg(column)
                    .arg(text, other == cellsB.end() ? QStringLiteral("none") : other->second);
        }
        return QStringLiteral("a cell appeared");
    }
    if (a.rasters.size() != b.rasters.size())
        return QStringLiteral("raster entries: %1 / %2").arg(a.rasters.size()).arg(b.rasters.size());
    for (const auto& [index, entry] : a.rasters) {
        const auto other = b.rasters.find(index);
        if (other == b.rasters.end() || other->second.path != entry.path
            || other->second.numberTexts != entry.numberTexts || other->second.loaded != entry.loaded)
            return QStringLiteral("raster entry %1").arg(index);
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const Read first = ReadDocument(input.restAnsi());
    // Saved and opened again, through the bytes of the file.
    const QString written = WriteDocumentText(first.content, fuzz::Layout(first.version));
    // The written text is encoded to Windows-1251 bytes and decoded again, as a saved file would
    // be, before the second read.
    const Read second = ReadDocument(FromWindows1251(ToWindows1251(written)));
    if (second.version != first.version)
        fuzz::Fail("the schema version changed", QStringLiteral("%1 / %2").arg(first.version).arg(second.version));
    const QString difference = Difference(first.content, second.content);
    if (!difference.isEmpty())
        fuzz::Fail("the written document reads back differently", difference);
    return 0;
}
