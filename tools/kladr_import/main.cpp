// kladr_import FOLDER OUTPUT
// Reads KLADR.DBF, STREET.DBF, DOMA.DBF (and SOCRBASE.DBF) from FOLDER and
// writes the address database OUTPUT (usually "kladr.sqlite").
#include "address/kladr_import.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

// Exit codes are 2 for a wrong argument count, 1 for a failed import and 0 for success. The
// argument list includes the program name, which is why three entries are required.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kladr_import FOLDER OUTPUT\n"
                             "  FOLDER  the classifier's distribution (KLADR.DBF, STREET.DBF, DOMA.DBF, SOCRBASE.DBF)\n"
                             "  OUTPUT  the database to write, e.g. kladr.sqlite\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    const KladrImportResult result =
        ImportKladrDistribution(args[1], args[2], [](const QString& table, qint64 done, qint64 total) {
            std::fprintf(stderr, "\r%s: %lld / %lld", qPrintable(table), static_cast<long long>(done),
                         static_cast<long long>(total));
            if (done == total)
                std::fputc('\n', stderr);
            std::fflush(stderr);
        });
    if (!result.ok) {
        std::fprintf(stderr, "kladr_import: %s\n", qPrintable(result.error));
        return 1;
    }
    // The summary goes to stdout, while progress and errors go to stderr. Elapsed milliseconds are
    // converted to seconds with one decimal place.
    std::printf("KLADR %lld, STREET %lld, DOMA %lld, SOCRBASE %lld rows in %.1f s\n",
                static_cast<long long>(result.kladrRows), static_cast<long long>(result.streetRows),
                static_cast<long long>(result.domaRows), static_cast<long long>(result.socrRows),
                timer.elapsed() / 1000.0);
    return 0;
}
