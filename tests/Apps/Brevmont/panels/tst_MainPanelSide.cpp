// The side panel of the main window and of popup main panels in the started program:
// the Flip button hides and shows it and gives a side collapsed by the splitter handle
// its width back; floating, it follows its window, hides itself and comes back at the
// window's left edge; and popups of another owner keep it hidden after full screen.
// Mouse events through the windows, as the window system gives them, with the held button.
#define QTEST_QPA_MOUSE_HANDLING

#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CProgramRig.h"
#include "DispPanel.h"
#include "MainPanel.h"
#include "QJvSidePanel.h"
#include "QPirelButton.h"
#include "ScreenProbe.h"
#include "TabWidget.h"
#include "TitlebarEx.h"

#include <Basis/Common/CSkinEntry.h>

#include <QCursor>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSplitter>
#include <QTest>

#include <cstdint>
#include <memory>

using ScreenProbe::GrabScreen;
using ScreenProbe::ScreenshotPath;

namespace {

constexpr int kTimeoutMs = 10000;

// A point on no window, where the cursor rests so that no title-bar drag docks anything.
QPoint OutsideEveryWindow()
{
    return QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2);
}

// The parts of a main panel that its side panel lives in.
struct SideParts
{
    explicit SideParts(SELVANTAV2::MainPanel* panel)
        : splitter(panel->findChild<QSplitter*>())
        , main(splitter->parentWidget())
        , side(splitter->widget(0))
        , display(splitter->widget(1))
        , panel(panel->getSidePanelWidget())
    {
    }

    // No animation of the side panel's geometry runs: it takes the cursor's next word.
    bool Settled() const
    {
        for (const QPropertyAnimation* animation : main->findChildren<QPropertyAnimation*>()) {
            if (animation->targetObject() == panel)
                return false;
        }
        return true;
    }

    QSplitter* splitter;
    QWidget* main;
    QWidget* side;
    QWidget* display;
    UI::QJvSidePanel* panel;
};

// Drags a widget that follows the mouse (a title bar, a splitter handle) by the offset
// with the left button: the release finds the grip where it was pressed on the widget.
void Drag(QWidget* widget, const QPoint& grip, const QPoint& offset)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(widget, grip + offset);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, grip);
}

} // namespace

class tst_MainPanelSide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void flipHidesShowsAndRestoresTheCollapsedSide();
    void floatingSideFollowsItsWindow_data();
    void floatingSideFollowsItsWindow();
    void popupOfAnotherOwnerKeepsItsSideHidden_data();
    void popupOfAnotherOwnerKeepsItsSideHidden();

private:
    SELVANTAV2::MainPanel* Embedded() const { return m_window->GetMainPanel(0); }
    // A popup main panel holding a new bare panel, shown where the cursor rests.
    SELVANTAV2::MainPanel* NewPopup();
    int SideWidth() const { return m_window->GetSkinEntry()->get_coordinate_size(10); }

    CProgramRig m_rig;
    Brevmont* m_window = nullptr;
};

void tst_MainPanelSide::initTestCase()
{
    QVERIFY(m_rig.IsValid());
    m_rig.ApplyToThisProcess();
    m_window = CBuiltInLogin::StartProgram();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCursor::setPos(OutsideEveryWindow());
    m_window->setWindowMode(0);
    m_window->setGeometry(40, 30, 1180, 860);
    QTRY_COMPARE(m_window->geometry(), QRect(40, 30, 1180, 860));
}

void tst_MainPanelSide::cleanupTestCase()
{
    m_window = Brevmont::GetExisting();
    if (!m_window)
        return;
    m_window->closeWindowEx();
    Brevmont::DeleteInstance();
}

SELVANTAV2::MainPanel* tst_MainPanelSide::NewPopup()
{
    auto* panel = new SELVANTAV2::DispPanel();
    panel->setClassification(PRIMARY_LIVE_3);
    panel->setTitle(QStringLiteral("Live 3"));
    m_window->COMMAND(0, 0, static_cast<long long>(reinterpret_cast<std::intptr_t>(panel)));
    return panel->GetMainPanel();
}

