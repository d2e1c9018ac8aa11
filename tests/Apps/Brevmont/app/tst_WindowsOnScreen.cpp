// Windows of the started program on the screen it runs on (run at 1920x1080 and at
// 1366x768): the setup window's Map page with its Property section open stays inside the
// screen, and the System page of the preferences lays its groups out without overlap.
#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CProgramRig.h"
#include "MainPanel.h"
#include "MapEditorSteps.h"
#include "QColorComboBox.h"
#include "QJvLabel.h"
#include "QJvToolBoxHeader.h"
#include "QMapPropertiesWidget.h"
#include "QMapSidePanelWidget.h"
#include "QMapWidgetDlg.h"
#include "QPreferenceDialog.h"
#include "QPreferenceSystem.h"
#include "QTextColorButton.h"
#include "ScreenProbe.h"
#include "SvSetupDlg.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

// Opens two windows of the running program, saves a screenshot of each and checks their geometry
// against the screen. The program is started once in initTestCase and shared by both tests. The
// setup window is handled step by step from the test, while the preferences are handled by a
// timer, since the call that opens them returns only after the dialog has closed. The screen size
// goes into the screenshot names, so runs at different sizes do not overwrite each other.
QString ScreenName()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The label of the widget's children that shows the text; null without one.
UI::QJvLabel* LabelShowing(QWidget* widget, const QString& text)
{
    // Searches the whole tree below the widget, not just its direct children, and takes the first
    // label whose text matches exactly.
    for (UI::QJvLabel* label : widget->findChildren<UI::QJvLabel*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// Positions relative to the top-level window can be compared even when the widgets have different
// parents, as the time box and the Language label may have.
QRect InWindow(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

class tst_WindowsOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mapPropertyKeepsTheSetupWindowOnScreen();
    void preferenceSystemGroupsDoNotOverlap();

private:
    CProgramRig m_rig;
    Brevmont* m_window = nullptr;
};

void tst_WindowsOnScreen::initTestCase()
{
    QVERIFY(m_rig.IsValid());
    m_rig.ApplyToThisProcess();
    m_window = CBuiltInLogin::StartProgram();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_WindowsOnScreen::cleanupTestCase()
{
    // cleanupTestCase also runs when initTestCase failed, and then there may be no window.
    if (m_window)
        m_window->closeWindowEx();
    Brevmont::DeleteInstance();
}

void tst_WindowsOnScreen::mapPropertyKeepsTheSetupWindowOnScreen()
{
    SELVANTAV2::MainPanel* main = m_window->GetMainPanel(0);
    main->slotSetupDlg();
    SvSetupDlg* setup = main->GetSetupDlg();
    QVERIFY(setup);
    QVERIFY(QTest::qWaitForWindowExposed(setup));
    QMapWidgetDlg* page = MapEditorSteps::ShowMapTab(setup);
    QVERIFY(page);
    UI::QJvLabel* caption = LabelShowing(page->sidePanel(), QStringLiteral("Property"));
    QVERIFY(caption);
    QWidget* header = caption;
    // The label is only part of the header, so the walk goes up through its parents until it meets
    // the header that takes the click; without one it ends at null.
    while (header && !qobject_cast<UI::QJvToolBoxHeader*>(header))
        header = header->parentWidget();
    QVERIFY(header);
    // Taken before the section opens, to show afterwards that opening it did not make the window
    // grow.
    const QSize before = setup->size();
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    QTRY_VERIFY(page->sidePanel()->properties()->isVisible());
    const QRect screen = setup->screen()->availableGeometry();
    // Every layout the opening asked for has run before the window is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Layout requests are delivered first, then the resizing and painting they cause, so the
    // screenshot and the measurements show the settled window.
    QCoreApplication::processEvents();
    QVERIFY(ScreenProbe::GrabScreen().save(
        ScreenProbe::ScreenshotPath(QStringLiteral("setup_map_property_%1.png").arg(ScreenName()))));
    // frameGeometry includes the title bar and borders of the window manager, which have to be on
    // the screen as well.
    QVERIFY2(screen.contains(setup->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(setup->x()).arg(setup->y()).arg(setup->width())
                            .arg(setup->height())));
    // The section scrolls in the room the window has.
    QCOMPARE(setup->size(), before);
    // Save and Close are on the screen.
    for (QWidget* button : {static_cast<QWidget*>(setup->SaveButton()), static_cast<QWidget*>(setup->CloseButton())})
        QVERIFY(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
    QTest::mouseClick(setup->CloseButton(), Qt::LeftButton);
    // Waits until the main panel has let go of the dialog, so the next test does not start with it
    // still open.
    QTRY_VERIFY_WITH_TIMEOUT(!main->GetSetupDlg(), 30000);
}

void tst_WindowsOnScreen::preferenceSystemGroupsDoNotOverlap()
{
    QRect time;
    QRect language;
    QRect dialog;
    QTimer driver;
    // Runs inside the dialog's own event loop. Until the dialog is the active modal widget and
    // visible the handler does nothing and is called again 50 ms later.
    connect(&driver, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<UI::QPreferenceDialog*>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible())
            return;
        // Stopped before the wait below, because qWait handles events and the timer would call
        // this handler again in the middle of itself.
        driver.stop();
        UI::QPreferenceSystem* system = shown->systemPage();
        time = InWindow(system->timeCombo());
        language = InWindow(LabelShowing(system, QStringLiteral("Language")));
        dialog = shown->frameGeometry();
        QTest::qWait(200);
        ScreenProbe::GrabScreen().save(
            ScreenProbe::ScreenshotPath(QStringLiteral("preference_system_%1.png").arg(ScreenName())));
        // Closing the dialog is what lets slotPreference return; the rectangles were copied
        // before, so they outlast it.
        shown->reject();
    });
    driver.start(50);
    m_window->GetMainPanel(0)->slotPreference();
    // The rectangles are still null if the handler never got hold of the dialog, and the checks
    // below would then mean nothing.
    QVERIFY(!time.isNull() && !language.isNull());
    // bottom() is the last row inside a rectangle, so a box 20 high from row 100 ends at 119 and
    // Language may begin at 120.
    QVERIFY2(time.bottom() < language.top(),
             qPrintable(QStringLiteral("time box to %1, Language from %2").arg(time.bottom()).arg(language.top())));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(dialog));
}

QTEST_MAIN(tst_WindowsOnScreen)
#include "tst_WindowsOnScreen.moc"
