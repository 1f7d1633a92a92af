// The large document through the main window (offscreen): open, ten
// open/close cycles, save, export and the import of a registry plan.
// The document has BENCH_INSTANCES instances of Участки (300 by default) with
// ten grid rows each; the plan is the file BENCH_PLAN, written by
// bench/make_registry_plan.py (without it the import is skipped).
// Memory is the process's high-water mark (VmHWM): run one benchmark per
// process for its own figure, e.g.
//   BENCH_PLAN=/tmp/plan-300.xml build/bench/document_window_bench --benchmark_filter=Import
#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/asker.h"
#include "app/program_folder.h"
#include "app/shared_state.h"
#include "definition/document_definition.h"
#include "document/definition_layout.h"
#include "document/document_model.h"
#include "editor/windows/document_services.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"
#include "xmlexport/form1_export.h"
#include "xmlimport/form1_import.h"
#include "xmlimport/import_command.h"
#include "xmlimport/import_state.h"

namespace {

// Unset, non-numeric, zero or negative values all give the fallback, so BENCH_INSTANCES=0 still
// means 300.
int EnvInt(const char* name, int fallback)
{
    const int v = qEnvironmentVariableIntValue(name);
    return v > 0 ? v : fallback;
}

// These are read during static initialisation, before main runs. Setting the variables later in
// the process has no effect.
const int kBenchInstances = EnvInt("BENCH_INSTANCES", 300);
const int kCycles = EnvInt("BENCH_CYCLES", 10);

// Every question is answered No, every notice taken.
struct NoAsker final : Asker {
    // Every question gets Msg::No, so nothing raised during open, close, save, export or import
    // waits for input in the offscreen run.
    int ask(const QString&, int, const QString&) override { return Msg::No; }
};

// The document is written from the real definition, switched to version 05 before the layout is
// derived, so the file matches what the window loads. Only fields of Участки are filled. Text
// fields get a value, and only the first table field of each instance gets a 10-row grid with cell
// r*10+c (row 2, column 3 holds "23"). Fields of other value forms stay empty.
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
        // This is reset for each instance, so the post-increment test lets exactly one table per
        // instance get a grid.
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
    // МПВерсияXML lies outside Участки and is addressed by its bare row, like row 0 of a title
    // section.
    content.values[layout.fieldRow("МПВерсияXML")] = "Версия 05";
    const QString path = folder + "/Большой.grt";
    SaveDocumentFile(path, content, layout);
    return path;
}

