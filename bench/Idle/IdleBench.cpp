// The program started, logged in through its login dialog and left with no view open: the
// CPU of the whole process and of its GUI thread over the measured time after the login,
// with no cameras configured beside N cameras of the catalogue's generic model on the
// loopback ONVIF device (a process of its own). Every configuration runs in a program of
// its own with its own folders: a first run stores the cameras and ends, the measured run
// starts with them configured. Prints a row per configuration with the busiest other
// threads and the machine's load.
#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CEngineFixture.h"
#include "COnvifDeviceProcess.h"
#include "CProgramRig.h"
#include "CSystemFigures.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "ProgramMain.h"
#include "QGlobalConfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

const char kSeedMode[] = "--seed-cameras";
const char kMeasureMode[] = "--measure-seconds";
constexpr int kGenericCameraModel = 6;
constexpr int kPollMs = 100;
constexpr int kBusiestThreads = 5;
constexpr int kChildTimeoutMs = 600000;

// Logs in and runs work once somebody is logged in. The login helper, which looks for the
// dialog every few milliseconds, goes then: the measured program is not woken by it.
void AfterLogin(std::function<void()> work)
{
    auto* login = new CBuiltInLogin();
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, [poll, login, work] {
        if (!QGlobalConfig::GetInstance()->IsLogined())
            return;
        poll->stop();
        delete login;
        work();
    });
    poll->start(kPollMs);
}

void EndNow(int status)
{
    std::fflush(stdout);
    std::_Exit(status);
}

int Seed(int argc, char** argv, int cameras, int onvifPort)
{
    Brevmont::SetStartPause(0);
    return BrevmontMain(argc, argv, [cameras, onvifPort](Brevmont*) {
        AfterLogin([cameras, onvifPort] {
            QList<TySpDeviceInfo> listCameras;
            for (int i = 0; i < cameras; ++i)
                listCameras.append(CEngineFixture::OnvifCameraRecord(
                    kGenericCameraModel, QStringLiteral("camera %1").arg(i + 1), onvifPort, onvifPort, "", ""));
            EndNow(listCameras.isEmpty() || QGlobalConfig::GetInstance()->CreateDevice(listCameras, true, true) ? 0 : 2);
        });
    });
}

int ConnectedSessions()
{
    CYVOManager* registry = QGlobalConfig::GetInstance()->GetYVOManager();
    const auto sessions = registry ? registry->GetAll() : QList<QSharedPointer<CYVOManage>>();
    return int(std::count_if(sessions.begin(), sessions.end(),
                             [](const QSharedPointer<CYVOManage>& session) { return session->IsConnected(); }));
}

// "RESULT <process %> <GUI thread %> <connected> <busiest other threads>".
void Report(const QMap<qint64, QPair<QString, double>>& before, double processBefore, double seconds)
{
    const qint64 pid = QCoreApplication::applicationPid();
    const double process = (CSystemFigures::CpuSeconds(pid) - processBefore) / seconds * 100;
    QMap<QString, double> byName;
    double gui = 0;
    const auto after = CSystemFigures::ThreadCpuSeconds(pid);
    for (auto it = after.begin(); it != after.end(); ++it) {
        const double share = (it->second - before.value(it.key()).second) / seconds * 100;
        if (it.key() == pid)
            gui = share;
        else
            byName[it->first] += share;
    }
    QList<QPair<double, QString>> listBusiest;
    for (auto it = byName.begin(); it != byName.end(); ++it)
        listBusiest.append({it.value(), it.key()});
    std::sort(listBusiest.begin(), listBusiest.end(), std::greater<>());
    QStringList listText;
    for (const auto& thread : listBusiest.mid(0, kBusiestThreads))
        listText << QStringLiteral("%1 %2%").arg(thread.second).arg(thread.first, 0, 'f', 1);
    std::printf("RESULT %.2f %.2f %d %s\n", process, gui, ConnectedSessions(), qPrintable(listText.join(", ")));
}