void tst_MainPanelSide::flipHidesShowsAndRestoresTheCollapsedSide()
{
    SideParts parts(Embedded());
    QPirelButton* flip = m_window->GetTitleBar()->FlipButton();
    QVERIFY(flip && parts.side->isVisible() && Embedded()->IsSideShown());
    QSplitterHandle* handle = parts.splitter->handle(1);
    const QPoint grip(0, handle->height() / 2);

    // The handle moved to the right: the sizes are kept, and a hidden side comes back with them.
    const int before = parts.side->width();
    Drag(handle, grip, QPoint(30, 0));
    QTRY_VERIFY(parts.side->width() > before);
    const int widened = parts.side->width();
    QTRY_COMPARE(Embedded()->GetSavedSplitterSizes(), parts.splitter->sizes());
    QTest::mouseClick(flip, Qt::LeftButton);
    QTRY_VERIFY(!parts.side->isVisible());
    QVERIFY(!Embedded()->IsSideShown());
    QTRY_COMPARE(parts.display->width(), parts.main->width());
    QVERIFY(GrabScreen().save(ScreenshotPath("side_hidden_by_flip.png")));
    QTest::mouseClick(flip, Qt::LeftButton);
    QTRY_VERIFY(parts.side->isVisible());
    QVERIFY(Embedded()->IsSideShown());
    QTRY_COMPARE(parts.side->width(), widened);

    // Collapsed with the handle: Flip gives it its width back, pressed again it hides.
    Drag(handle, grip, QPoint(-parts.side->width() - 5, 0));
    QTRY_COMPARE(parts.splitter->sizes().value(0), 0);
    QTRY_COMPARE(Embedded()->GetSavedSplitterSizes().value(0), 0);
    QTest::mouseClick(flip, Qt::LeftButton);
    QTRY_COMPARE(parts.side->width(), SideWidth());
    QVERIFY(parts.side->isVisible() && parts.panel->isVisible());
    QCOMPARE(Embedded()->GetSavedSplitterSizes(), parts.splitter->sizes());
    QVERIFY(GrabScreen().save(ScreenshotPath("side_width_back_after_collapse.png")));
    QTest::mouseClick(flip, Qt::LeftButton);
    QTRY_VERIFY(!parts.side->isVisible());
    QTest::mouseClick(flip, Qt::LeftButton);
    QTRY_VERIFY(parts.side->isVisible());
}

void tst_MainPanelSide::floatingSideFollowsItsWindow_data()
{
    QTest::addColumn<bool>("popup");
    QTest::newRow("main window") << false;
    QTest::newRow("popup") << true;
}

void tst_MainPanelSide::floatingSideFollowsItsWindow()
{
    QFETCH(bool, popup);
    SELVANTAV2::MainPanel* panel = popup ? NewPopup() : Embedded();
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
    SELVANTAV2::TitlebarEx* bar = popup ? panel->GetTitleBar() : m_window->GetTitleBar();
    SideParts parts(panel);
    const auto placedOnItsWindow = [&parts] {
        return parts.panel->geometry().topLeft() == parts.main->mapToGlobal(QPoint(0, 0))
            && parts.panel->height() == parts.display->height();
    };

    // The side panel's lock button (kept out of sight) floats it above the window.
    QVERIFY(QMetaObject::invokeMethod(parts.panel, "slotToggleLockButton"));
    const int shownWidth = parts.panel->width();
    QVERIFY(shownWidth >= SideWidth());
    QVERIFY(parts.panel->getOverrayState());
    QVERIFY(parts.panel->isWindow() && parts.panel->isVisible());
    QVERIFY(!parts.side->isVisible());
    QTRY_COMPARE(parts.display->width(), parts.main->width());
    QTRY_VERIFY(placedOnItsWindow());
    QVERIFY(QTest::qWaitForWindowExposed(parts.panel));
    QVERIFY(GrabScreen().save(ScreenshotPath(popup ? "side_floating_popup.png" : "side_floating_main.png")));

    // Full screen takes it away and gives it back floating, with no empty side beside the display.
    panel->callFullScreen(true);
    QTRY_VERIFY(!parts.panel->isVisible());
    panel->callFullScreen(false);
    QTRY_VERIFY(parts.panel->isVisible() && parts.panel->isWindow());
    QVERIFY(!parts.side->isVisible() && panel->IsSideShown());
    // Where the window went back to, the next move of the cursor over it takes the panel.
    QTest::mouseMove(panel, panel->rect().center());
    QTRY_VERIFY(placedOnItsWindow());

    // Dragged by its title bar, the window takes the floating panel along.
    const QPoint before = panel->window()->pos();
    Drag(bar, QPoint(bar->width() / 2, bar->height() / 2), QPoint(40, 30));
    QTRY_COMPARE(panel->window()->pos(), before + QPoint(40, 30));
    QTRY_VERIFY(placedOnItsWindow());

    // It hides itself after a while, comes back at the window's left edge and hides again
    // once the cursor left it.
    QTRY_VERIFY_WITH_TIMEOUT(parts.panel->getAutoHideState() && parts.Settled(), kTimeoutMs);
    QVERIFY(parts.panel->width() <= 1);
    QTest::mouseMove(panel, QPoint(3, panel->height() / 2));
    QTRY_VERIFY(!parts.panel->getAutoHideState() && parts.Settled());
    QCOMPARE(parts.panel->width(), shownWidth);
    QVERIFY(placedOnItsWindow());
    QTest::mouseMove(panel, QPoint(panel->width() - 20, panel->height() / 2));
    QTRY_VERIFY(parts.panel->getAutoHideState() && parts.Settled());
    QVERIFY(parts.panel->width() <= 1);

    // Flip docks it again, with the side beside the display.
    QTest::mouseClick(bar->FlipButton(), Qt::LeftButton);
    QVERIFY(!parts.panel->getOverrayState() && !parts.panel->getAutoHideState());
    QVERIFY(!parts.panel->isWindow());
    QCOMPARE(parts.panel->parentWidget(), parts.side);
    QTRY_VERIFY(parts.side->isVisible() && parts.panel->isVisible());
    QVERIFY(panel->IsSideShown());
    QTRY_COMPARE(parts.panel->width(), parts.side->width());
    QVERIFY(parts.side->width() >= SideWidth());
    QVERIFY(GrabScreen().save(ScreenshotPath(popup ? "side_docked_popup.png" : "side_docked_main.png")));
    if (popup)
        panel->closeWindow();
}

