// The setup window of the started program on generated configurations of growing size
// (the configurations of bench_config_load, with loopback addresses). Per size, each in a
// program of its own with its own folders: a first start makes the configuration
// database, the rows are written into it, and the measured start logs in through the
// login dialog (the main window fills its device and group trees), opens the setup window
// from the title bar's menu, shows each tab for the first time, renames one camera on the
// Devices page as its modify dialog does, saves, and closes the window, which merges the
// saved changes into the running configuration. Prints per step the wall time and the GUI
// thread's CPU time beside a plain read of the same rows and the 101-row figure, with the
// machine's load, the program's resident memory after the login and 3 s after the window
// closed, and then how the figures grew from 1,000 to 26,000 rows beside the goals.
// With --runs N each size is measured N times and the quickest figures are printed.
// Under xvfb-run as the window system gives it; without a display on the offscreen platform.
#include "Brevmont.h"
#include "CBenchConfiguration.h"
#include "CProgramRig.h"
#include "CSetupRun.h"
#include "CSystemFigures.h"
#include "ProgramMain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMap>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const char kSeedMode[] = "--seed-database";
const char kMeasureMode[] = "--measure-setup";
constexpr int kBaselineRows = 100;
constexpr int kPlainReads = 3;
constexpr int kChildTimeoutMs = 4 * 60 * 60 * 1000;
constexpr double kGrowthGoal = 30;

struct Goal
{
    const char* step;
    const char* text;
    double ms;
};

// The steps in the order they run; 0 ms: no goal of its own.
const Goal kSteps[] = {
    {"login", "login (main window's trees)", 1000},
    {"setup-shown", "setup window shown", 2000},
    {"tab-user", "User tab shown", 1000},
    {"tab-event", "Event tab shown", 1000},
    {"tab-map", "Map tab shown", 1000},
    {"tab-backup", "Backup tab shown", 1000},
    {"save", "Save to \"Save Complete\"", 1000},
    {"close-merged", "close, merged", 1000},
};

struct Figures
{
    int rows = 0;
    double plainMs = 0;
    QString load;
    // Wall and GUI-thread CPU milliseconds by step.
    QMap<QString, QPair<double, double>> steps;
    // Resident bytes after the login and after the close, of the last run.
    qint64 residentAfterLogin = 0;
    qint64 residentAfterClose = 0;
};

void EndNow(int status)
{
    std::fflush(stdout);
    std::_Exit(status);
}

int Seed(int argc, char** argv)
{
    Brevmont::SetStartPause(0);
    return BrevmontMain(argc, argv, [](Brevmont*) { EndNow(0); });
}

int Measure(int argc, char** argv)
{
    Brevmont::SetStartPause(0);
    return BrevmontMain(argc, argv, [](Brevmont* window) { (new CSetupRun(window))->Start(); });
}

// The child's output lines; empty when it failed.
QList<QByteArray> RunChild(const CProgramRig& rig, const char* mode)
{
    QProcess child;
    QProcessEnvironment environment = rig.Environment();
    if (!environment.contains(QStringLiteral("DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;*.info=false;*.warning=false"));
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    child.setProcessEnvironment(environment);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(mode)});
    const bool finished = child.waitForFinished(kChildTimeoutMs);
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("FAILED"))
            std::fprintf(stderr, "program: %s\n", line.constData());
    }
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    return lines;
}

// The quickest of the runs, for wall and CPU time each.
void KeepQuickest(QPair<double, double>& kept, const QPair<double, double>& run)
{
    kept.first = kept.first <= 0 ? run.first : std::min(kept.first, run.first);
    kept.second = kept.second <= 0 ? run.second : std::min(kept.second, run.second);
}

bool RunSize(int rows, int runs, Figures& figures)
{
    CProgramRig rig;
    const QString database = rig.WorkFolder() + QStringLiteral("/configDatabase.db3");
    if (RunChild(rig, kSeedMode).isEmpty() || (figures.rows = CBenchConfiguration::Fill(database, rows)) == 0)
        return false;
    figures.plainMs = -1;
    for (int read = 0; read < kPlainReads; ++read) {
        const double ms = CBenchConfiguration::PlainReadMs(database);
        figures.plainMs = figures.plainMs < 0 ? ms : std::min(figures.plainMs, ms);
    }
    figures.load = CSystemFigures::LoadAverage();
    // Each run starts on what the one before saved: the same rows, one name longer.
    for (int run = 0; run < runs; ++run) {
        int steps = 0;
        for (const QByteArray& line : RunChild(rig, kMeasureMode)) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 4 && fields[0] == "RESULT" && ++steps)
                KeepQuickest(figures.steps[QString::fromLatin1(fields[1])], {fields[2].toDouble(), fields[3].toDouble()});
            if (fields.size() == 3 && fields[0] == "MEMORY") {
                figures.residentAfterLogin = fields[1].toLongLong();
                figures.residentAfterClose = fields[2].toLongLong();
            }
        }
        if (steps != int(std::size(kSteps)))
            return false;
    }
    return figures.plainMs >= 0;
}

