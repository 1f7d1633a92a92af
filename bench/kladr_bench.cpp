// KLADR database: import time of a generated classifier of the full size
// (1.5 M STREET and 2 M DOMA rows) and the median time of each level list
// query and of a code resolution on it.
//
// The DBF files and the database are kept in $KLADR_BENCH_DIR (default
// /tmp/rekontur_kladr_bench); the DBF files are generated once, the import
// runs on every start and its time is printed first.
#include "address/address_resolution.h"
#include "address/kladr_database.h"
#include "address/kladr_import.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <cstdio>
#include <memory>

namespace {

// These sizes fix the row counts. Each region adds itself, 5 cities and 30 districts of 80
// localities, which is 1 + 5 + 30 * 81 = 2,436 KLADR rows, so 80 regions give 194,880.
constexpr int kRegions = 80;
constexpr int kDistricts = 30;            // per region
constexpr int kLocalities = 80;           // per district
constexpr int kCitiesPerRegion = 5;       // cities directly in the region
constexpr int kStreetsPerLocality = 7;
// Streets total 80 * (5 * 380 + 2,400 * 7) = 1,496,000, plus 5,000 - 380 for the big city, which
// makes 1,500,620.
constexpr int kStreetsPerCity = 380;
// Region 77's first city gets 5,000 streets instead of 380. BM_StreetsOfBigCity checks for exactly
// that count.
constexpr int kBigCityStreets = 5000;     // region 77, city 001
constexpr const char* kBigRegion = "77";

// Opened by main after the import and reset before benchmark::Shutdown. The benchmarks use it
// without a null check.
std::unique_ptr<KladrDatabase> g_db;

QString Folder()
{
    const QString dir = qEnvironmentVariable("KLADR_BENCH_DIR");
    return dir.isEmpty() ? QDir::tempPath() + QStringLiteral("/rekontur_kladr_bench") : dir;
}

QString Digits(long long value, int width)
{
    // Digits(7, 3) gives "007". A value wider than width is not cut.
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// A DBF being written row by row, texts already in code page 866.
class DbfOut {
public:
    // Each column becomes a text field of the given width, in list order. Every row must give its
    // values in that same order.
    DbfOut(const QString& path, std::initializer_list<std::pair<const char*, int>> columns)
        : m_handle(DBFCreateEx(QFile::encodeName(path).constData(), "LDID/38"))
    {
        for (const auto& [name, width] : columns)
            DBFAddField(m_handle, name, FTString, width, 0);
    }
    // Closing the handle completes the file. Generate's three writers close when it returns,
    // before main imports the files.
    ~DbfOut() { DBFClose(m_handle); }
    // Values fill the next record from field 0 upward. A shorter list leaves the remaining fields
    // of that record unwritten.
    void row(std::initializer_list<QByteArray> values)
    {
        int field = 0;
        for (const QByteArray& v : values)
            DBFWriteStringAttribute(m_handle, m_row, field++, v.constData());
        ++m_row;
    }
    int rows() const { return m_row; }

private:
    DBFHandle m_handle;
    int m_row = 0;
};

// These are converted during static initialisation, so ToCp866 runs before main.
const QByteArray kStems[] = {ToCp866(QStringLiteral("Садовая")),   ToCp866(QStringLiteral("Лесная")),
                             ToCp866(QStringLiteral("Ёлочная")),   ToCp866(QStringLiteral("Центральная")),
                             ToCp866(QStringLiteral("Молодёжная")), ToCp866(QStringLiteral("Школьная")),
                             ToCp866(QStringLiteral("Заречная")),  ToCp866(QStringLiteral("Полевая"))};
const QByteArray kSocrStreet = ToCp866(QStringLiteral("ул"));
const QByteArray kSocrHouse = ToCp866(QStringLiteral("ДОМ"));
const QByteArray kSocrRegion = ToCp866(QStringLiteral("обл"));
const QByteArray kSocrDistrict = ToCp866(QStringLiteral("р-н"));
const QByteArray kSocrCity = ToCp866(QStringLiteral("г"));
const QByteArray kSocrLocality = ToCp866(QStringLiteral("д"));
const QByteArray kHouseList = ToCp866(QStringLiteral("1,3,5,7,Ч(2-40),Н(41-99),12а,влд5"));

// The stem rotates with the number, and the number keeps names unique. For example, serial 10
// picks stem 10 % 8 = 2, giving "Ёлочная 10".
QByteArray Name(long long n)
{
    return kStems[n % 8] + ' ' + QByteArray::number(n);
}

// The codes carry the hierarchy: 2 digits of region, then 3 each of district, city and locality,
// which makes 11 digits. KLADR codes add "00" (13 characters), street codes add a four-digit
// street and "00" (17), and house codes add the street and "0001" (19). These lengths match the
// CODE widths.
void Generate(const QString& folder)
{
    QDir().mkpath(folder);
    DbfOut kladr(folder + "/KLADR.DBF", {{"NAME", 40}, {"SOCR", 10}, {"CODE", 13}, {"INDEX", 6}, {"GNINMB", 4},
                                          {"UNO", 4}, {"OCATD", 11}, {"STATUS", 1}});
    DbfOut street(folder + "/STREET.DBF", {{"NAME", 40}, {"SOCR", 10}, {"CODE", 17}, {"INDEX", 6}, {"GNINMB", 4},
                                             {"UNO", 4}, {"OCATD", 11}});
    DbfOut doma(folder + "/DOMA.DBF", {{"NAME", 40}, {"KORP", 10}, {"SOCR", 10}, {"CODE", 19}, {"INDEX", 6},
                                         {"GNINMB", 4}, {"UNO", 4}, {"OCATD", 11}});
    // One counter is shared by objects and streets. It numbers names and OKATO values, so every
    // OKATO is distinct.
    long long serial = 0;
    // parent11 is the 11-digit code of a city or locality. Each street gets one house row, and a
    // street whose serial is a multiple of 3 gets a second one ending in "0002".
    const auto addStreets = [&](const QString& parent11, int count) {
        for (int s = 1; s <= count; ++s) {
            const QByteArray code = (parent11 + Digits(s, 4)).toLatin1();
            const QByteArray okato = Digits(++serial, 11).toLatin1();
            street.row({Name(serial), kSocrStreet, code + "00", "170000", "", "", okato});
            doma.row({kHouseList, "", kSocrHouse, code + "0001", "170001", "", "", okato});
            if (serial % 3 == 0)
                doma.row({ToCp866(QStringLiteral("9-11,13")), "", kSocrHouse, code + "0002", "170002", "", "", okato});
        }
    };
    const auto addObject = [&](const QByteArray& socr, const QString& code11) {
        kladr.row({Name(++serial), socr, (code11 + "00").toLatin1(), "170000", "", "", Digits(serial, 11).toLatin1(),
                   "0"});
    };
    for (int r = 1; r <= kRegions; ++r) {
        const QString region = Digits(r, 2);
        // Region r with district, city and locality all "000".
        addObject(kSocrRegion, region + "000000000");
        for (int c = 1; c <= kCitiesPerRegion; ++c) {
            // A city placed directly in the region: district 000, city c, locality 000. For
            // example, region 45, city 3 gives "45000003000".
            const QString city = region + "000" + Digits(c, 3) + "000";
            addObject(kSocrCity, city);
            addStreets(city, region == QLatin1String(kBigRegion) && c == 1 ? kBigCityStreets : kStreetsPerCity);
        }
        for (int d = 1; d <= kDistricts; ++d) {
            const QString district = region + Digits(d, 3);
            addObject(kSocrDistrict, district + "000000");
            for (int l = 1; l <= kLocalities; ++l) {
                // A locality of a district with city part 000. For example, district 017, locality
                // 033 gives "45017000033", the one BM_ResolveLocality and BM_OkatoOnly use.
                const QString locality = district + "000" + Digits(l, 3);
                addObject(kSocrLocality, locality);
                addStreets(locality, kStreetsPerLocality);
            }
        }
    }
    // Counts go to stderr, so stdout holds only the import line and the benchmark output.
    std::fprintf(stderr, "generated KLADR %d, STREET %d, DOMA %d rows\n", kladr.rows(), street.rows(), doma.rows());
}

// Street 2500 of region 77's city 001, in the middle of its 5,000 streets. District and locality
// are left unset.
KladrCodeParts BigCityStreet()
{
    KladrCodeParts p;
    p.region = QString::fromLatin1(kBigRegion);
    p.city = QStringLiteral("001");
    p.street = QStringLiteral("2500");
    return p;
}

void BM_Regions(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_db->regions());
}
void BM_Districts(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_db->districts(QStringLiteral("45")));
}
void BM_CitiesOfRegion(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_db->citiesOfRegion(QStringLiteral("45")));
}
void BM_CitiesOfDistrict(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_db->citiesOfDistrict(QStringLiteral("45"), QStringLiteral("017")));
}
void BM_LocalitiesOfDistrict(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_db->localities(QStringLiteral("45"), QStringLiteral("017"), QStringLiteral("000")));
}
void BM_StreetsOfLocality(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_db->streets(QStringLiteral("45"), QStringLiteral("017"), QStringLiteral("000"),
                                               QStringLiteral("033")));
}
void BM_StreetsOfBigCity(benchmark::State& state)
{
    for (auto _ : state) {
        // In the argument order region, district, city, locality, the big city is district 000 and
        // city 001.
        const auto rows = g_db->streets(QString::fromLatin1(kBigRegion), QStringLiteral("000"), QStringLiteral("001"),
                                        QStringLiteral("000"));
        // Checking the count makes a short or broken import fail the run instead of being timed.
        if (!rows || rows->size() != kBigCityStreets)
            state.SkipWithError("unexpected street count");
        benchmark::DoNotOptimize(rows);
    }
}
void BM_ResolveStreetAndHouse(benchmark::State& state)
{
    AddressResolutionInput input;
    // The street is looked up once, untimed, to form the text the resolver has to match: its name,
    // a space and its abbreviation.
    const auto rows = g_db->streetRows(BigCityStreet());
    if (!rows || rows->isEmpty()) {
        state.SkipWithError("street not found");
        return;
    }
    input.streetText = rows->first().name + QLatin1Char(' ') + rows->first().socr;
    input.house = QStringLiteral("12 д");
    for (auto _ : state) {
        AddressCodeResolver resolver;  // a fresh one always queries
        // The parts are rebuilt every iteration, so each call starts from the same input.
        KladrCodeParts parts = BigCityStreet();
        const auto codes = resolver.resolve(*g_db, parts, input);
        if (!codes || !codes->houseFound)
            state.SkipWithError("house not found");
        benchmark::DoNotOptimize(codes);
    }
}
void BM_ResolveLocality(benchmark::State& state)
{
    KladrCodeParts start;
    start.region = QStringLiteral("45");
    start.district = QStringLiteral("017");
    start.locality = QStringLiteral("033");
    for (auto _ : state) {
        AddressCodeResolver resolver;
        KladrCodeParts parts = start;
        // No street or house text is given, so only the code parts are resolved.
        benchmark::DoNotOptimize(resolver.resolve(*g_db, parts, {}));
    }
}
void BM_OkatoOnly(benchmark::State& state)
{
    // Region 45, district 017, locality 033, with "00" appended: the same locality the other
    // queries use.
    const auto locality = g_db->kladrByCode(QStringLiteral("4501700003300"));
    if (!locality) {
        state.SkipWithError("locality not found");
        return;
    }
    for (auto _ : state) {
        const auto address = FindAddressByOkato(*g_db, locality->okato);
        if (!address)
            state.SkipWithError("OKATO not found");
        benchmark::DoNotOptimize(address);
    }
}

}  // namespace

