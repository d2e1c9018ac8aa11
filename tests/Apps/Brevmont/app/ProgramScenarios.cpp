/*
 * Drives the real program through whole runs and prints the findings to standard output as FAIL,
 * NOTE, THREAD and STATUS lines. The scenario name picks a full session, the writing of login
 * preferences, or an automatic login. The session and the automatic login pass BrevmontMain a
 * callback that queues driver steps once the main window exists; the steps find dialogs through
 * the active modal widget. Session steps build on each other, so their order matters. The splash
 * is watched separately, by a timer that feeds the first step through globals.
 */
#include "ProgramScenarios.h"

#include "Brevmont.h"
#include "CScenarioDriver.h"
#include "MainPanel.h"
#include "QJvSidePanel.h"
#include "ProgramMain.h"
#include "QGlobalConfig.h"
#include "QProgramLockLogin.h"
#include "QProgramLogin.h"
#include "QSplashDialog.h"
#include "TitlebarEx.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

// Keeps each start-up text up long enough for the splash watch, which looks every 5 ms.
constexpr int kScenarioPause = 150;
// Compared in order with the texts the splash watch collected, so a missing, extra or reordered
// step fails the start check.
const char* const kSteps[] = {"Initialization of Data...", "Initialization of Modules...",
                              "Initialization of GUI...", "Initialization of Internal Process..."};

// Created while the application object is being built and deleted by the start check, before the
// collected texts are compared.
QTimer* g_splashWatch = nullptr;
QStringList g_splashTexts;

