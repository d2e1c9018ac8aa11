// Generates configuration databases of 1,000, 10,000 and 26,000 device rows (cameras,
// recorders of 16 channels, device groups, user groups and users with allow lists,
// e-map items on the devices) and starts the configuration hub on each in a process
// of its own. Prints the start-up time per size beside a plain read of the same rows;
// both should grow linearly with the rows. Other sizes may be given as arguments.
#include "CBenchConfiguration.h"
#include "CBenchUsage.h"
#include "CSystemFigures.h"
#include "QGlobalConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const char kStartArgument[] = "--start-hub";
const char kReadArgument[] = "--read-rows";
constexpr int kRuns = 3;

QString WorkDir(const QString& dataHome)
{
    return dataHome + QStringLiteral("/bench_config_load");
}

QString DatabasePath(const QString& dataHome)
{
    return WorkDir(dataHome) + QStringLiteral("/configDatabase.db3");
}

// Milliseconds of the quickest of several runs of the mode; -1 when one failed.
double Quickest(const char* mode, const QString& dataHome)
{
    double best = -1;
    for (int run = 0; run < kRuns; ++run) {
        bool ok = false;
        const double ms = CBenchConfiguration::RunChild({QLatin1String(mode)}, dataHome).toDouble(&ok);
        if (!ok)
            return -1;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

int Measure(const QList<int>& sizes)
{
    std::printf("%10s %14s %14s %16s %18s %14s\n", "devices", "hub start ms", "plain read ms", "hub us/device",
                "hub/plain read", "load 1/5 min");
    for (int deviceRows : sizes) {
        QTemporaryDir home;
        // The first start makes and seeds the database; the rows go in afterwards.
        if (CBenchConfiguration::RunChild({QLatin1String(kStartArgument)}, home.path()).isEmpty()) {
            std::fprintf(stderr, "the hub did not start on an empty work directory\n");
            return 1;
        }
        const int written = CBenchConfiguration::Fill(DatabasePath(home.path()), deviceRows);
        const double hub = Quickest(kStartArgument, home.path());
        const double plain = Quickest(kReadArgument, home.path());
        if (written == 0 || hub < 0 || plain < 0) {
            std::fprintf(stderr, "the run of %d devices failed\n", deviceRows);
            return 1;
        }
        std::printf("%10d %14.1f %14.1f %16.1f %18.1f %14s\n", written, hub, plain, hub * 1000 / written, hub / plain,
                    qPrintable(CSystemFigures::LoadAverage()));
        std::fflush(stdout);
    }
    return 0;
}

// Starts the hub as the program does and prints the milliseconds it took.
int StartHub()
{
    QGlobalConfig hub;
    QElapsedTimer timer;
    timer.start();
    hub.init();
    std::printf("%.1f\n", timer.nsecsElapsed() / 1e6);
    return 0;
}

// Reads every row of the tables the hub loads, as a floor for the hub's load.
int ReadRows()
{
    const double ms = CBenchConfiguration::PlainReadMs(DatabasePath(qEnvironmentVariable("XDG_DATA_HOME")));
    if (ms < 0)
        return 1;
    std::printf("%.1f\n", ms);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (CBenchUsage::Asked(argc, argv, "[DEVICE ROWS ...]   (1000 10000 26000)"))
        return 0;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_config_load"));
    if (argc > 1 && qstrcmp(argv[1], kStartArgument) == 0)
        return StartHub();
    if (argc > 1 && qstrcmp(argv[1], kReadArgument) == 0)
        return ReadRows();
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    return Measure(CBenchConfiguration::Sizes(argc, argv));
}