BENCHMARK(BM_Regions)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Districts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CitiesOfRegion)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CitiesOfDistrict)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LocalitiesOfDistrict)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StreetsOfLocality)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StreetsOfBigCity)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ResolveStreetAndHouse)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ResolveLocality)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OkatoOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString folder = Folder();
    const QString dbf = folder + QStringLiteral("/dbf");
    // DOMA in either letter case counts as present, and then generation is skipped. The import
    // below runs on every start.
    if (!QFile::exists(dbf + QStringLiteral("/DOMA.DBF")) && !QFile::exists(dbf + QStringLiteral("/DOMA.dbf"))) {
        QElapsedTimer t;
        t.start();
        Generate(dbf);
        std::fprintf(stderr, "generation: %.1f s\n", t.elapsed() / 1000.0);
    }
    const QString database = folder + QStringLiteral("/kladr.sqlite");
    QElapsedTimer t;
    t.start();
    const KladrImportResult result = ImportKladrDistribution(dbf, database);
    if (!result.ok) {
        std::fprintf(stderr, "import failed: %s\n", qPrintable(result.error));
        return 1;
    }
    std::printf("import: KLADR %lld, STREET %lld, DOMA %lld rows in %.1f s\n", static_cast<long long>(result.kladrRows),
                static_cast<long long>(result.streetRows), static_cast<long long>(result.domaRows),
                t.elapsed() / 1000.0);
    // If open returns null, the process exits with 1 before any benchmark runs.
    g_db = KladrDatabase::open(database);
    if (!g_db)
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    // The database is released before benchmark::Shutdown and before app goes out of scope.
    g_db.reset();
    benchmark::Shutdown();
    return 0;
}