// Measures for seconds, starting skip seconds after the login.
int Measure(int argc, char** argv, int seconds, int skip)
{
    Brevmont::SetStartPause(0);
    return BrevmontMain(argc, argv, [seconds, skip](Brevmont*) {
        AfterLogin([seconds, skip] {
            QTimer::singleShot(skip * 1000, [seconds] {
                const qint64 pid = QCoreApplication::applicationPid();
                const auto before = CSystemFigures::ThreadCpuSeconds(pid);
                const double processBefore = CSystemFigures::CpuSeconds(pid);
                QTimer::singleShot(seconds * 1000, [before, processBefore, seconds] {
                    Report(before, processBefore, seconds);
                    EndNow(0);
                });
            });
        });
    });
}

// What the child printed after "RESULT "; empty when it failed.
QString RunChild(const CProgramRig& rig, const QStringList& arguments)
{
    QProcess child;
    QProcessEnvironment environment = rig.Environment();
    // Under xvfb-run as the window system gives it; without a display on the offscreen platform.
    if (!environment.contains(QStringLiteral("DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;*.info=false"));
    child.setProcessEnvironment(environment);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(kChildTimeoutMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QString();
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("RESULT "))
            return QString::fromLocal8Bit(line.mid(7));
    }
    return QStringLiteral("-");
}

int Compare(int cameras, int seconds, int skip)
{
    COnvifDeviceProcess device;
    if (!device.Start()) {
        std::fprintf(stderr, "the ONVIF device did not start\n");
        return 1;
    }
    std::printf("logged in, no view open, measured for %d s from %d s after the login, on %s\n", seconds, skip,
                qEnvironmentVariableIsSet("DISPLAY") ? "the X display" : "the offscreen platform");
    std::printf("%8s %12s %12s %10s %12s  %s\n", "cameras", "process %", "GUI thread %", "connected", "load 1/5 min",
                "busiest other threads");
    for (int count : {0, cameras}) {
        CProgramRig rig;
        const QString seeded = RunChild(rig, {kSeedMode, QString::number(count), QString::number(device.Port())});
        const QString result = seeded.isEmpty() ? QString() : RunChild(rig, {kMeasureMode, QString::number(seconds), QString::number(skip)});
        const QStringList fields = result.split(QLatin1Char(' '));
        if (fields.size() < 3) {
            std::fprintf(stderr, "the run with %d cameras failed\n", count);
            return 1;
        }
        std::printf("%8d %12s %12s %10s %12s  %s\n", count, qPrintable(fields[0]), qPrintable(fields[1]),
                    qPrintable(fields[2]), qPrintable(CSystemFigures::LoadAverage()),
                    qPrintable(fields.mid(3).join(QLatin1Char(' '))));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], kSeedMode) == 0)
        return Seed(1, argv, std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc == 4 && qstrcmp(argv[1], kMeasureMode) == 0)
        return Measure(1, argv, std::atoi(argv[2]), std::atoi(argv[3]));
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The logged-in program with no view open: its CPU and its GUI "
                                                    "thread's with no cameras and with N cameras configured."));
    parser.addHelpOption();
    const QCommandLineOption camerasOption("cameras", "Number of cameras (100).", "N", "100");
    const QCommandLineOption secondsOption("seconds", "Measured time in seconds (60).", "S", "60");
    const QCommandLineOption skipOption("skip", "Seconds after the login before the measurement starts (0).", "S", "0");
    parser.addOptions({camerasOption, secondsOption, skipOption});
    parser.process(application);
    bool camerasOk = false;
    bool secondsOk = false;
    bool skipOk = false;
    const int cameras = parser.value(camerasOption).toInt(&camerasOk);
    const int seconds = parser.value(secondsOption).toInt(&secondsOk);
    const int skip = parser.value(skipOption).toInt(&skipOk);
    if (!camerasOk || cameras < 1 || !secondsOk || seconds < 1 || !skipOk || skip < 0) {
        std::fprintf(stderr, "bad value\n%s", qPrintable(parser.helpText()));
        return 1;
    }
    return Compare(cameras, seconds, skip);
}
