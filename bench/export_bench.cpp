// The official XML of a large document: version 05 with 300 objects, each a
// building with its address, a cultural-heritage entry with ten account
// numbers and a hired house. Peak memory is reported as peak_rss_mb.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "definition/document_definition.h"
#include "document/definition_layout.h"
#include "document/document_model.h"
#include "xmlexport/content_export_document.h"
#include "xmlexport/official_xml.h"
#include "xmlexport/package.h"
#include "xmlexport/protocol.h"
#include "xmlexport/xml_export.h"

namespace {

// The real definition at version 05, with title values and 300 instances of Участки. Both
// benchmarks build the same data.
struct BenchDocument {
    DocumentDefinition def;
    DocumentContent content;

    BenchDocument()
    {
        def.BuildDocumentDefinition();
        def.SchemaVersionCode = 5;
        def.ApplySchemaVersion();
        // The content is reset from a layout derived after the version switch, so its rows follow
        // the version-05 definition.
        content = ResetContent(LayoutFromDefinition(def));
        // This writes a value by field key: НомерЗакладки gives the field's row and ElementOf
        // pairs it with the instance. The title fields use instance 1.
        auto set = [this](const char* key, int instance, const QString& value) {
            content.values[ElementOf(instance, def.НомерЗакладки(QString::fromUtf8(key)))] = value;
        };
        set("ТИТНомДок", 1, "12");
        set("ТИТДатДок", 1, "31.12.2015");
        // The index comes from the definition's own list of section keys, so it follows the
        // definition's section order.
        const int objects = int(def.Sections.SectionKey.indexOf(QStringLiteral("Участки")));
        content.counts[size_t(objects)] = 300;
        for (int i = 1; i <= 300; ++i) {
            content.setAdded(i, objects, true);
            set("ЗУНомер", i, QStringLiteral("69:40:0100001:%1").arg(i));
            set("НВидОбъекта", i, QStringLiteral("Здание"));
            set("ЗУАдресНовоеXML", i,
                QStringLiteral("<Location><adrInp2:KLADR>6900000100000</adrInp2:KLADR><adrInp2:Region>69!Тверская "
                               "обл</adrInp2:Region><adrInp2:City Name=\"Тверь\" Type=\"г\"/><adrInp2:Street "
                               "Name=\"Советская\" Type=\"ул\"/><adrInp2:Level1 Type=\"д\" Value=\"%1\"/></Location>")
                    .arg(i));
            set("ЗУКультурВид", i, QStringLiteral("2"));
            set("ЗУРегНомЕГРОКН", i, QString::number(691410000 + i));
            set("ЗУВидЕГРОКН", i, QStringLiteral("Памятник"));
            set("ЗУНаимЕГРОКН", i, QStringLiteral("Дом № %1").arg(i));
            set("ЗУДатаЕГРОКН", i, QStringLiteral("10.10.2010"));
            set("ЗУАдресЕГРОКНXML", i, QStringLiteral("<Location><adrInp2:Region>99</adrInp2:Region></Location>"));
            set("ЗдВидИспользования", i, QStringLiteral("Социальное использование"));
            set("ЗдОтметка", i, QStringLiteral("ContractBuilding"));
            set("ЗдСтороныДоговора", i, QStringLiteral("Администрация и застройщик %1").arg(i));
            // A single column of ten entries, rows 1 to 10, stored under the table field
            // ЗУУчНомераЕГРОКН of the same instance.
            GridContent grid;
            grid.columns = 1;
            grid.resizeRows(10);
            for (int r = 1; r <= 10; ++r)
                grid.setCell(r, 1, QStringLiteral("69.40.1.%1").arg(r));
            content.grids[ElementOf(i, def.НомерЗакладки(QStringLiteral("ЗУУчНомераЕГРОКН")))] = grid;
        }
    }
};

// ru_maxrss is in kilobytes on Linux. The figure is the whole process's peak, including building
// the data.
void ReportPeak(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

void BM_ExportOfficialXml(benchmark::State& state)
{
    QTemporaryDir home;
    // REKONTUR_HOME is set before the document is built or exported, so anything placed under the
    // program home during this benchmark lands in the temporary folder.
    qputenv("REKONTUR_HOME", home.path().toUtf8());
    const BenchDocument d;
    const ContentExportDocument document(d.def, d.content);
    for (auto _ : state) {
        // The date is fixed, so the call does not depend on the day the benchmark runs.
        const XmlExportResult r = ExportOfficialXml(document, QDate(2016, 2, 1), QStringLiteral("bench"));
        if (!r.saved)
            state.SkipWithError("not saved");
        // Errors plus warnings, reported next to the time so a change in validation shows up with
        // the figures.
        state.counters["protocol_lines"] = r.errors + r.warnings;
    }
    ReportPeak(state);
}
BENCHMARK(BM_ExportOfficialXml)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What every package command computes to learn whether to export again.
void BM_ExportFingerprint(benchmark::State& state)
{
    // The document is built once, outside the loop, so only the fingerprint is timed.
    const BenchDocument d;
    const ContentExportDocument document(d.def, d.content);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportFingerprint(document));
}
BENCHMARK(BM_ExportFingerprint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