void tst_MainPanelSide::popupOfAnotherOwnerKeepsItsSideHidden_data()
{
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("withFlip");
    QTest::addColumn<bool>("showSide");
    QTest::addColumn<bool>("sideAfterFullScreen");
    QTest::newRow("dragged-out popup") << false << true << true << true;
    QTest::newRow("other owner, no flip, no side") << true << false << false << false;
    QTest::newRow("other owner, flip and side") << true << true << true << false;
}

void tst_MainPanelSide::popupOfAnotherOwnerKeepsItsSideHidden()
{
    QFETCH(bool, otherOwner);
    QFETCH(bool, withFlip);
    QFETCH(bool, showSide);
    QFETCH(bool, sideAfterFullScreen);
    auto panel = std::make_unique<SELVANTAV2::MainPanel>(801, nullptr, m_window, true);
    auto* shown = new SELVANTAV2::DispPanel();
    shown->setClassification(PRIMARY_LIVE_4);
    shown->setTitle(QStringLiteral("Live 4"));
    shown->SetMainPanel(panel.get());
    QVERIFY(otherOwner ? panel->popupInitialize(shown, withFlip, showSide) : panel->Initialize(shown));
    QCOMPARE(panel->isPopupPanel(), otherOwner);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    SideParts parts(panel.get());
    QCOMPARE(panel->GetTitleBar()->FlipButton() != nullptr, withFlip);
    QCOMPARE(parts.side->isVisible(), showSide);
    QCOMPARE(panel->windowTitle(), QStringLiteral("Live 4"));

    // Escape on a popup that never changed its mode leaves it where it is.
    const QRect start = panel->geometry();
    QTest::keyClick(panel.get(), Qt::Key_Escape);
    QCOMPARE(panel->GetWindowMode(), 0);
    QCOMPARE(panel->geometry(), start);

    panel->callFullScreen(true);
    QCOMPARE(panel->GetWindowMode(), 3);
    QTRY_VERIFY(panel->isFullScreen());
    QVERIFY(!panel->GetTitleBar()->isVisible() && !parts.side->isVisible());
    QTest::keyClick(panel.get(), Qt::Key_Escape);
    QCOMPARE(panel->GetWindowMode(), 0);
    QTRY_VERIFY(!panel->isFullScreen());
    QVERIFY(panel->GetTitleBar()->isVisible());
    QCOMPARE(parts.side->isVisible(), sideAfterFullScreen);
    QCOMPARE(panel->IsSideShown(), sideAfterFullScreen);
    QTRY_COMPARE(panel->geometry().size(), start.size());
}

QTEST_MAIN(tst_MainPanelSide)
#include "tst_MainPanelSide.moc"