QString ScreenshotPath(const QString& name)
{
    // Falls back to the current folder when the variable is not set.
    const QString folder = qEnvironmentVariable("BREVMONT_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

template <class T> T* ActiveModal()
{
    // Null both without a modal widget and when the active one is of another type, so a step can
    // wait for its own dialog with this one test.
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

template <class T> T* TopLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (T* found = qobject_cast<T*>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

QAbstractButton* ButtonWithText(QWidget* parent, const QString& text)
{
    // Searches the whole widget tree below the parent and skips hidden buttons, which an operator
    // could not click either.
    for (QAbstractButton* button : parent->findChildren<QAbstractButton*>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

QLabel* LabelWithText(QWidget* parent, const QString& text)
{
    // Unlike the button search, this also finds a label that is hidden.
    for (QLabel* label : parent->findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// Grabs the splash once per step text, while the start-up pauses paint it.
void WatchSplash()
{
    // Runs as a pre-routine from within the application's construction; the timer fires later,
    // whenever the start-up processes events.
    g_splashWatch = new QTimer();
    g_splashWatch->setInterval(5);
    QObject::connect(g_splashWatch, &QTimer::timeout, [] {
        // On the empty list value(-1) gives an empty string, so the first step text counts as new.
        // Later ticks that see the text recorded last return early, which leaves one picture per
        // step.
        UI::QSplashDialog* splash = TopLevel<UI::QSplashDialog>();
        // The steps, not the text the splash shows before the first one.
        if (!splash || !splash->GetProgressText().startsWith(QLatin1String("Initialization of"))
            || splash->GetProgressText() == g_splashTexts.value(g_splashTexts.size() - 1))
            return;
        const QImage picture = splash->grab().toImage();
        g_splashTexts.append(splash->GetProgressText());
        // The text is appended first, so the pictures are numbered from 1: start_splash_1.png
        // belongs to the first step.
        picture.save(ScreenshotPath(QStringLiteral("start_splash_%1.png").arg(g_splashTexts.size())));
        // The frame fills the picture: its centre is painted, not left transparent.
        if (qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)) != 255)
            std::fprintf(stdout, "FAIL splash frame missing at step %d\n", int(g_splashTexts.size()));
    });
    g_splashWatch->start();
}

QColor SkinColour(int id)
{
    // Without a skin or an entry for the id the result is an invalid colour, which equals no
    // pixel, so the comparison fails instead of reading through a null pointer.
    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    const QColor* colour = skin ? skin->get_skin_color(id) : nullptr;
    return colour ? *colour : QColor();
}

QColor DefineColour(int id)
{
    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    const QColor* colour = skin ? skin->get_define_color(id) : nullptr;
    return colour ? *colour : QColor();
}

void AddStartChecks(CScenarioDriver& driver, Brevmont* window)
{
    driver.Add(QStringLiteral("start"), [&driver, window] {
        UI::QProgramLogin* login = ActiveModal<UI::QProgramLogin>();
        // The pixel checks need the main window fully opaque; 0.99 leaves room for rounding. Until
        // the dialog is up as well, the step is simply tried again.
        if (!login || !login->isVisible() || window->windowOpacity() < 0.99)
            return false;
        // Ends the watch first, so that the list of texts can no longer grow while it is compared.
        delete g_splashWatch;
        g_splashWatch = nullptr;
        QStringList expected;
        for (const char* step : kSteps)
            expected.append(QLatin1String(step));
        driver.Check(g_splashTexts == expected, QStringLiteral("splash steps ") + g_splashTexts.join('|'));
        // Without branding icon and name: the skin's program icon and the default title.
        driver.Check(window->windowTitle() == QLatin1String("Selvanta2"), window->windowTitle());
        driver.Check(!QApplication::windowIcon().isNull(), QStringLiteral("no program icon"));
        const QRect area = window->screen()->availableGeometry();
        driver.Check(window->geometry() == area, QStringLiteral("window does not fill the screen"));
        const QList<QLineEdit*> fields = login->findChildren<QLineEdit*>();
        // The dialog's focus child (the window manager decides when the window is active).
        driver.Check(!fields.isEmpty() && login->focusWidget() == fields.first(),
                     QStringLiteral("focus is not in the ID field"));

        // Renders the main window alone, so the login dialog on top does not cover the pixels
        // checked below. The saved screenshot is taken from the screen and does show the dialog.
        const QImage picture = window->grab().toImage();
        QScreen* screen = QGuiApplication::primaryScreen();
        screen->grabWindow(0).save(ScreenshotPath(QStringLiteral("start_window_login.png")));
        const int titleHeight = window->GetTitleBar()->height();
        driver.Check(titleHeight > 0 && window->GetTitleBar()->isVisible(), QStringLiteral("no title bar"));
        // With the title bar at the top of the window and 30 pixels high, it fills rows 0 to 29,
        // and row 30 is the line tested here.
        driver.Check(QColor(picture.pixel(picture.width() / 2, titleHeight)) == DefineColour(16),
                     QStringLiteral("no line under the title bar"));
        // The main panel shows between its side panel and its tabs.
        const QWidget* side = window->GetMainPanel(0)->getSidePanelWidget();
        // The right edge of the side panel is mapped into window coordinates and passed by two
        // pixels: a panel at x 0 that is 200 wide gives a test at x 202, half way down the window.
        const int besideSide = side->mapTo(window, QPoint(side->width(), 0)).x() + 2;
        driver.Check(QColor(picture.pixel(besideSide, picture.height() / 2)) == SkinColour(0),
                     QStringLiteral("main panel not in skin colour 0"));
        return true;
    });
}

// Types a pair into the open login dialog and presses Return in the password field.
void TypeLogin(UI::QProgramLogin* login, const QString& id, const QString& password)
{
    // Relies on the order of the child widgets, the ID field first and the password second; at()
    // needs both to exist.
    const QList<QLineEdit*> fields = login->findChildren<QLineEdit*>();
    fields.at(0)->setText(id);
    fields.at(1)->setText(password);
    QTest::keyClick(fields.at(1), Qt::Key_Return);
}

void AddLoginChecks(CScenarioDriver& driver)
{
    // Both attempts use the ID of the built-in account and spoil only the password, so each
    // message can be tied to its cause.
    const struct
    {
        const char* name;
        const char* password;
        const char* message;
    } refusals[] = {{"wrong password", "wrong", "Invalid User ID or Password"},
                    {"empty password", "", "Please Insert your ID or Password"}};
    for (const auto& refusal : refusals) {
        // The refusal is captured by copy because the table is a local that is gone by the time
        // the step runs.
        driver.Add(QLatin1String(refusal.name), [&driver, refusal] {
            UI::QProgramLogin* login = ActiveModal<UI::QProgramLogin>();
            if (!login)
                return false;
            TypeLogin(login, QStringLiteral("qorvy"), QLatin1String(refusal.password));
            // Looked up straight after the key press, so the dialog has to show its refusal while
            // it handles that key.
            driver.Check(LabelWithText(login, QLatin1String(refusal.message)), QStringLiteral("no refusal text"));
            driver.Check(ActiveModal<UI::QProgramLogin>() == login && login->isVisible(),
                         QStringLiteral("dialog closed"));
            driver.Check(!QGlobalConfig::GetInstance()->IsLogined(), QStringLiteral("logged in"));
            return true;
        });
    }
    driver.Add(QStringLiteral("built-in account"), [&driver] {
        UI::QProgramLogin* login = ActiveModal<UI::QProgramLogin>();
        if (!login)
            return false;
        // The result is left to the next step: it waits for the dialog to go, and times out if the
        // login was refused.
        TypeLogin(login, QStringLiteral("qorvy"), QStringLiteral("qorvy"));
        return true;
    });
    driver.Add(QStringLiteral("logged in"), [&driver] {
        if (ActiveModal<UI::QProgramLogin>())
            return false;
        driver.Check(QGlobalConfig::GetInstance()->Get_LoginUser() == QLatin1String("qorvy"),
                     QStringLiteral("not logged in"));
        return true;
    });
}

// Opens the lock dialog and leaves it through the button at index (0 close, 2 Cancel).
void AddLockDialogExit(CScenarioDriver& driver, Brevmont* window, const QString& name, const QString& buttonText)
{
    // The slot is queued so that this step returns first. A dialog run modally from inside the
    // step would keep it open, and the driver skips its ticks while a step is running.
    driver.Add(name + QStringLiteral(" open"), [window] {
        QMetaObject::invokeMethod(window->GetMainPanel(0), "slotNewScreenLock", Qt::QueuedConnection);
        return true;
    });
    driver.Add(name, [&driver, buttonText] {
        UI::QProgramLockLogin* lock = ActiveModal<UI::QProgramLockLogin>();
        if (!lock)
            return false;
        QList<QAbstractButton*> buttons = lock->findChildren<QAbstractButton*>();
        // An empty text takes the first button in child order, visible or not. value(0) gives null
        // on an empty list, which the check below reports.
        QAbstractButton* button = buttonText.isEmpty() ? buttons.value(0) : ButtonWithText(lock, buttonText);
        driver.Check(button, QStringLiteral("no button"));
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        return true;
    });
    driver.Add(name + QStringLiteral(" closed"), [&driver] {
        if (ActiveModal<UI::QProgramLockLogin>())
            return false;
        // Leaving the dialog by either button must not leave the program locked.
        driver.Check(!QGlobalConfig::GetInstance()->IsProgramLocked(), QStringLiteral("program locked"));
        return true;
    });
}

// Asks to exit and answers the question; only Yes ends the program.
void AddExitAnswer(CScenarioDriver& driver, Brevmont* window, const QString& name,
                   const std::function<void(QWidget*)>& answer, bool ends)
{
    // Queued for the same reason as the lock dialog: the question must not open inside the step.
    driver.Add(name + QStringLiteral(" ask"), [window] {
        QMetaObject::invokeMethod(window, "closeWindow", Qt::QueuedConnection);
        return true;
    });
    // Accepts whatever modal widget is up, so no other dialog may be open at this point. A click
    // answer that finds no button does nothing, and the step that waits for the box to close then
    // times out.
    driver.Add(name, [answer] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return false;
        answer(box);
        return true;
    });
    // After a Yes the event loop ends, so a further step would not get its turn and Report would
    // call the scenario unfinished.
    if (ends)
        return;
    driver.Add(name + QStringLiteral(" kept"), [&driver, window] {
        if (QApplication::activeModalWidget())
            return false;
        driver.Check(window->isVisible() && !window->IsShuttingDown(), QStringLiteral("program ended"));
        return true;
    });
}

int RunSession(int argc, char** argv)
{
    Brevmont::SetStartPause(kScenarioPause);
    // Registered before BrevmontMain, because pre-routines run when the application object is
    // built.
    qAddPreRoutine(&WatchSplash);
    CScenarioDriver* driver = nullptr;
    const int status = BrevmontMain(argc, argv, [&driver](Brevmont* window) {
        driver = new CScenarioDriver();
        // The login checks use the dialog that the start check waited for, and the lock and exit
        // checks need it closed again. The Yes answer comes last because it ends the program.
        AddStartChecks(*driver, window);
        AddLoginChecks(*driver);
        AddLockDialogExit(*driver, window, QStringLiteral("lock cancel"), QStringLiteral("Cancel"));
        AddLockDialogExit(*driver, window, QStringLiteral("lock close"), QString());
        // The text is captured by value, since the answers run long after this callback has
        // returned.
        const auto click = [](const QString& text) {
            return [text](QWidget* box) {
                if (QAbstractButton* button = ButtonWithText(box, text))
                    QTest::mouseClick(button, Qt::LeftButton);
            };
        };
        AddExitAnswer(*driver, window, QStringLiteral("exit no"), click(QStringLiteral("No")), false);
        AddExitAnswer(*driver, window, QStringLiteral("exit escape"),
                      [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }, false);
        AddExitAnswer(*driver, window, QStringLiteral("exit yes"), click(QStringLiteral("Yes")), true);
        driver->Start();
    });
    // The driver stays null when the program returned without calling back, which counts as
    // failed.
    const bool passed = driver && driver->Report();
    delete driver;
    // The threads still running, by name, once the program has returned.
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        // The kernel ends the name with a line break, so the format adds none.
        if (name.open(QIODevice::ReadOnly))
            std::fprintf(stdout, "THREAD %s", name.readAll().constData());
    }
    std::fprintf(stdout, "THREADS %d\n", int(tasks.size()));
    std::fprintf(stdout, "STATUS %d %s\n", status, passed ? "passed" : "failed");
    // The exit status is the program's own; failed checks show only in the printed lines.
    return status;
}

// Stores the automatic login preferences through the hub's writer.
int WritePreferences(int argc, char** argv)
{
    // Set before the hub is initialised, as Qt builds the program's data folder from these two
    // names. CProgramRig sets the same pair.
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    QApplication application(argc, argv);
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    config->init();
    // Starts from a copy of the loaded preferences, so that the settings not named here are
    // written back unchanged.
    _PREFERENCE_DATA preference = config->m_stPreference;
    // A variable that is unset or not a number reads as 0 and turns automatic login off.
    preference.auto_login = qEnvironmentVariableIntValue("AUTO_LOGIN") != 0;
    preference.auto_login_value1 = qEnvironmentVariable("AUTO_LOGIN_ID");
    preference.auto_login_value2 = qEnvironmentVariable("AUTO_LOGIN_PASSWORD");
    return config->SetPreferenceData(preference) ? 0 : 2;
}

// Starts with the stored preferences and reports who is logged in and whether the login
// dialog opened, then shuts down.
int RunAutoLogin(int argc, char** argv)
{
    // No splash watch runs here, so the start needs no pause.
    Brevmont::SetStartPause(0);
    CScenarioDriver* driver = nullptr;
    const int status = BrevmontMain(argc, argv, [&driver](Brevmont* window) {
        driver = new CScenarioDriver();
        driver->Add(QStringLiteral("decision"), [driver, window] {
            static int ticks = 0;
            const bool dialog = ActiveModal<UI::QProgramLogin>() != nullptr;
            const bool loggedIn = QGlobalConfig::GetInstance()->IsLogined();
            // A silent login is judged after a second in which no dialog showed up.
            if (!dialog && ++ticks < 50)
                return false;
            driver->Note(QStringLiteral("LOGGED_IN %1 DIALOG %2").arg(int(loggedIn)).arg(int(dialog)));
            // Queued, so that the step is marked done before the program shuts down; otherwise
            // Report could find it unfinished.
            QMetaObject::invokeMethod(window, "closeWindowEx", Qt::QueuedConnection);
            return true;
        });
        driver->Start();
    });
    const bool passed = driver && driver->Report();
    delete driver;
    std::fprintf(stdout, "STATUS %d %s\n", status, passed ? "passed" : "failed");
    return status;
}

} // namespace

int RunProgramScenario(const QByteArray& scenario, int argc, char** argv)
{
    // Installed before the application is built, so that connection warnings from the start-up are
    // seen too.
    CScenarioDriver::WatchConnectionWarnings();
    if (scenario == "session")
        return RunSession(argc, argv);
    if (scenario == "preferences")
        return WritePreferences(argc, argv);
    if (scenario == "autologin")
        return RunAutoLogin(argc, argv);
    // Status 3 sets an unknown name apart from status 2, a failed write of the preferences.
    std::fprintf(stdout, "FAIL unknown scenario %s\n", scenario.constData());
    return 3;
}
