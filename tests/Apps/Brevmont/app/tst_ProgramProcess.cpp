// The built program as a process: single instance per user, exit statuses, termination
// by signal and a killed instance that leaves nothing behind.
#include "CProgramRig.h"
#include "ResourceLimit.h"
#include "ScreenProbe.h"
#include "Utility.h"

#include <Basis/Common/CSkinEntry.h>

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// Runs the built program as separate processes and judges it from outside, by its activity rows,
// files, windows, standard error and exit status. A CProgramRig supplies the environment:
// processes started from one rig count as the same user, those from two rigs as different users.
// The usual path is StartProgram, WaitStarted, Terminate, then ExpectOrderedShutDown on the
// collected error text and a comparison of the rig's activity kinds. Two tests skip WaitStarted,
// because they act during start-up or expect no start at all. The resource limit test starts no
// process and works on the test process itself.
constexpr int kStartMs = 120000;
constexpr int kExitMs = 60000;

// Returns at once, before the program is known to run; a start that failed shows up later as the
// state NotRunning. The caller owns the process, and since the destructor of QProcess kills a
// program still running, a test that fails half-way leaves none behind.
std::unique_ptr<QProcess> StartProgram(const CProgramRig& rig,
                                       const QString& folder = QCoreApplication::applicationDirPath())
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(rig.Environment());
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(folder + QStringLiteral("/brevmont"), QStringList());
    return process;
}

// Waits until the program wrote its start entry number count (kind 0 of category 0);
// on failure, says what the program printed last.
bool WaitStarted(const CProgramRig& rig, int count, QProcess& process)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kStartMs) {
        // Rows add up in the rig over several runs, so a second run on the same rig has to wait
        // for 2, not 1. The rows are looked at before the state, so a program that wrote its entry
        // and has already ended still counts as started.
        if (rig.ActivityKinds(0).count(0) >= count)
            return true;
        if (process.state() == QProcess::NotRunning)
            break;
        // Serves as the pause between two looks and also lets QProcess read the pipes and notice
        // the end, as no event loop runs here. A timeout is the normal case, so the result is
        // ignored.
        process.waitForFinished(200);
    }
    // Reading takes the text out of the process object, so a caller that reads standard error
    // afterwards gets only what came later.
    qWarning("the program did not start (%s after %lld ms); it printed last:\n%s",
             process.state() == QProcess::NotRunning ? "ended" : "running", timer.elapsed(),
             qPrintable(QString::fromLocal8Bit(process.readAllStandardError().right(3000))));
    return false;
}

// The visible window of the process titled title; empty when none shows within a minute.
QString WindowOf(const QProcess& process, const QString& title)
{
    QProcess search;
    // With --sync the search itself waits for a match, so the limit on waitForFinished is what
    // ends a fruitless one. The name is a regular expression tied at both ends: "warning" does not
    // match a window called "warning 2".
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(process.processId()), QStringLiteral("--name"),
                  QStringLiteral("^%1$").arg(title)});
    if (!search.waitForFinished(60000) || search.exitCode() != 0)
        return QString();
    // The search prints one window id per line and the first is taken; no output gives an empty
    // string, which callers read as no window.
    return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n')).value(0);
}

// Presses Return in the visible window of the process titled title.
bool PressReturnIn(const QProcess& process, const QString& title)
{
    const QString window = WindowOf(process, title);
    // The key goes to whichever window has the focus, so windowfocus waits with --sync until the
    // focus has moved before Return is sent.
    return !window.isEmpty()
           && QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                                            window, QStringLiteral("key"), QStringLiteral("Return")})
                  == 0;
}

