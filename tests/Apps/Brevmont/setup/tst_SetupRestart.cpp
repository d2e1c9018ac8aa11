// The Backup import end to end: the first start exports its configuration with one more
// user, imports it through the setup window and answers "Done"; the program shuts down in
// order and starts itself again, and that second start runs on the imported configuration
// with the previous database kept. The starts write their output into the rig's folder.
#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CConfigBackupFiles.h"
#include "CInstanceLock.h"
#include "CProgramRig.h"
#include "CScenarioDriver.h"
#include "CSetupFileChooser.h"
#include "MainPanel.h"
#include "ProgramMain.h"
#include "QBackupDlg.h"
#include "QBackupWidgetDlg.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QSetupTab.h"
#include "QTextColorButton.h"
#include "SetupBoxes.h"
#include "SqlFile.h"
#include "SvSetupDlg.h"

#include <QApplication>
#include <QProcess>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Decides what a process of this executable does: unset or empty runs the test, "import" runs the
// program as the first start, and any other value runs it with the check of the second start.
const char kScenario[] = "BREVMONT_SCENARIO";
const char kBackupFile[] = "BREVMONT_BACKUP_FILE";
// Serves as both id and name of the user, and is put into the SQL texts between single quotes as
// it is, so it must not contain a quote itself.
const QString kImportedUser = QStringLiteral("restored");

// The steps return false while this does not hold, so they touch nothing before the login is
// through or while a modal window is open.
bool Idle()
{
    return QGlobalConfig::GetInstance()->IsLogined() && !QApplication::activeModalWidget();
}

// Exports the running configuration with one more user into the file the test named.
QString MakeBackup(CScenarioDriver& steps)
{
    const QString path = qEnvironmentVariable(kBackupFile);
    QString reason;
    // The export comes before the insert, so the extra user exists in the file alone. That is how
    // the test later tells the imported database from the previous one.
    steps.Check(CConfigBackupFiles::Export(path, &reason), QStringLiteral("export: ") + reason);
    SqlFile file(path);
    // The single argument replaces both places marked %1, so id and name get the same text.
    steps.Check(file.Exec(QStringLiteral("INSERT INTO tbl_users ( id, user_name, user_group_index ) "
                                         "VALUES ( '%1', '%1', 1 )")
                              .arg(kImportedUser)),
                QStringLiteral("user not added"));
    return path;
}

// The setup configuration belongs to the caller because the window goes on using it after the step
// that creates it has returned.
void AddImport(CScenarioDriver& steps, std::unique_ptr<QGlobalConfig>& setupConfig)
{
    steps.Add(QStringLiteral("import through the setup window"), [&steps, &setupConfig] {
        if (!Idle())
            return false;
        const QString backup = MakeBackup(steps);
        // The path is captured by value, since the chooser is asked after this step has ended and
        // its local variables are gone.
        CSetupFileChooser::Set([backup](CSetupFileChooser::Mode, QWidget*, const QString&, const QString&,
                                        const QString&) { return backup; });
        setupConfig.reset(new QGlobalConfig());
        setupConfig->initLoadData();
        Brevmont* program = Brevmont::GetExisting();
        auto* window = new SvSetupDlg(program->GetMainPanel(0), {}, program, setupConfig.get());
        // Has to be set before show, as Qt does not apply a change of modality to a window that is
        // already visible.
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        QTabBar* bar = window->TabWidget()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(SvSetupDlg::BackupTab).center());
        // The second start runs the check of the imported configuration.
        qputenv(kScenario, "verify");
        // The click waits for the event loop, so this step has returned before the import begins
        // and the next step can answer its message box. With the window as context, the call is
        // dropped if the window is destroyed first.
        QTimer::singleShot(0, window, [window] {
            QTest::mouseClick(window->BackupHost()->ImportWidget()->Button(), Qt::LeftButton);
        });
        return true;
    });
    steps.Add(QStringLiteral("restart"), [&steps] {
        // The setup window is modal as well, so the cast is what tells the message box from it.
        // Until the box is up, the step returns false.
        auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return false;
        // The box's text doubles as the failure message, so a mismatch shows what was really
        // asked.
        steps.Check(SetupBoxes::Text(box) == QLatin1String("Please restart a program."), SetupBoxes::Text(box));
        SetupBoxes::Click(box, QStringLiteral("Done"));
        return true;
    });
}

void AddVerify(CScenarioDriver& steps)
{
    steps.Add(QStringLiteral("imported configuration in use"), [&steps] {
        if (!Idle())
            return false;
        steps.Check(!QGlobalConfig::GetInstance()->GetUser(kImportedUser).isNull(),
                    QStringLiteral("the imported user is missing"));
        // Finding the user is not enough: the staged file must be gone too, or a further start
        // could find it again.
        steps.Check(!QFile::exists(QBackupWidgetDlg::StagedImportPath()), QStringLiteral("the import is still staged"));
        // Queued, so that the step has returned true before the program begins to close.
        QMetaObject::invokeMethod(Brevmont::GetExisting(), "closeWindowEx", Qt::QueuedConnection);
        return true;
    });
}