void PrintSize(const Figures& figures, const Figures& baseline)
{
    std::printf("\n%d device rows: plain read %.1f ms, load before the run %s\n", figures.rows, figures.plainMs,
                qPrintable(figures.load));
    std::printf("%-30s %10s %12s %14s %14s %10s\n", "step", "wall ms", "GUI CPU ms", "x plain read",
                qPrintable(QStringLiteral("x %1 rows").arg(baseline.rows)), "goal ms");
    for (const Goal& goal : kSteps) {
        const QPair<double, double> step = figures.steps.value(QLatin1String(goal.step));
        const double base = baseline.steps.value(QLatin1String(goal.step)).first;
        std::printf("%-30s %10.1f %12.1f %14.1f %14.1f %10.0f\n", goal.text, step.first, step.second,
                    step.first / figures.plainMs, base > 0 ? step.first / base : 0.0, goal.ms);
    }
    const double mib = 1 << 20;
    std::printf("memory: RSS %.1f MiB after the login, %.1f MiB 3 s after the setup window closed (%+.1f MiB)\n",
                figures.residentAfterLogin / mib, figures.residentAfterClose / mib,
                (figures.residentAfterClose - figures.residentAfterLogin) / mib);
    std::fflush(stdout);
}

// How each step grew from the smallest measured size to the largest, beside the goals.
void PrintGrowth(const Figures& small, const Figures& large)
{
    std::printf("\ngrowth from %d to %d device rows (goal: at most %.0fx), and the goals at %d rows\n", small.rows,
                large.rows, kGrowthGoal, large.rows);
    std::printf("%-30s %10s %12s %22s\n", "step", "wall x", "GUI CPU x", "wall against the goal");
    for (const Goal& goal : kSteps) {
        const QPair<double, double> a = small.steps.value(QLatin1String(goal.step));
        const QPair<double, double> b = large.steps.value(QLatin1String(goal.step));
        std::printf("%-30s %10.1f %12.1f %15.1f/%-6.0f %s\n", goal.text, b.first / a.first, b.second / a.second, b.first,
                    goal.ms, b.first <= goal.ms && b.first / a.first <= kGrowthGoal ? "met" : "MISSED");
    }
}

int Compare(const QList<int>& sizes, int runs)
{
    std::printf("the setup window of the started program on %s, the quickest of %d run%s per size\n",
                qEnvironmentVariableIsSet("DISPLAY") ? "the X display" : "the offscreen platform", runs,
                runs == 1 ? "" : "s");
    Figures baseline;
    if (!RunSize(kBaselineRows, runs, baseline)) {
        std::fprintf(stderr, "the run of %d device rows failed\n", kBaselineRows);
        return 1;
    }
    PrintSize(baseline, baseline);
    QList<Figures> measured;
    for (int rows : sizes) {
        Figures figures;
        if (!RunSize(rows, runs, figures)) {
            std::fprintf(stderr, "the run of %d device rows failed\n", rows);
            return 1;
        }
        PrintSize(figures, baseline);
        measured.append(figures);
    }
    if (measured.size() > 1)
        PrintGrowth(measured.first(), measured.last());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], kSeedMode) == 0)
        return Seed(1, argv);
    if (argc == 2 && qstrcmp(argv[1], kMeasureMode) == 0)
        return Measure(1, argv);
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The setup window of the started program on generated configurations: the login, the window "
                       "shown, each tab shown, Save after one renamed device and the close with the merge, beside a "
                       "plain read of the rows and the %1-row figure.")
            .arg(kBaselineRows));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("rows"), QStringLiteral("Device rows per size (1000 10000 26000)."),
                                 QStringLiteral("[ROWS ...]"));
    const QCommandLineOption runsOption("runs", "Measured runs per size; the quickest is printed (1).", "N", "1");
    parser.addOption(runsOption);
    parser.process(application);
    bool runsOk = false;
    const int runs = parser.value(runsOption).toInt(&runsOk);
    if (!runsOk || runs < 1) {
        std::fprintf(stderr, "bad value\n%s", qPrintable(parser.helpText()));
        return 1;
    }
    QList<int> sizes;
    for (const QString& text : parser.positionalArguments()) {
        bool ok = false;
        sizes.append(text.toInt(&ok));
        if (!ok || sizes.last() < 1) {
            std::fprintf(stderr, "bad value\n%s", qPrintable(parser.helpText()));
            return 1;
        }
    }
    if (sizes.isEmpty())
        sizes = {1000, 10000, 26000};
    return Compare(sizes, runs);
}
