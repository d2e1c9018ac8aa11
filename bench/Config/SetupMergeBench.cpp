// The merge after setup on generated configurations of 1,000, 10,000 and 26,000 device rows:
// the running configuration started as the program starts it, a setup copy loaded as the
// setup window loads it, one device renamed (or 301 deleted) in the copy, and the merge that
// Close with Save runs, in a process of its own per run. Prints per size the quickest of
// three merges beside the plain read of the same rows; the merge should stay within 1 s at
// 26,000 rows and grow at most linearly from 1,000. Other sizes may be given as arguments.
#include "CBenchConfiguration.h"
#include "CBenchUsage.h"
#include "CSystemFigures.h"
#include "DeviceType.h"
#include "DeviceViews.h"
#include "QGlobalConfig.h"
#include "SetupMerge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const char kMergeArgument[] = "--merge";
const char kSeedArgument[] = "--seed";
constexpr int kRuns = 3;
constexpr int kDeleted = 301;

QString DatabasePath(const QString& dataHome)
{
    return dataHome + QStringLiteral("/bench_setup_merge/configDatabase.db3");
}

// Milliseconds of the quickest merge of the kind, each on the database as generated; -1
// when one failed.
double QuickestMerge(const QString& kind, const QString& dataHome, const QString& generated)
{
    double best = -1;
    for (int run = 0; run < kRuns; ++run) {
        QFile::remove(DatabasePath(dataHome));
        if (!QFile::copy(generated, DatabasePath(dataHome)))
            return -1;
        bool ok = false;
        const double ms = CBenchConfiguration::RunChild({QLatin1String(kMergeArgument), kind}, dataHome).toDouble(&ok);
        if (!ok)
            return -1;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

int Measure(const QList<int>& sizes)
{
    std::printf("%10s %16s %16s %14s %12s %14s\n", "devices", "rename merge ms", "301 deleted ms", "plain read ms",
                "goal ms", "load 1/5 min");
    double firstRename = -1;
    double firstDelete = -1;
    int firstRows = 0;
    for (int deviceRows : sizes) {
        QTemporaryDir home;
        // The first start makes and seeds the database; the rows go in afterwards.
        if (CBenchConfiguration::RunChild({QLatin1String(kSeedArgument)}, home.path()).isEmpty()) {
            std::fprintf(stderr, "the hub did not start on an empty work directory\n");
            return 1;
        }
        const int written = CBenchConfiguration::Fill(DatabasePath(home.path()), deviceRows);
        const QString generated = home.filePath(QStringLiteral("generated.db3"));
        const double plain = CBenchConfiguration::PlainReadMs(DatabasePath(home.path()));
        const double rename = QFile::copy(DatabasePath(home.path()), generated)
            ? QuickestMerge(QStringLiteral("rename"), home.path(), generated)
            : -1;
        const double removed = QuickestMerge(QStringLiteral("delete"), home.path(), generated);
        if (written == 0 || plain < 0 || rename < 0 || removed < 0) {
            std::fprintf(stderr, "the run of %d devices failed\n", deviceRows);
            return 1;
        }
        if (firstRows == 0) {
            firstRows = written;
            firstRename = rename;
            firstDelete = removed;
        }
        std::printf("%10d %16.1f %16.1f %14.1f %12s %14s\n", written, rename, removed, plain,
                    written >= 26000 ? "1000" : "-", qPrintable(CSystemFigures::LoadAverage()));
        std::printf("%10s %16.1f %16.1f %14s   (times the %d-row figure, %.1f times the rows)\n", "", rename / firstRename,
                    removed / firstDelete, "", firstRows, double(written) / firstRows);
        std::fflush(stdout);
    }
    return 0;
}

// Starts a hub as the program does, so that the database is made and seeded.
int Seed()
{
    QGlobalConfig* running = QGlobalConfig::GetInstance();
    running->init();
    std::printf("seeded\n");
    return 0;
}

// The edit of the setup copy: one camera renamed, or the first cameras deleted.
bool Edit(QGlobalConfig& setup, const QString& kind)
{
    int deleted = 0;
    for (TySpDeviceInfo device : setup.GetAllDevice(true)) {
        if (!IsCameraDevice(device->GetDeviceType()))
            continue;
        if (kind == QLatin1String("rename"))
            return device->SetDeviceName(device->GetDeviceName(true) + QStringLiteral(" renamed"));
        if (!setup.DeleteDevice(device, false))
            return false;
        if (++deleted == kDeleted)
            return true;
    }
    return false;
}

// The running configuration and a setup copy over the work directory's database, the edit,
// and the milliseconds of the merge.
int Merge(const QString& kind)
{
    QGlobalConfig* running = QGlobalConfig::GetInstance();
    running->init();
    const QString login = QStringLiteral("qorvy");
    if (!running->Set_LoginUser(login, login, false))
        return 1;
    QGlobalConfig setup;
    setup.initCopy();
    if (!setup.Set_LoginUser(login, login, false) || !Edit(setup, kind))
        return 1;
    setup.SetChangeConfig(QGlobalConfig::ChangeDevices);
    QElapsedTimer timer;
    timer.start();
    const bool stored =
        SELVANTAV2::SetupMerge(&setup, running, SELVANTAV2::DeviceViews({}), QGlobalConfig::ChangeDevices).Run();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!stored)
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
    QCoreApplication::setApplicationName(QStringLiteral("bench_setup_merge"));
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    if (argc > 1 && qstrcmp(argv[1], kSeedArgument) == 0)
        return Seed();
    if (argc > 2 && qstrcmp(argv[1], kMergeArgument) == 0)
        return Merge(QString::fromLatin1(argv[2]));
    return Measure(CBenchConfiguration::Sizes(argc, argv));
}
