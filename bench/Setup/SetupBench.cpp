// The setup window of the started program on generated configurations of growing size
// (the configurations of bench_config_load, with loopback addresses, groups of cameras and
// recorders and groups of recorder channels without their recorder). Per size, in a program
// of its own with its own folders, a first start makes the configuration database and the
// rows are written into it; then each road starts the program on that database as written,
// logs in through the login dialog (the main window fills its device and group trees), opens
// the setup window from the title bar's menu and goes on as an operator would: a camera
// renamed in Device Modify's dialog after each tab's first showing, saved and closed; 300
// cameras deleted on the Devices page, saved and closed; the window closed again without an
// edit; every device of a filtered list deleted through its check-all box and closed with
// Save. After each close the database is compared with what the edit should have written.
// Prints per step the wall time and the GUI thread's CPU time of the median and of the
// quickest run beside a plain read of the same rows and the 100-row figure, the merge
// checks, with the machine's load, and then how the figures grew from 1,000 to 26,000 rows
// beside the goals. Under xvfb-run as the window system gives it; without a display on the
// offscreen platform.
#include "Brevmont.h"
#include "CBenchConfiguration.h"
#include "CConfigTables.h"
#include "CProgramRig.h"
#include "CSetupRun.h"
#include "CSystemFigures.h"
#include "ProgramMain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

const char kSeedMode[] = "--seed-database";
const char kMeasureMode[] = "--measure-setup";
constexpr int kBaselineRows = 100;
constexpr int kPlainReads = 3;
constexpr int kChildTimeoutMs = 4 * 60 * 60 * 1000;
constexpr double kGrowthGoal = 30;
constexpr double kDeleteAllGoalMs = 5000;
constexpr int kDifferencesShown = 3;

struct RoadName
{
    CSetupRun::Road road;
    const char* name;
    const char* text;
};

const RoadName kRoads[] = {
    {CSetupRun::Rename, "rename", "a camera renamed in Device Modify"},
    {CSetupRun::Delete, "delete", "300 cameras deleted"},
    {CSetupRun::Untouched, "untouched", "Setup closed without an edit"},
    {CSetupRun::DeleteAll, "delete-all", "every device deleted"},
};

const QStringList kSharedSteps{QStringLiteral("login"), QStringLiteral("setup-shown")};

struct Goal
{
    const char* step;
    const char* text;
    double ms;
};

// The steps in the order the roads run them; 0 ms: no goal of its own. The login and the
// window's showing are those of the first road.
const Goal kSteps[] = {
    {"login", "login (main window's trees)", 1000},
    {"setup-shown", "setup window shown", 2000},
    {"tab-user", "User tab shown", 1000},
    {"tab-event", "Event tab shown", 1000},
    {"tab-map", "Map tab shown", 1000},
    {"tab-backup", "Backup tab shown", 1000},
    {"modify-dialog", "Device Modify's dialog shown", 0},
    {"modify-ok", "Device Modify's OK", 0},
    {"save", "Save to \"Save Complete\"", 1000},
    {"close-merged", "close, merged", 1000},
    {"delete", "Delete of 300, the question's OK", 500},
    {"save-after-delete", "Save after it", 1000},
    {"close-after-delete", "close, merged", 1000},
    {"close-untouched", "untouched Setup closed", 1000},
    {"delete-all", "Delete of every device", 0},
    {"close-all", "close with Save, merged", 0},
};

struct Run
{
    double wall = 0;
    double cpu = 0;
};

struct Check
{
    int rowsCompared = 0;
    int rowsDiffering = 0;
    QStringList asked;
    QStringList differences;
};

struct Figures
{
    int rows = 0;
    double plainMs = 0;
    QString load;
    QMap<QString, QList<Run>> steps;
    QMap<QString, Check> checks;
    // Resident bytes after the login and 3 s after the close of the first road, last run.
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

int Measure(int argc, char** argv, CSetupRun::Road road)
{
    Brevmont::SetStartPause(0);
    return BrevmontMain(argc, argv, [road](Brevmont* window) { (new CSetupRun(window, road))->Start(); });
}

// The child's output lines; empty when it failed.
QList<QByteArray> RunChild(const CProgramRig& rig, const QStringList& arguments)
{
    QProcess child;
    QProcessEnvironment environment = rig.Environment();
    if (!environment.contains(QStringLiteral("DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;*.info=false;*.warning=false"));
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    child.setProcessEnvironment(environment);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), arguments);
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

// The database as the generation wrote it, in place of what the last road saved.
bool Restore(const QString& pristine, const QString& database)
{
    QFile::remove(database + QStringLiteral("-journal"));
    return (!QFile::exists(database) || QFile::remove(database)) && QFile::copy(pristine, database);
}

// Applies one EDIT line of the child to what the rows should become.
void Expect(CConfigTables& expected, const QByteArray& line)
{
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() >= 4 && fields[1] == "rename") {
        expected.ExpectValue(QStringLiteral("tbl_devices"), QString::fromLatin1(fields[2]), QStringLiteral("device_name"),
                             QString::fromUtf8(line.mid(line.indexOf(fields[2]) + fields[2].size() + 1)));
    } else if (fields.size() == 3 && fields[1] == "delete") {
        QSet<qint64> indexes;
        for (const QByteArray& index : fields[2].split(','))
            indexes << index.toLongLong();
        expected.ExpectDevicesDeleted(indexes);
    }
}

