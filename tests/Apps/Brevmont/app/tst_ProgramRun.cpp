// The program run in a child process of this test under a scenario that drives it from
// inside: start-up behind the splash, login, program lock, exit question and automatic login.
#include "CProgramRig.h"
#include "ProgramScenarios.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

// Runs this same executable again as a child, where main sees BREVMONT_SCENARIO and plays the
// named scenario instead of the tests. RunScenario waits for the child and gathers its exit status
// and both outputs here, ExpectClean checks them, and the tests then read the activity rows the
// child left in the rig. Runs on one rig share what is stored there: automaticLogin saves
// preferences in a first child and starts a second that acts on them.
struct ScenarioResult
{
    // Stays -1 when the child crashes or runs out of time, so 0 can come only from a normal exit.
    int status = -1;
    QString output;
    QString errors;
};

ScenarioResult RunScenario(const CProgramRig& rig, const QString& scenario,
                           const QList<QPair<QString, QString>>& variables = {})
{
    QProcessEnvironment environment = rig.Environment();
    environment.insert(QStringLiteral("BREVMONT_SCENARIO"), scenario);
    // Added after the rig's own values, and insert replaces, so a variable given here wins over
    // one of the same name from the rig.
    for (const auto& variable : variables)
        environment.insert(variable.first, variable.second);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), QStringList());
    ScenarioResult result;
    // After four minutes the child is given up: the output so far is still returned, and the
    // destructor of process kills it.
    if (process.waitForFinished(240000) && process.exitStatus() == QProcess::NormalExit)
        result.status = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// The outputs are checked before the status, so a failure shows the child's own text and not
// merely a differing number.
void ExpectClean(const ScenarioResult& result)
{
    QVERIFY2(!result.output.contains(QStringLiteral("FAIL")), qPrintable(result.output));
    QVERIFY2(!result.errors.contains(QStringLiteral("Sanitizer")) && !result.errors.contains(QStringLiteral("runtime error")),
             qPrintable(result.errors.right(4000)));
    QCOMPARE(result.status, 0);
}

} // namespace

class tst_ProgramRun : public QObject
{
    Q_OBJECT

private slots:
    void sessionFromSplashToExit();
    void automaticLogin_data();
    void automaticLogin();
};

void tst_ProgramRun::sessionFromSplashToExit()
{
    CProgramRig rig;
    const ScenarioResult result = RunScenario(rig, QStringLiteral("session"));
    ExpectClean(result);
    // Once the program has returned, only the main thread and Qt's own helpers (its D-Bus
    // connection, its X event reader, its idle global pool) are left: every thread the program
    // started has ended.
    QStringList threads;
    for (const QString& line : result.output.split(QLatin1Char('\n'))) {
        // The prefix "THREAD " has 7 characters, so "THREAD QXcbEventQueue" leaves
        // "QXcbEventQueue".
        if (line.startsWith(QLatin1String("THREAD ")))
            threads.append(line.mid(7));
    }
    // A thread without a name of its own carries the program's (cut to 15 characters).
    const QString programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15);
    // Exactly the main thread: another thread still running without a name of its own would carry
    // the same name and make this 2.
    QCOMPARE(threads.count(programName), 1);
    for (const QString& thread : threads) {
        QVERIFY2(thread == programName || thread == QLatin1String("QDBusConnection")
                     || thread == QLatin1String("QXcbEventQueue") || thread == QLatin1String("Thread (pooled)"),
                 qPrintable(thread));
    }
    // Start, refused login, login, exit; the user side: refused login, login.
    QCOMPARE(rig.ActivityKinds(0), QList<int>({0, 5, 4, 1}));
    QCOMPARE(rig.ActivityKinds(1), QList<int>({2, 0}));
}

void tst_ProgramRun::automaticLogin_data()
{
    QTest::addColumn<QString>("autoLogin");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QList<int>>("systemKinds");
    // The kinds tell a login that was tried from one that was not: a wrong password leaves the
    // refusal 5 between start and exit, while an empty password or the switched-off option leaves
    // only 0 and 1.
    QTest::newRow("stored pair logs in") << "1" << "qorvy" << "qorvy" << "LOGGED_IN 1 DIALOG 0" << QList<int>{0, 4, 1};
    QTest::newRow("empty password") << "1" << "qorvy" << "" << "LOGGED_IN 0 DIALOG 1" << QList<int>{0, 1};
    QTest::newRow("refused pair") << "1" << "qorvy" << "wrong" << "LOGGED_IN 0 DIALOG 1" << QList<int>{0, 5, 1};
    QTest::newRow("off") << "0" << "qorvy" << "qorvy" << "LOGGED_IN 0 DIALOG 1" << QList<int>{0, 1};
}

void tst_ProgramRun::automaticLogin()
{
    QFETCH(QString, autoLogin);
    QFETCH(QString, id);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    QFETCH(QList<int>, systemKinds);
    CProgramRig rig;
    // The first child only stores the values. It must use the same rig as the second, or the
    // automatic login would find nothing to act on.
    const ScenarioResult stored = RunScenario(rig, QStringLiteral("preferences"),
                                              {{QStringLiteral("AUTO_LOGIN"), autoLogin},
                                               {QStringLiteral("AUTO_LOGIN_ID"), id},
                                               {QStringLiteral("AUTO_LOGIN_PASSWORD"), password}});
    QVERIFY2(stored.status == 0, qPrintable(stored.output + stored.errors.right(4000)));
    const ScenarioResult result = RunScenario(rig, QStringLiteral("autologin"));
    ExpectClean(result);
    QVERIFY2(result.output.contains(expected), qPrintable(result.output));
    // Both children ran on this rig, yet each expected list holds a single start, so the storing
    // run must add no rows of this category.
    QCOMPARE(rig.ActivityKinds(0), systemKinds);
}

// The scenario is looked up before an application object is made: a process can hold only one at a
// time, and the scenario branch receives argc and argv untouched.
int main(int argc, char** argv)
{
    const QByteArray scenario = qgetenv("BREVMONT_SCENARIO");
    if (!scenario.isEmpty())
        return RunProgramScenario(scenario, argc, argv);
    QCoreApplication application(argc, argv);
    tst_ProgramRun test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProgramRun.moc"
