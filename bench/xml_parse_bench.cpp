// Parsing and walking a large registry file: a generated cadastral plan of
// about 100 MB (tens of thousands of parcels with their boundary points), in
// UTF-8 and in Windows-1251 (conversion included in the time). Reports the
// throughput and the peak resident memory of each run against the file size.
//
//   build/bench/xml_parse_bench [--parcels=N]
#include <cstdio>
#include <cstring>
#include <memory>

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "platform/xml_document.h"

namespace {

int g_parcels = 32000;

// A parcel of the registry's cadastral plan, with its boundary points.
QString ParcelText(int i)
{
    QString s;
    // The block part of the cadastral number is i / 1000, padded to three digits, so parcel 12345
    // becomes "77:01:0001012:12345" and every parcel number stays distinct.
    s += QStringLiteral("      <Parcel CadastralNumber=\"77:01:0001%1:%2\" Name=\"01\" State=\"06\" "
                        "DateCreated=\"2010-05-17\">\n")
             .arg(i / 1000, 3, 10, QLatin1Char('0'))
             .arg(i);
    // The area runs from 600 to 5599 (600 + i % 5000), so the text lengths vary a little between
    // parcels.
    s += QStringLiteral("        <Area><Area>%1</Area><Unit>055</Unit><Inaccuracy>12</Inaccuracy></Area>\n")
             .arg(600 + i % 5000);
    s += QStringLiteral(
        "        <Location><inBounds>1</inBounds><Address><OKATO>45286590000</OKATO>"
        "<Region>77</Region><City Name=\"Москва\" Type=\"г\"/><Street Name=\"Ленинградский\" "
        "Type=\"пр-кт\"/><Level1 Type=\"д\" Value=\"%1\"/><Note>Местоположение установлено "
        "относительно ориентира, расположенного в границах участка</Note></Address></Location>\n")
             .arg(i % 300);
    s += QStringLiteral("        <Category>003002000000</Category>\n"
                        "        <Utilization Kind=\"141001000000\" ByDoc=\"для индивидуального "
                        "жилищного строительства\"/>\n");
    s += QStringLiteral("        <Entity_Spatial Ent_Sys=\"ID1\">\n          <Spatial_Element>\n");
    // Each parcel gets 14 boundary points whose coordinates shift with both i and p and are
    // printed with two decimals; for i = 0 and p = 1 this gives X="451235.56" and Y="1298764.43".
    for (int p = 1; p <= 14; ++p) {
        s += QStringLiteral("            <Spelement_Unit Type_Unit=\"Точка\" Su_Nmb=\"%1\">"
                            "<Ordinate X=\"%2\" Y=\"%3\" Ord_Nmb=\"%1\" Delta_Geopoint=\"0.10\"/>"
                            "</Spelement_Unit>\n")
                 .arg(p)
                 .arg(451234.56 + i * 3.17 + p, 0, 'f', 2)
                 .arg(1298765.43 + i * 2.11 - p, 0, 'f', 2);
    }
    s += QStringLiteral("          </Spatial_Element>\n        </Entity_Spatial>\n      </Parcel>\n");
    return s;
}

// The two paths point inside dir, so both files live as long as the QTemporaryDir does and are
// removed with it.
struct Files {
    QTemporaryDir dir;
    QString utf8;
    QString cp1251;
};

// Every piece passes through the same encoder, so in the Windows-1251 file the Cyrillic text is
// single-byte, and the declaration names that same encoding for the parser. Only a failure to open
// the file returns false.
bool Generate(const QString& path, bool windows1251)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QStringEncoder encoder(windows1251 ? "windows-1251" : "UTF-8");
    auto put = [&](const QString& text) { f.write(QByteArray(encoder.encode(text))); };
    put(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n")
            .arg(windows1251 ? QStringLiteral("windows-1251") : QStringLiteral("UTF-8")));
    put(QStringLiteral("<Region_Cadastr Version=\"08\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                       "  <Package><Federal><Cadastral_Regions><Cadastral_Region CadastralNumber=\"77\">\n"
                       "  <Cadastral_Blocks><Cadastral_Block CadastralNumber=\"77:01:0001001\">\n"
                       "    <Parcels>\n"));
    for (int i = 0; i < g_parcels; ++i)
        put(ParcelText(i));
    put(QStringLiteral("    </Parcels>\n  </Cadastral_Block></Cadastral_Blocks>\n"
                       "  </Cadastral_Region></Cadastral_Regions></Federal></Package>\n</Region_Cadastr>\n"));
    return true;
}

