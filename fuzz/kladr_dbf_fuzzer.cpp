// The KLADR importer on a classifier distribution one of whose DBF files is
// the fuzzer's bytes (the others are a small valid classifier), and the
// address database it writes, queried level by level as the address dialog
// queries it.
//
// Input: which file is replaced (KLADR, STREET, DOMA, SOCRBASE); then its
// bytes.
#include <QDir>
#include <QFile>

#include <memory>

#include "address/kladr_fixture.h"
#include "fuzz_support.h"

namespace {

const QString kFiles[] = {QStringLiteral("KLADR.DBF"), QStringLiteral("STREET.DBF"), QStringLiteral("DOMA.DBF"),
                          QStringLiteral("SOCRBASE.DBF")};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// What the address dialog asks, from the regions down to the houses of the
// first street found.
void Query(KladrDatabase& db)
{
    const auto regions = db.regions();
    if (!regions)
        return;
    for (const KladrRow& region : regions->mid(0, 4)) {
        const QString r = region.code.left(2);
        (void)db.citiesOfRegion(r);
        (void)db.kladrByOkato(region.okato);
        (void)db.kladrByCode(region.code);
        const auto districts = db.districts(r);
        const QString d = districts && !districts->isEmpty() ? districts->first().code.mid(2, 3) : QStringLiteral("000");
        (void)db.citiesOfDistrict(r, d);
        const auto localities = db.localities(r, d, QStringLiteral("000"));
        const QString l = localities && !localities->isEmpty() ? localities->first().code.mid(8, 3) : QStringLiteral("000");
        const auto streets = db.streets(r, d, QStringLiteral("000"), l);
        KladrCodeParts parts;
        parts.region = r;
        parts.district = d;
        parts.locality = l;
        if (streets && !streets->isEmpty())
            parts.street = streets->first().code.mid(11, 4);
        (void)db.objectRows(parts);
        (void)db.streetRows(parts);
        (void)db.houseRows(parts);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The valid classifier of the address tests, read once.
    static const KladrFixture fixture;
    static QByteArray valid[4];
    static const QString folder = fuzz::WorkFolder() + QStringLiteral("/kladr");
    if (valid[0].isEmpty()) {
        for (int i = 0; i < 4; ++i)
            valid[i] = ReadAll(fixture.dbfFolder() + u'/' + kFiles[i]);
        QDir().mkpath(folder);
    }
    fuzz::Input input(data, size);
    const int replaced = input.choice(4);
    for (int i = 0; i < 4; ++i)
        if (!WriteAll(folder + u'/' + kFiles[i], i == replaced ? input.rest() : valid[i]))
            return 0;
    const QString output = fuzz::WorkFolder() + QStringLiteral("/kladr.sqlite");
    if (!ImportKladrDistribution(folder, output).ok)
        return 0;
    if (const std::unique_ptr<KladrDatabase> db = KladrDatabase::open(output))
        Query(*db);
    return 0;
}