// One road on the database as generated: its step figures, and how its close left the rows.
bool RunRoad(const CProgramRig& rig, const QString& pristine, const CConfigTables& generated, const RoadName& road,
             Figures& figures)
{
    const QString database = rig.WorkFolder() + QStringLiteral("/configDatabase.db3");
    if (!Restore(pristine, database))
        return false;
    const QList<QByteArray> lines = RunChild(rig, {QLatin1String(kMeasureMode), QLatin1String(road.name)});
    if (lines.isEmpty())
        return false;
    CConfigTables expected = generated;
    Check check;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 4 && fields[0] == "RESULT") {
            const QString step = QString::fromLatin1(fields[1]);
            // Every road logs in and shows the window; the first road's figures are kept.
            if (road.road == kRoads[0].road || !kSharedSteps.contains(step))
                figures.steps[step].append({fields[2].toDouble(), fields[3].toDouble()});
        } else if (line.startsWith("EDIT ")) {
            Expect(expected, line);
        } else if (line.startsWith("ASKED ")) {
            check.asked << QString::fromUtf8(line.mid(6));
        } else if (fields.size() == 3 && fields[0] == "MEMORY" && road.road == kRoads[0].road) {
            figures.residentAfterLogin = fields[1].toLongLong();
            figures.residentAfterClose = fields[2].toLongLong();
        }
    }
    CConfigTables written;
    if (!written.Read(database))
        return false;
    const CConfigTables::Comparison comparison = CConfigTables::Compare(expected, written);
    check.rowsCompared = comparison.rowsCompared;
    check.rowsDiffering = comparison.rowsDiffering;
    check.differences = comparison.differences.mid(0, kDifferencesShown);
    // The worst of the runs is kept.
    Check& kept = figures.checks[QLatin1String(road.name)];
    if (kept.rowsCompared == 0
        || std::make_pair(check.rowsDiffering, check.asked.size()) > std::make_pair(kept.rowsDiffering, kept.asked.size()))
        kept = check;
    return true;
}

bool RunSize(int rows, int runs, Figures& figures)
{
    CProgramRig rig;
    const QString database = rig.WorkFolder() + QStringLiteral("/configDatabase.db3");
    const QString pristine = rig.Root() + QStringLiteral("/generated.db3");
    if (RunChild(rig, {QLatin1String(kSeedMode)}).isEmpty() || (figures.rows = CBenchConfiguration::Fill(database, rows)) == 0
        || !QFile::copy(database, pristine))
        return false;
    figures.plainMs = -1;
    for (int read = 0; read < kPlainReads; ++read) {
        const double ms = CBenchConfiguration::PlainReadMs(database);
        figures.plainMs = figures.plainMs < 0 ? ms : std::min(figures.plainMs, ms);
    }
    CConfigTables generated;
    if (figures.plainMs < 0 || !generated.Read(pristine))
        return false;
    figures.load = CSystemFigures::LoadAverage();
    for (int run = 0; run < runs; ++run) {
        for (const RoadName& road : kRoads) {
            if (!RunRoad(rig, pristine, generated, road, figures))
                return false;
        }
    }
    for (const Goal& goal : kSteps) {
        if (figures.steps.value(QLatin1String(goal.step)).size() != runs)
            return false;
    }
    return true;
}

// The run of the step whose wall time is the median (the lower one of an even count), or the
// quickest: both figures of one run.
Run Pick(const QList<Run>& runs, bool quickest)
{
    QList<Run> sorted = runs;
    std::sort(sorted.begin(), sorted.end(), [](const Run& a, const Run& b) { return a.wall < b.wall; });
    return sorted.isEmpty() ? Run() : sorted.at(quickest ? 0 : (sorted.size() - 1) / 2);
}

void PrintTable(const Figures& figures, const Figures& baseline, bool quickest, int runs)
{
    std::printf("%s\n", runs == 1 ? "one run" : quickest ? qPrintable(QStringLiteral("quickest of %1 runs").arg(runs))
                                                         : qPrintable(QStringLiteral("median of %1 runs").arg(runs)));
    std::printf("%-36s %10s %12s %14s %14s %10s\n", "step", "wall ms", "GUI CPU ms", "x plain read",
                qPrintable(QStringLiteral("x %1 rows").arg(baseline.rows)), "goal ms");
    for (const Goal& goal : kSteps) {
        const Run step = Pick(figures.steps.value(QLatin1String(goal.step)), quickest);
        const double base = Pick(baseline.steps.value(QLatin1String(goal.step)), quickest).wall;
        std::printf("%-36s %10.1f %12.1f %14.1f %14.1f %10s\n", goal.text, step.wall, step.cpu,
                    step.wall / figures.plainMs, base > 0 ? step.wall / base : 0.0,
                    goal.ms > 0 ? qPrintable(QString::number(goal.ms)) : "-");
    }
}