int RunScenario(const QByteArray& name, int argc, char** argv)
{
    CScenarioDriver::WatchConnectionWarnings();
    Brevmont::SetStartPause(0);
    // These live outside the callback because the steps run after it has returned, and the steps
    // refer to the setup configuration. They are created inside it, once the program object
    // exists.
    std::unique_ptr<CScenarioDriver> driver;
    std::unique_ptr<CBuiltInLogin> login;
    std::unique_ptr<QGlobalConfig> setupConfig;
    const int status = BrevmontMain(argc, argv, [&](Brevmont*) {
        driver.reset(new CScenarioDriver());
        login.reset(new CBuiltInLogin());
        if (name == "import")
            AddImport(*driver, setupConfig);
        else
            AddVerify(*driver);
        driver->Start();
    });
    // The driver is still null if the program ended before the callback ran, and that counts as
    // failed.
    const bool passed = driver && driver->IsFinished() && driver->Report();
    driver.reset();
    login.reset();
    std::fprintf(stdout, "STATUS %s %d %s\n", name.constData(), status, passed ? "passed" : "failed");
    std::fflush(stdout);
    // A failed scenario exits with 3, while a passed one hands on the program's own status, so the
    // parent can rely on 0 meaning both went well.
    return passed ? status : 3;
}

// A file that cannot be opened reads as empty text, which lets the caller poll it without a check
// of its own.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// True once nobody holds the program's single-instance marker of the rig.
bool ProgramEnded(const CProgramRig& rig)
{
    CInstanceLock lock;
    return lock.Acquire(rig.WorkFolder() + QStringLiteral("/SelvantaApplication.lock"));
}

} // namespace

class tst_SetupRestart : public QObject
{
    Q_OBJECT

private slots:
    void importAppliedBySecondStart();
};

void tst_SetupRestart::importAppliedBySecondStart()
{
    CProgramRig rig;
    QProcessEnvironment environment = rig.Environment();
    environment.insert(QLatin1String(kScenario), QStringLiteral("import"));
    environment.insert(QLatin1String(kBackupFile), rig.Root() + QStringLiteral("/exported.db3"));
    // Both files are opened for appending, as two processes write to them and neither may cut off
    // what the other wrote.
    const QString out = rig.Root() + QStringLiteral("/starts.out");
    const QString err = rig.Root() + QStringLiteral("/starts.err");
    QProcess first;
    first.setProcessEnvironment(environment);
    // The second start inherits these files, so its output lands beside the first's.
    first.setStandardOutputFile(out, QIODevice::Append);
    first.setStandardErrorFile(err, QIODevice::Append);
    // Starts this same executable; the scenario variable in its environment sends it down the
    // other branch of main.
    first.start(QCoreApplication::applicationFilePath(), QStringList());
    // Covers the first start alone. The second is started by the first and not by this QProcess,
    // so its end has to be polled for below.
    QVERIFY(first.waitForFinished(240000));
    QVERIFY2(first.exitStatus() == QProcess::NormalExit && first.exitCode() == 0, qPrintable(ReadText(out)));

    // The STATUS line is printed after the program's main function has returned. Waiting for the
    // lock as well keeps the checks below from reading the databases while a start still holds it.
    QVERIFY2(QTest::qWaitFor([&] { return ReadText(out).count(QLatin1String("STATUS")) == 2 && ProgramEnded(rig); },
                             240000),
             qPrintable(ReadText(out) + ReadText(err).right(3000)));
    const QString output = ReadText(out);
    const QString errors = ReadText(err);
    QVERIFY2(output.contains(QLatin1String("STATUS import 0 passed"))
                 && output.contains(QLatin1String("STATUS verify 0 passed")) && !output.contains(QLatin1String("FAIL")),
             qPrintable(output));
    QVERIFY2(!errors.contains(QLatin1String("Sanitizer")) && !errors.contains(QLatin1String("runtime error")),
             qPrintable(errors.right(4000)));
    // Both starts ended in order; the first started the second.
    QCOMPARE(errors.count(QLatin1String("ERecorderManager::Release() End")), 2);
    QVERIFY(errors.contains(QLatin1String("[QSelvantaApplication::StartAgain] the program starts again")));
    QVERIFY(errors.contains(QLatin1String("starts with the restored configuration")));
    QList<int> startsAndCloses;
    // Kinds above 1 are dropped and the order is kept: 0, 5, 1, 0, 1 becomes 0, 1, 0, 1. A second
    // start that began before the first had closed would give 0, 0, 1, 1 instead.
    for (int kind : rig.ActivityKinds(0)) {
        if (kind <= 1)
            startsAndCloses.append(kind);
    }
    QCOMPARE(startsAndCloses, QList<int>({0, 1, 0, 1}));

    const QDir work(rig.WorkFolder());
    // The name has to end in a digit, which leaves out companion files of the kept database such
    // as one ending in "-journal".
    const QStringList kept = work.entryList({QStringLiteral("configDatabase.db3.before-restore-*[0-9]")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    const QString countUsers = QStringLiteral("SELECT COUNT(*) FROM tbl_users WHERE id = '%1'").arg(kImportedUser);
    // The previous database must lack the user and the current one must have it exactly once;
    // together they show that the files were exchanged and not merged.
    QCOMPARE(SqlFile(work.filePath(kept.first())).Scalar(countUsers).toInt(), 0);
    QCOMPARE(SqlFile(work.filePath(QStringLiteral("configDatabase.db3"))).Scalar(countUsers).toInt(), 1);
    QVERIFY(!work.exists(QStringLiteral("configDatabase.db3.backup")));
}

int main(int argc, char** argv)
{
    const QByteArray scenario = qgetenv(kScenario);
    // Taken before an application object is made here, because Qt allows one per process and the
    // scenario needs the program's own.
    if (!scenario.isEmpty())
        return RunScenario(scenario, argc, argv);
    QCoreApplication application(argc, argv);
    tst_SetupRestart test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SetupRestart.moc"
