// Opening and saving a large document: 300 instances of Участки with 3,000
// grid rows in all. Peak memory is reported as the counter peak_rss_mb.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "document/document_model.h"

namespace {

// A small synthetic layout rather than the full definition, so the timings cover reading and
// writing the file. It has four sections, with Участки at index 3 and the only one whose fourth
// flag is true, 42 fields and eight columns for the table field.
DocumentLayout BenchLayout()
{
    std::vector<LayoutSection> sections = {
        {"Титульный", "Титульный", true, false}, {"Настройки", "Настройки", true, false},
        {"Документы", "Документ", true, false},   {"Участки", "Объекты", true, true},
    };
    std::vector<LayoutField> fields = {{"Титульный", "МПВерсияXML", "Текст", {}, {}}};
    // Forty fields for Участки. The test i % 4 == 0 makes ten of them (0, 4, …, 36) combos and the
    // rest text, so both kinds go through the parser and the writer.
    for (int i = 0; i < 40; ++i)
        fields.push_back({"Участки", QString("ЗУПоле%1").arg(i), i % 4 == 0 ? "Комбо" : "Текст", {}, {}});
    // The table field is added last, and BenchContent relies on that: it takes the table's row as
    // fields().size() - 1, which is 41 here.
    fields.push_back({"Участки", "ЗУТочки", "Таблица", {}, {}});
    std::vector<LayoutColumn> columns;
    for (int c = 0; c < 8; ++c)
        columns.push_back({"Участки", "ЗУТочки", QString("Графа%1").arg(c), 0, {}, 12, {}});
    return DocumentLayout(std::move(sections), std::move(fields), std::move(columns));
}

// 300 added instances of Участки, each with forty field values and a 10 x 8 grid. That makes
// 12,000 values and 24,000 cells.
DocumentContent BenchContent(const DocumentLayout& layout)
{
    DocumentContent c = ResetContent(layout);
    // Row 0 is the title field МПВерсияXML. BM_OpenDocument reads this value back with
    // FindVersionValue to get the schema version.
    c.values[0] = "Версия 05";
    // This is the index of Участки in BenchLayout's section list, so it has to stay in step with
    // that order.
    const int parcels = 3;
    const int tableRow = int(layout.fields().size()) - 1;
    c.counts[parcels] = 300;
    for (int i = 1; i <= 300; ++i) {
        c.setAdded(i, parcels, true);
        // Rows 1 to 40 are the text and combo fields. Row 0 belongs to Титульный, and row 41 is
        // the table, which gets a grid instead of a value.
        for (int row = 1; row < tableRow; ++row)
            c.values[ElementOf(i, row)] = QString("Значение поля %1 участка %2, \"в кавычках\"").arg(row).arg(i);
        GridContent grid;
        grid.columns = 8;
        grid.resizeRows(10);
        for (int r = 1; r <= 10; ++r)
            for (int col = 1; col <= 8; ++col)
                grid.setCell(r, col, QString::number(1000.0 * i + r + col / 100.0, 'f', 2));
        c.grids[ElementOf(i, tableRow)] = grid;
    }
    return c;
}

// ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MB. It is the peak of the whole
// process, so it includes setup outside the loop and any benchmark run before this one.
void ReportPeak(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

void BM_OpenDocument(benchmark::State& state)
{
    const DocumentLayout layout = BenchLayout();
    QTemporaryDir dir;
    const QString path = dir.filePath("Реестр 1.grt");
    // The file is written once, before the loop, so each iteration only reads it.
    SaveDocumentFile(path, BenchContent(layout), layout);
    for (auto _ : state) {
        // The three passes: line count, schema version, data.
        const auto lines = ReadDocumentLines(path);
        // A document with no version value gives an empty string to SchemaVersionFromText.
        const int version = SchemaVersionFromText(FindVersionValue(*lines).value_or(QString()));
        ParseOptions options;
        // The progress step comes from the line count found by the first pass.
        options.progressStep = ProgressStep(int(lines->size()));
        auto doc = ParseDocument(*lines, layout, options);
        benchmark::DoNotOptimize(version);
        benchmark::DoNotOptimize(doc);
    }
    ReportPeak(state);
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveDocument(benchmark::State& state)
{
    const DocumentLayout layout = BenchLayout();
    const DocumentContent content = BenchContent(layout);
    QTemporaryDir dir;
    const QString path = dir.filePath("Реестр 1.grt");
    // Each iteration overwrites the same file in the temporary folder. The returned value is kept
    // live so the call is not optimised away.
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveDocumentFile(path, content, layout));
    ReportPeak(state);
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
