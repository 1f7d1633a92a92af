// Building and laying out the controls of 30 instances of the parcels
// section ("Участки") in the main window, offscreen.
#include <QApplication>
#include <QTabBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"

namespace {
constexpr int kInstances = 30;

void BM_BuildAndLayout30Parcels(benchmark::State& state)
{
    DocumentDefinition def;
    Form1 window(def);
    window.resize(1200, 900);
    window.Form_Load();
    const int s = int(def.Sections.SectionKey.indexOf(QStringLiteral("Участки")));
    for (auto _ : state) {
        // The controls of the previous round go as they would on return to
        // the event loop; that is not part of the figure.
        state.PauseTiming();
        window.ResetSectionScreens();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        SectionInstances.setCount(s, kInstances);
        for (int j = 1; j <= kInstances; ++j)
            SectionInstances.setAdded(s, j, true);
        window.BuildSectionControls(false, -1);
        for (int t = 0; t < window.TS1->count(); ++t) {
            int instance = window.tabInstance(t);
            window.LayoutSection(window.TS1->tabData(t).toString(), instance);
        }
        window.SelectTab(window.TS1->count() - 1, true);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["tabs"] = window.TS1->count();
}
BENCHMARK(BM_BuildAndLayout30Parcels)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("REKONTUR_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