// Ends the process with SIGTERM and answers its exit status; -1 when it did not end cleanly.
int Terminate(QProcess& process, QString& errors, int signalNumber = SIGTERM)
{
    ::kill(static_cast<pid_t>(process.processId()), signalNumber);
    const bool ended = process.waitForFinished(kExitMs);
    errors += QString::fromLocal8Bit(process.readAllStandardError());
    // A program that dies of the signal itself reports CrashExit and gives -1, as does one that
    // outlasts the wait. A result of 0 therefore shows that the program handled the signal and
    // returned by itself.
    return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A failed check in here is recorded but leaves only this helper; the calling test carries on with
// its next line.
void ExpectOrderedShutDown(const QString& errors)
{
    // indexOf gives -1 for a missing text. With start at 0 or more and End required to lie behind
    // it, both lines must be present and in this order.
    const int start = errors.indexOf(QStringLiteral("ERecorderManager::Release() Start"));
    QVERIFY2(start >= 0 && errors.indexOf(QStringLiteral("ERecorderManager::Release() End")) > start,
             qPrintable(errors.right(2000)));
    // These words appear in the reports of the address and undefined behaviour sanitizers, so an
    // instrumented build fails here even when its exit status is 0.
    QVERIFY2(!errors.contains(QStringLiteral("Sanitizer")) && !errors.contains(QStringLiteral("runtime error")),
             qPrintable(errors.right(4000)));
}

} // namespace

// The tests share no members: each makes the rigs it needs, so the exact lists of activity kinds
// hold only the rows of that test's own runs.
class tst_ProgramProcess : public QObject
{
    Q_OBJECT

private slots:
    void secondStartIsRefusedAndTerminationShutsDown();
    void killedInstanceLeavesNoLock();
    void terminationDuringStartUpRunsAfterIt();
    void missingSkinLibraryIsNamed();
    void resourceLimits();
};

void tst_ProgramProcess::secondStartIsRefusedAndTerminationShutsDown()
{
    CProgramRig rig;
    std::unique_ptr<QProcess> first = StartProgram(rig);
    QVERIFY(WaitStarted(rig, 1, *first));
    for (const char* file : {"configDatabase.db3", "activeLogDatabase.db3", "EventDatabase.db3", "Preference.xml"})
        QVERIFY2(QFile::exists(rig.WorkFolder() + QLatin1Char('/') + QLatin1String(file)), file);

    // Not followed by WaitStarted, since a refused start writes no start entry; the box it shows
    // is the sign to wait for.
    std::unique_ptr<QProcess> second = StartProgram(rig);
    // The refusal wears the skin: the message box's own background.
    const QString refusal = WindowOf(*second, QStringLiteral("warning"));
    QVERIFY(!refusal.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::primaryScreen()->grabWindow(refusal.toULongLong()).isNull(), kExitMs);
    // Asked repeatedly because a window can be visible before its first painting. The point 4,4
    // lies close to the top left corner, and the expected colour comes from the skin library
    // loaded in this test process.
    QTRY_COMPARE_WITH_TIMEOUT(
        QColor(QGuiApplication::primaryScreen()->grabWindow(refusal.toULongLong()).toImage().pixel(4, 4)),
        *GetSkinLibrary()->get_skin_color(16), kExitMs);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(refusal.toULongLong())
                .save(ScreenProbe::ScreenshotPath(QStringLiteral("second_start_refused.png"))));
    QVERIFY(PressReturnIn(*second, QStringLiteral("warning")));
    QVERIFY(second->waitForFinished(kExitMs));
    QCOMPARE(second->exitCode(), 1);
    // Still one start entry after two starts: the refused one left no row.
    QCOMPARE(rig.ActivityKinds(0).count(0), 1);

    // Another user runs the program at the same time.
    CProgramRig otherUser;
    std::unique_ptr<QProcess> other = StartProgram(otherUser);
    QVERIFY(WaitStarted(otherUser, 1, *other));
    QString otherErrors;
    QCOMPARE(Terminate(*other, otherErrors), 0);

    // The first instance has to outlive both the refused start and the whole run of the other user
    // before it is ended itself.
    QCOMPARE(first->state(), QProcess::Running);
    QString errors;
    QCOMPARE(Terminate(*first, errors), 0);
    ExpectOrderedShutDown(errors);
    QCOMPARE(rig.ActivityKinds(0), QList<int>({0, 1}));
}