void PrintChecks(const Figures& figures, int runs)
{
    for (const RoadName& road : kRoads) {
        const Check check = figures.checks.value(QLatin1String(road.name));
        std::printf("merge check: %d rows compared, %d rows differ beyond the edit (%s%s)%s\n", check.rowsCompared,
                    check.rowsDiffering, road.text, runs > 1 ? qPrintable(QStringLiteral(", worst of %1 runs").arg(runs)) : "",
                    check.asked.isEmpty() ? "" : qPrintable(QStringLiteral("; asked \"%1\"").arg(check.asked.join("\", \""))));
        for (const QString& difference : check.differences)
            std::printf("    %s\n", qPrintable(difference));
    }
}

void PrintSize(const Figures& figures, const Figures& baseline, int runs)
{
    std::printf("\n%d device rows: plain read %.1f ms, load before the run %s\n", figures.rows, figures.plainMs,
                qPrintable(figures.load));
    PrintTable(figures, baseline, false, runs);
    if (runs > 1)
        PrintTable(figures, baseline, true, runs);
    PrintChecks(figures, runs);
    const double mib = 1 << 20;
    std::printf("memory: RSS %.1f MiB after the login, %.1f MiB 3 s after the setup window closed (%+.1f MiB)\n",
                figures.residentAfterLogin / mib, figures.residentAfterClose / mib,
                (figures.residentAfterClose - figures.residentAfterLogin) / mib);
    std::fflush(stdout);
}

// How each step grew from the smallest measured size to the largest, medians beside the goals.
void PrintGrowth(const Figures& small, const Figures& large)
{
    std::printf("\ngrowth from %d to %d device rows, medians (goal: at most %.0fx), and the goals at %d rows\n",
                small.rows, large.rows, kGrowthGoal, large.rows);
    std::printf("%-36s %10s %12s %22s\n", "step", "wall x", "GUI CPU x", "wall against the goal");
    for (const Goal& goal : kSteps) {
        const Run a = Pick(small.steps.value(QLatin1String(goal.step)), false);
        const Run b = Pick(large.steps.value(QLatin1String(goal.step)), false);
        const bool met = (goal.ms <= 0 || b.wall <= goal.ms) && b.wall / a.wall <= kGrowthGoal;
        std::printf("%-36s %10.1f %12.1f %15.1f/%-6s %s\n", goal.text, b.wall / a.wall, b.cpu / a.cpu, b.wall,
                    goal.ms > 0 ? qPrintable(QString::number(goal.ms)) : "-", met ? "met" : "MISSED");
    }
    const Run del = Pick(large.steps.value(QStringLiteral("delete-all")), false);
    const Run close = Pick(large.steps.value(QStringLiteral("close-all")), false);
    std::printf("%-36s %10s %12s %15.1f/%-6.0f %s\n", "every device deleted and closed", "", "", del.wall + close.wall,
                kDeleteAllGoalMs, del.wall + close.wall <= kDeleteAllGoalMs ? "met" : "MISSED");
    std::printf("load at the end %s\n", qPrintable(CSystemFigures::LoadAverage()));
}

int Compare(const QList<int>& sizes, int runs)
{
    std::printf("the setup window of the started program on %s, %d run%s of every road per size\n",
                qEnvironmentVariableIsSet("DISPLAY") ? "the X display" : "the offscreen platform", runs,
                runs == 1 ? "" : "s");
    Figures baseline;
    if (!RunSize(kBaselineRows, runs, baseline)) {
        std::fprintf(stderr, "the run of %d device rows failed\n", kBaselineRows);
        return 1;
    }
    PrintSize(baseline, baseline, runs);
    QList<Figures> measured;
    for (int rows : sizes) {
        Figures figures;
        if (!RunSize(rows, runs, figures)) {
            std::fprintf(stderr, "the run of %d device rows failed\n", rows);
            return 1;
        }
        PrintSize(figures, baseline, runs);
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
    if (argc == 3 && qstrcmp(argv[1], kMeasureMode) == 0) {
        for (const RoadName& road : kRoads) {
            if (qstrcmp(argv[2], road.name) == 0)
                return Measure(1, argv, road.road);
        }
        return 1;
    }
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The setup window of the started program on generated configurations: the login, the window "
                       "shown, each tab shown, a rename in Device Modify, a delete of 300 devices, a Setup closed "
                       "without an edit and every device deleted, each saved and closed, the database compared with "
                       "what the edit should have written, beside a plain read of the rows and the %1-row figure.")
            .arg(kBaselineRows));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("rows"), QStringLiteral("Device rows per size (1000 10000 26000)."),
                                 QStringLiteral("[ROWS ...]"));
    const QCommandLineOption runsOption("runs", "Runs of every road per size; the median and the quickest are printed (1).",
                                        "N", "1");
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