// The process's high-water mark and resident size, in MB.
double StatusMegabytes(const char* key)
{
    // The file exists only on Linux. Where it cannot be opened, or the key is missing, the figure
    // reads 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}
void ReportPeak(benchmark::State& state)
{
    state.counters["vmhwm_mb"] = StatusMegabytes("VmHWM:");
    state.counters["vmrss_mb"] = StatusMegabytes("VmRSS:");
}

// The form is built on definition. Members are destroyed in reverse order, so form goes before the
// definition it was given.
struct Window {
    Window()
    {
        form = std::make_unique<Form1>(definition);
        InstallDocumentServices(*form);
        ConnectImportCommand(*form);
        // The window is sized before Form_Load, so the first layout uses 1200 x 900.
        form->resize(1200, 900);
        form->Form_Load();
    }
    DocumentDefinition definition;
    std::unique_ptr<Form1> form;
};

// The window is created on first use, which is after main has made the QApplication and set the
// asker. Every benchmark shares this one window, so a document or tab left by one benchmark is
// what the next one starts from.
Window& TheWindow()
{
    static Window window;
    return window;
}

// main fills this in before any benchmark runs, and the benchmarks only read it.
QString& LargePath()
{
    static QString path;
    return path;
}

// Closing a document: a new one in its place, and the controls the reset
// gave up deleted as the event loop would.
void NewDocument(Form1& form)
{
    // The global flag is cleared first, so the current document is not treated as having unsaved
    // changes when it is replaced.
    DocumentModified = false;
    form.services().createDocument();
    // The benchmark never returns to the event loop, so objects queued with deleteLater are
    // deleted here. Without this they would accumulate, and the memory figures would grow with
    // every close.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_WindowOpenDocument(benchmark::State& state)
{
    Form1& form = *TheWindow().form;
    const int parcels = form.НомерРаздела(QStringLiteral("Участки"));
    for (auto _ : state) {
        DocumentModified = false;
        // A failed open marks the run as an error, but the window is still reset below.
        if (!form.services().openDocument(LargePath()))
            state.SkipWithError("the document was not opened");
        // Counting the instances and closing the document stay out of the timed part.
        state.PauseTiming();
        state.counters["instances"] = SectionInstances.count(parcels);
        NewDocument(form);
        state.ResumeTiming();
    }
    ReportPeak(state);
}
// One iteration per repetition, and each open starts from the empty document left by NewDocument.
BENCHMARK(BM_WindowOpenDocument)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WindowOpenCloseCycles(benchmark::State& state)
{
    Form1& form = *TheWindow().form;
    for (auto _ : state) {
        for (int cycle = 1; cycle <= kCycles; ++cycle) {
            form.services().openDocument(LargePath());
            NewDocument(form);
            // This reading is taken after the first cycle and compared with the one after the last
            // cycle. If the peak keeps rising, repeated open and close leaves memory behind.
            if (cycle == 1)
                state.counters["vmhwm_first_mb"] = StatusMegabytes("VmHWM:");
        }
    }
    state.counters["vmhwm_last_mb"] = StatusMegabytes("VmHWM:");
    state.counters["cycles"] = kCycles;
    ReportPeak(state);
}
BENCHMARK(BM_WindowOpenCloseCycles)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WindowSaveDocument(benchmark::State& state)
{
    Form1& form = *TheWindow().form;
    // The document is opened once, untimed, and the loop saves the same document repeatedly.
    form.services().openDocument(LargePath());
    for (auto _ : state)
        form.services().saveDocumentCommand();
    ReportPeak(state);
}
BENCHMARK(BM_WindowSaveDocument)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WindowExportDocument(benchmark::State& state)
{
    Form1& form = *TheWindow().form;
    form.services().openDocument(LargePath());
    for (auto _ : state)
        RunXmlExportCommand(form);
    ReportPeak(state);
}
BENCHMARK(BM_WindowExportDocument)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The import's target with the selection window answered: every parcel of
// the plan, each in an instance of its own.
struct ChooseAllTarget final : Form1ImportTarget {
    using Form1ImportTarget::Form1ImportTarget;
    // Set before the import to the number of "<Parcel " occurrences in the plan.
    int parcels = 0;
    void showParcelSelection() override
    {
        ParcelSelectionList.clear();
        for (int k = 0; k < parcels; ++k)
            ParcelSelectionList += QStringLiteral("/*/") + QString::number(k);
        ImportToSeparateTabs = true;
        DialogAccepted = true;
    }
};

void BM_WindowImportRegistryPlan(benchmark::State& state)
{
    const QString plan = qEnvironmentVariable("BENCH_PLAN");
    if (plan.isEmpty() || !QFile::exists(plan)) {
        state.SkipWithError("BENCH_PLAN names no plan (bench/make_registry_plan.py writes one)");
        return;
    }
    QFile file(plan);
    file.open(QIODevice::ReadOnly);
    // A plain text count over the whole file, taken once outside the timed loop.
    const int parcels = int(file.readAll().count("<Parcel "));
    Form1& form = *TheWindow().form;
    for (auto _ : state) {
        state.PauseTiming();
        // Each repetition imports into a new document with the last Участки tab selected. That
        // setup is left out of the time.
        NewDocument(form);
        form.SelectTab(form.lastTabOfKey(QStringLiteral("Участки")), true);
        ChooseAllTarget target(form);
        target.parcels = parcels;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ImportXmlFile(target, plan));
    }
    state.counters["parcels"] = parcels;
    // The tab count after the last repetition's import.
    state.counters["tabs"] = form.TS1->count();
    ReportPeak(state);
}
BENCHMARK(BM_WindowImportRegistryPlan)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    // The environment is set before QApplication is created, so the offscreen platform and the
    // temporary folders take effect for it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // REKONTUR_HOME and XDG_CONFIG_HOME point into a folder that QTemporaryDir removes when main
    // returns, so no run touches the user's own settings.
    qputenv("REKONTUR_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    QApplication app(argc, argv);
    NoAsker asker;
    SetAsker(&asker);
    // The document is written once per process, before the benchmark flags are read, whichever
    // benchmarks are then selected.
    LargePath() = WriteLargeDocument(home.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetAsker(nullptr);
    return 0;
}
