// Opening and saving a large document in the main window (offscreen):
// instances of Участки with ten grid rows each, 40 by default; BENCH_INSTANCES=300
// gives the full document of 3,000 grid rows (building its controls takes
// minutes). Peak memory is reported as the counter peak_rss_mb.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "app/program_folder.h"
#include "definition/document_definition.h"
#include "document/definition_layout.h"
#include "document/document_model.h"
#include "editor/windows/document_services.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"

namespace {

const int kBenchInstances = qEnvironmentVariableIntValue("BENCH_INSTANCES") > 0 ? qEnvironmentVariableIntValue("BENCH_INSTANCES") : 40;

QString WriteLargeDocument(const QString& folder)
{
    DocumentDefinition definition;
    definition.BuildDocumentDefinition();
    definition.SchemaVersionCode = 5;
    definition.ApplySchemaVersion();
    const DocumentLayout layout = LayoutFromDefinition(definition);
    DocumentContent content = ResetContent(layout);
    const int parcels = layout.sectionIndex("Участки");
    content.counts[parcels] = kBenchInstances;
    int gridsPerInstance = 0;
    for (int i = 1; i <= kBenchInstances; ++i) {
        content.setAdded(i, parcels, true);
        gridsPerInstance = 0;
        for (int row = 0; row < int(layout.fields().size()); ++row) {
            if (layout.fields()[row].section != "Участки")
                continue;
            const ValueForm form = layout.valueForm(row);
            if (form == ValueForm::Text)
                content.values[ElementOf(i, row)] = QString("Значение %1 участка %2").arg(row).arg(i);
            if (form == ValueForm::Table && gridsPerInstance++ == 0) {
                GridContent grid;
                grid.columns = layout.columnCount(layout.fields()[row].key);
                grid.resizeRows(10);
                for (int r = 1; r <= 10; ++r)
                    for (int c = 1; c <= grid.columns; ++c)
                        grid.setCell(r, c, QString::number(r * 10 + c));
                content.grids[ElementOf(i, row)] = grid;
            }
        }
    }
    content.values[layout.fieldRow("МПВерсияXML")] = "Версия 05";
    const QString path = folder + "/Большой.grt";
    SaveDocumentFile(path, content, layout);
    return path;
}

void ReportPeak(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

struct Window {
    Window()
    {
        form = std::make_unique<Form1>(definition);
        InstallDocumentServices(*form);
        form->resize(1200, 900);
        form->Form_Load();
    }
    DocumentDefinition definition;
    std::unique_ptr<Form1> form;
};

Window& TheWindow()
{
    static Window window;
    return window;
}

QString& LargePath()
{
    static QString path;
    return path;
}

void BM_WindowOpenDocument(benchmark::State& state)
{
    Form1& form = *TheWindow().form;
    for (auto _ : state) {
        DocumentModified = false;
        benchmark::DoNotOptimize(form.services().openDocument(LargePath()));
    }
    ReportPeak(state);
}
BENCHMARK(BM_WindowOpenDocument)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_WindowSaveDocument(benchmark::State& state)
{
    Form1& form = *TheWindow().form;
    form.services().openDocument(LargePath());
    for (auto _ : state)
        form.services().saveDocumentCommand();
    ReportPeak(state);
}
BENCHMARK(BM_WindowSaveDocument)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("REKONTUR_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    QApplication app(argc, argv);
    LargePath() = WriteLargeDocument(home.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