// kill() sends SIGKILL, which a program cannot catch, so none of its clean-up code runs. Whatever
// marks the instance as running must vanish with the process, or the next start would be refused.
void tst_ProgramProcess::killedInstanceLeavesNoLock()
{
    CProgramRig rig;
    std::unique_ptr<QProcess> first = StartProgram(rig);
    QVERIFY(WaitStarted(rig, 1, *first));
    first->kill();
    QVERIFY(first->waitForFinished(kExitMs));

    std::unique_ptr<QProcess> next = StartProgram(rig);
    QVERIFY(WaitStarted(rig, 2, *next));
    QString errors;
    QCOMPARE(Terminate(*next, errors, SIGINT), 0);
    ExpectOrderedShutDown(errors);
    // Two starts but one exit: the killed run never got to write its exit entry.
    QCOMPARE(rig.ActivityKinds(0), QList<int>({0, 0, 1}));
}

void tst_ProgramProcess::terminationDuringStartUpRunsAfterIt()
{
    CProgramRig rig;
    std::unique_ptr<QProcess> program = StartProgram(rig);
    // The preferences are written by the first start-up step; three paused steps follow.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(rig.WorkFolder() + QStringLiteral("/Preference.xml")), kStartMs);
    QString errors;
    // The signal is sent without waiting for the start entry. The kinds 0 and 1 compared below
    // show that start-up still went on to its entry before the program shut down.
    QCOMPARE(Terminate(*program, errors), 0);
    ExpectOrderedShutDown(errors);
    QCOMPARE(rig.ActivityKinds(0), QList<int>({0, 1}));
}

void tst_ProgramProcess::missingSkinLibraryIsNamed()
{
    // The program and the one library it links, without the skin library beside them.
    QTemporaryDir folder;
    for (const char* file : {"brevmont", "libVistrel.so"})
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(file),
                            folder.filePath(QLatin1String(file))));
    QFile::setPermissions(folder.filePath(QStringLiteral("brevmont")), QFile::ReadOwner | QFile::ExeOwner);
    CProgramRig rig;
    // The folder is declared earlier and so destroyed later: the process object, which kills a
    // program still running, goes before the files it runs from.
    std::unique_ptr<QProcess> program = StartProgram(rig, folder.path());
    // The box has to be answered, as the program ends with status 1 only after it is closed.
    QVERIFY(PressReturnIn(*program, QStringLiteral("brevmont")));
    QVERIFY(program->waitForFinished(kExitMs));
    QCOMPARE(program->exitCode(), 1);
    QVERIFY(QString::fromLocal8Bit(program->readAllStandardError()).contains(QStringLiteral("libSelvantaV2.so")));
    QVERIFY(rig.ActivityRows().isEmpty());
}

// Limits belong to the process and stay changed after this test. It is the last slot, so no
// earlier test runs with the new stack limit.
void tst_ProgramProcess::resourceLimits()
{
    rlimit files{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &files), 0);
    // Above the hard limit the soft limit stays and the refusal is logged.
    if (files.rlim_max != RLIM_INFINITY) {
        // ignoreMessage does more than silence a line: the test fails when the announced message
        // does not come, so these calls also check the logging.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Current Number of Files")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^setrlimit failed :")));
        // One above the hard limit, for example 4097 where it is 4096. An unlimited hard limit
        // cannot be exceeded, hence the condition around this block.
        SetResourceLimit(RLIMIT_NOFILE, static_cast<unsigned long long>(files.rlim_max) + 1);
        rlimit after{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &after), 0);
        QCOMPARE(after.rlim_cur, files.rlim_cur);
    }
    rlimit stack{};
    QCOMPARE(getrlimit(RLIMIT_STACK, &stack), 0);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Current Number of Files")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Change Number of Files")));
    // 0x1000000 is 16777216 bytes, or 16 MiB. The messages expected above speak of files for the
    // stack limit too.
    SetResourceLimit(RLIMIT_STACK, 0x1000000);
    rlimit changed{};
    QCOMPARE(getrlimit(RLIMIT_STACK, &changed), 0);
    QCOMPARE(changed.rlim_cur, rlim_t(0x1000000));
    // Only the soft limit may move; a lowered hard limit could not be raised again without
    // privileges.
    QCOMPARE(changed.rlim_max, stack.rlim_max);
}

QTEST_MAIN(tst_ProgramProcess)
#include "tst_ProgramProcess.moc"
