// The language choice end to end: Korean chosen in the Preference dialog and stored, then
// the program started again on the same work folder shows the login and the Preference
// dialogs in Korean, with real glyphs. Each start is a child process of this test.
#include "Brevmont.h"
#include "CProgramRig.h"
#include "CScenarioDriver.h"
#include "MainPanel.h"
#include "PreferenceProbes.h"
#include "ProgramMain.h"
#include "QColorComboBox.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QPreferenceDialog.h"
#include "QPreferenceSystem.h"
#include "QProgramLogin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <cstdio>

using namespace PreferenceProbes;

namespace {

// Runs the real program twice in child processes and judges each by its exit code and printed
// output. main picks the role: with BREVMONT_SCENARIO set the process plays that scenario,
// otherwise it runs the test, which starts this same executable through RunChild. A scenario is a
// list of steps for CScenarioDriver; a step returns false while its dialog is not ready and true
// once it has acted. "choose" has to run before "korean", which depends on the language stored in
// the shared work folder. ActiveModal gives a step the visible modal dialog of the wanted type, or
// null.
template <class T> T* ActiveModal()
{
    T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// Window id 0 means the whole screen, so the picture also shows what lies around the dialog.
void SaveScreen(const QString& name)
{
    QGuiApplication::primaryScreen()->grabWindow(0).save(ScreenshotPath(name));
}

// Adds the two steps that both scenarios begin with. look sees the login dialog before its fields
// are filled in.
void AddLogin(CScenarioDriver& driver, const std::function<void(UI::QProgramLogin*)>& look)
{
    // look is captured by value, because the step runs after this function has returned.
    driver.Add(QStringLiteral("login"), [look] {
        UI::QProgramLogin* login = ActiveModal<UI::QProgramLogin>();
        // Waits until the dialog is practically opaque, so that look does not take its screenshot
        // of a half-transparent window.
        if (!login || login->windowOpacity() < 0.99)
            return false;
        look(login);
        const QList<QLineEdit*> fields = login->findChildren<QLineEdit*>();
        fields.at(0)->setText(QStringLiteral("qorvy"));
        fields.at(1)->setText(QStringLiteral("qorvy"));
        QTest::keyClick(fields.at(1), Qt::Key_Return);
        return true;
    });
    driver.Add(QStringLiteral("open the preferences"), [] {
        // Waits for the login dialog to be gone and for the hub to report the login. The call
        // below is queued, so this step can return before the Preference dialog starts its own
        // modal loop.
        if (ActiveModal<QWidget>() || !QGlobalConfig::GetInstance()->IsLogined())
            return false;
        // As the system menu's entry does.
        QMetaObject::invokeMethod(Brevmont::GetExisting()->GetMainPanel(0), "slotPreference", Qt::QueuedConnection);
        return true;
    });
}

// Waits until the dialog closed by the step before is really gone.
void AddExit(CScenarioDriver& driver)
{
    driver.Add(QStringLiteral("exit"), [] {
        if (ActiveModal<QWidget>())
            return false;
        // Queued, so the step can report itself done before the window closes.
        QMetaObject::invokeMethod(Brevmont::GetExisting(), "closeWindowEx", Qt::QueuedConnection);
        return true;
    });
}

// The child's side. Returns the program's own status when the checks passed and 3 otherwise; if
// the start callback was not reached, the driver is null and that counts as failed.
int RunScenario(const QByteArray& name, int argc, char** argv)
{
    CScenarioDriver::WatchConnectionWarnings();
    Brevmont::SetStartPause(0);
    CScenarioDriver* driver = nullptr;
    const int status = BrevmontMain(argc, argv, [&driver, name](Brevmont*) {
        // Allocated on the heap because the steps refer to it after this callback has returned,
        // and its report is read once BrevmontMain is over.
        driver = new CScenarioDriver();
        CScenarioDriver& steps = *driver;
        if (name == "choose") {
            AddLogin(steps, [](UI::QProgramLogin*) {});
            steps.Add(QStringLiteral("choose Korean"), [&steps] {
                auto* dialog = ActiveModal<UI::QPreferenceDialog>();
                if (!dialog)
                    return false;
                // Entry 1 is Korean; the test later expects the same number as current_language in
                // Preference.xml.
                steps.Check(Pick(dialog->systemPage()->languageCombo(), 1), QStringLiteral("Korean not picked"));
                Click(ButtonWithText(dialog, QStringLiteral("OK")));
                return true;
            });
        } else {
            AddLogin(steps, [&steps](UI::QProgramLogin* login) {
                SaveScreen(QStringLiteral("restart_korean_login.png"));
                const QStringList texts = VisibleTexts(login);
                // contains() matches whole entries, so the button text "로그인" is not satisfied by
                // the label "로그인 ID".
                for (const char* text : {"로그인 ID", "비밀번호", "로그인"})
                    steps.Check(texts.contains(QString::fromUtf8(text)), QStringLiteral("login shows ") + texts.join('|'));
                // Correct text alone is not enough: a font without these characters would still
                // show empty boxes.
                steps.Check(TextsWithMissingGlyphs(login).isEmpty(),
                            QStringLiteral("missing glyphs: ") + TextsWithMissingGlyphs(login).join('|'));
            });
            steps.Add(QStringLiteral("Korean preferences"), [&steps] {
                auto* dialog = ActiveModal<UI::QPreferenceDialog>();
                if (!dialog)
                    return false;
                // One label per page, in page order. The loop below indexes it up to PageCount, so
                // a new page needs an entry here.
                const char* const menu[] = {"시스템", "장치", "화면", "사용자", "로그", "긴급 녹화"};
                for (int page = 0; page < UI::QPreferenceDialog::PageCount; ++page) {
                    steps.Check(dialog->menuLabel(page)->text() == QString::fromUtf8(menu[page]),
                                dialog->menuLabel(page)->text());
                    Click(dialog->menuLabel(page));
                    // Lets the event loop show the new page before its glyphs are checked and the
                    // screen is saved.
                    QTest::qWait(50);
                    steps.Check(TextsWithMissingGlyphs(dialog).isEmpty(),
                                QStringLiteral("missing glyphs: ") + TextsWithMissingGlyphs(dialog).join('|'));
                    SaveScreen(QStringLiteral("restart_korean_preferences_%1.png").arg(page));
                }
                const QStringList texts = VisibleTexts(dialog);
                for (const char* text : {"환경 설정", "확인", "취소", "긴급 녹화", "저장 경로"})
                    steps.Check(texts.contains(QString::fromUtf8(text)), QStringLiteral("dialog shows ") + texts.join('|'));
                Click(ButtonWithText(dialog, QString::fromUtf8("취소")));
                return true;
            });
        }
        AddExit(steps);
        steps.Start();
    });
    const bool passed = driver && driver->Report();
    delete driver;
    std::fprintf(stdout, "STATUS %d %s\n", status, passed ? "passed" : "failed");
    return passed ? status : 3;
}

// What the parent learns from a child. status stays -1 after a timeout or a crash, so such a run
// cannot pass for a success.
struct Run
{
    int status = -1;
    QString output;
};

// The parent's side. Both children get the environment of the same rig, and that is how the second
// finds what the first stored.
Run RunChild(const CProgramRig& rig, const QString& scenario)
{
    QProcessEnvironment environment = rig.Environment();
    environment.insert(QStringLiteral("BREVMONT_SCENARIO"), scenario);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), QStringList());
    Run run;
    // Waits up to four minutes. If the child is still running after that, the QProcess destructor
    // kills it on return.
    if (process.waitForFinished(240000) && process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // A sanitizer report need not change the exit code, so it is turned into a FAIL line, which
    // the test looks for. The last 3000 characters are kept.
    if (errors.contains(QLatin1String("Sanitizer")) || errors.contains(QLatin1String("runtime error")))
        run.output += QStringLiteral("FAIL sanitizer: ") + errors.right(3000);
    return run;
}

} // namespace