Files& TheFiles()
{
    // Built on the first call only, so the files follow g_parcels as main has set it. If writing
    // fails, a message is printed but the object is still returned; loadFile then fails and the
    // run is skipped with the parser's reason.
    static std::unique_ptr<Files> files = [] {
        auto f = std::make_unique<Files>();
        f->utf8 = f->dir.filePath(QStringLiteral("registry-utf8.xml"));
        f->cp1251 = f->dir.filePath(QStringLiteral("registry-1251.xml"));
        if (!Generate(f->utf8, false) || !Generate(f->cp1251, true))
            std::fprintf(stderr, "cannot write the generated files\n");
        return f;
    }();
    return *files;
}

// The process's peak resident memory in kB since the last reset.
long PeakKb()
{
    // A line such as "VmHWM:   1234 kB" is cut after the six-character label, trimmed and split at
    // the space, which gives 1234. The result is -1 when the file or the line is absent.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Starts a new peak measurement (Linux: writing 5 to clear_refs resets VmHWM).
void ResetPeak()
{
    // If clear_refs cannot be opened, nothing is reset, and the next reading covers the peak of
    // the whole process so far.
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// Walks the whole tree the way an importer does: every element by name, the
// coordinates of every point read as text (turning them into numbers is the
// importer's work, not this layer's).
qsizetype Walk(const xml::Document& doc, long* elements)
{
    // The tree is walked in pre-order without recursion: descend to the first child, or else climb
    // until a next sibling is found. The sum of the attribute lengths is returned so that the
    // reads cannot be optimised away.
    qsizetype sum = 0;
    xml::Node root = doc.documentElement();
    xml::Node cur = root;
    while (cur) {
        if (cur.isElement()) {
            ++*elements;
            if (cur.nameIs(u"Ordinate"))
                sum += cur.attribute(u"X").size() + cur.attribute(u"Y").size();
        }
        xml::Node next = cur.firstChild();
        // At an Ordinate with no sibling, the loop climbs to its Spelement_Unit and takes the next
        // one. Once cur reaches root, next stays null and the walk ends, so nodes beside root are
        // never visited.
        while (!next && cur && cur != root) {
            next = cur.nextSibling();
            if (!next)
                cur = cur.parent();
        }
        cur = next;
    }
    return sum;
}

void Run(benchmark::State& state, const QString& path, bool walk)
{
    const double fileBytes = double(QFileInfo(path).size());
    long peak = 0;
    long elements = 0;
    // The peak is reset with timing paused, so only the load, the walk, the document's destruction
    // and the PeakKb read are timed. peak keeps the largest value over the iterations; a -1
    // reading leaves it at 0.
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeak();
        state.ResumeTiming();
        xml::Document doc;
        if (!doc.loadFile(path)) {
            // The parser's reason becomes the skip message, and the remaining iterations are
            // abandoned.
            state.SkipWithError(doc.parseError().reason.toStdString().c_str());
            return;
        }
        if (walk) {
            // Reset on each pass, so the counter reports the elements of one walk rather than a
            // total.
            elements = 0;
            benchmark::DoNotOptimize(Walk(doc, &elements));
        }
        peak = std::max(peak, PeakKb());
    }
    // kB are turned into MB as peak * 1024 / 1e6. A peak of 204800 kB gives 209.7 MB, and against
    // a file of 1e8 bytes peak_x_file is 2.10.
    state.SetBytesProcessed(int64_t(fileBytes) * state.iterations());
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["peak_MB"] = double(peak) * 1024 / 1e6;
    state.counters["peak_x_file"] = double(peak) * 1024 / fileBytes;
    if (walk)
        state.counters["elements"] = double(elements);
}

void BM_ParseUtf8(benchmark::State& s) { Run(s, TheFiles().utf8, false); }
void BM_ParseWalkUtf8(benchmark::State& s) { Run(s, TheFiles().utf8, true); }
void BM_ParseWindows1251(benchmark::State& s) { Run(s, TheFiles().cp1251, false); }
void BM_ParseWalkWindows1251(benchmark::State& s) { Run(s, TheFiles().cp1251, true); }

// Three fixed iterations per benchmark keep the run length bounded for a file of this size.
BENCHMARK(BM_ParseUtf8)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParseWalkUtf8)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParseWindows1251)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParseWalkWindows1251)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    // Only the "--parcels=" prefix (10 characters) is recognised. A non-numeric or non-positive
    // value is clamped to 1, so "--parcels=abc" generates one parcel.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--parcels=", 10) == 0)
            g_parcels = std::max(1, std::atoi(argv[i] + 10));
    benchmark::Initialize(&argc, argv);
    // The files are generated here, after g_parcels is set and before any timing starts, so
    // generation does not fall into the first benchmark.
    TheFiles();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
