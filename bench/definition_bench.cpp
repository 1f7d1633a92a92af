#include "definition/document_definition.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Building the whole definition and switching to the version the window
// starts with, as the main window's load does.
static void BM_BuildDocumentDefinitionAndSwitch(benchmark::State& state)
{
    QTemporaryDir home;
    qputenv("REKONTUR_HOME", QFile::encodeName(home.path()));
    for (auto _ : state) {
        DocumentDefinition definition;
        definition.BuildDocumentDefinition();
        definition.SchemaVersionCode = 5;
        definition.ApplySchemaVersion();
        benchmark::DoNotOptimize(definition.lAuto);
    }
}
BENCHMARK(BM_BuildDocumentDefinitionAndSwitch)->Unit(benchmark::kMillisecond);

// A version switch alone (02 -> 05 -> 03 -> 02 in turn).
static void BM_SchemaVersionSwitch(benchmark::State& state)
{
    QTemporaryDir home;
    qputenv("REKONTUR_HOME", QFile::encodeName(home.path()));
    DocumentDefinition definition;
    definition.BuildDocumentDefinition();
    const short versions[] = {5, 3, 2};
    size_t i = 0;
    for (auto _ : state) {
        definition.SchemaVersionCode = versions[i++ % 3];
        definition.ApplySchemaVersion();
        benchmark::DoNotOptimize(definition.lAuto);
    }
}
BENCHMARK(BM_SchemaVersionSwitch)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