class tst_LanguageRestart : public QObject
{
    Q_OBJECT

private slots:
    void koreanAfterRestart();
};

void tst_LanguageRestart::koreanAfterRestart()
{
    CProgramRig rig;
    const Run choose = RunChild(rig, QStringLiteral("choose"));
    QVERIFY2(choose.status == 0 && !choose.output.contains(QLatin1String("FAIL")), qPrintable(choose.output));
    // Checked between the two runs, so a choice that was not stored is reported as that and not as
    // missing Korean text later.
    QCOMPARE(ParseFile(rig.WorkFolder() + QStringLiteral("/Preference.xml")).value("current_language"),
             QStringLiteral("1"));
    const Run korean = RunChild(rig, QStringLiteral("korean"));
    QVERIFY2(korean.status == 0 && !korean.output.contains(QLatin1String("FAIL")), qPrintable(korean.output));
}

// Written out instead of QTEST_MAIN because a process may have only one application object: the
// scenario branch has to leave before the one below is created. The parent shows no windows, so a
// QCoreApplication is enough for it.
int main(int argc, char** argv)
{
    const QByteArray scenario = qgetenv("BREVMONT_SCENARIO");
    if (!scenario.isEmpty())
        return RunScenario(scenario, argc, argv);
    QCoreApplication application(argc, argv);
    tst_LanguageRestart test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LanguageRestart.moc"
