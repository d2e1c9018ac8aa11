// Mouse events go through the window system path, as real input does, so that hover,
// enter and leave are made by Qt itself.
#define QTEST_QPA_MOUSE_HANDLING

#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "FrameLessTitle.h"
#include "JvCursorPosCalculator.h"
#include "JvFramelessHelper.h"
#include "QPirelButton.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A frameless window with the slots a title bar wires its buttons to.
class TitledWindow : public QWidget
{
    Q_OBJECT

public:
    QList<int> modes;
    int closes = 0;

public slots:
    void closeWindow() { ++closes; }
    void setWindowMode(int mode) { modes.append(mode); }
    void moveWindow(QPoint displacement) { move(pos() + displacement); }
};

QString EdgesOf(const JvCursorPosCalculator& at)
{
    QStringList edges;
    const std::pair<bool, const char*> flags[] = {
        {at.mIsOnLeftEdge, "L"},       {at.mIsOnRightEdge, "R"},       {at.mIsOnTopEdge, "T"},
        {at.mIsOnBottomEdge, "B"},     {at.mIsOnTopLeftEdge, "TL"},    {at.mIsOnBottomLeftEdge, "BL"},
        {at.mIsOnTopRightEdge, "TR"},  {at.mIsOnBottomRightEdge, "BR"},
    };
    for (const auto& flag : flags) {
        if (flag.first)
            edges << QLatin1String(flag.second);
    }
    if (at.mIsOnEdges != !edges.isEmpty())
        edges << QStringLiteral("inconsistent");
    return edges.join(QLatin1Char(' '));
}

QWindow* WindowOf(QWidget* widget)
{
    return widget->window()->windowHandle();
}

// A left release at a global point through the window system path. QTest takes a
// window position (0, 0) for "the centre", which is where a dragged top-left corner ends.
void ReleaseAt(QWindow* window, const QPoint& global)
{
    QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, false);
    qt_handleMouseEvent(window, window->mapFromGlobal(global), global, QTestPrivate::qtestMouseButtons,
                        Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier, ++QTest::lastMouseTimestamp);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// Mouse positions in the coordinates of the widget's window.
QPoint InWindow(QWidget* widget, const QPoint& local)
{
    return widget->mapTo(widget->window(), local);
}

} // namespace

class KitFramelessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hitTest_data();
    void hitTest();
    void resizeFromEveryEdge_data();
    void resizeFromEveryEdge();
    void resizeKeepsTheMinimumSize();
    void rubberBandAppliedAtRelease();
    void maximisedWindowHasNoResizeCursor();
    void takingOverAndGivingBack();

    void titlebarDragAndDoubleClick();
    void titlebarButtonsReachTheWindow();
    void titlebarFlagSets();
    void titlebarPaintsTheWindowsActivity();
    void frameLessTitleReportsTheTarget();

private:
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<JvFramelessHelper> m_helper;
};

void KitFramelessTest::initTestCase()
{
    CConnectionWarningGuard::Install();
    QVERIFY2(CKitTestEnvironment::Skin(), "the skin library did not load");
}

void KitFramelessTest::init()
{
    // The real pointer stays clear of the windows: Qt sends windows that move under it
    // mouse moves of their own at its place.
    QCursor::setPos(1270, 1010);
    m_helper = std::make_unique<JvFramelessHelper>();
    m_window = std::make_unique<QWidget>();
    m_window->setMinimumSize(100, 80);
    m_window->setGeometry(200, 200, 300, 200);
    m_helper->activateOn(m_window.get());
    m_helper->setWidgetMovable(false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_COMPARE(m_window->frameGeometry(), QRect(200, 200, 300, 200));
}

void KitFramelessTest::cleanup()
{
    m_window.reset();
    m_helper.reset();
    JvCursorPosCalculator::mBorderWidth = 5;
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void KitFramelessTest::hitTest_data()
{
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("edges");
    // The frame runs from (100, 100) to (299, 249).
    QTest::newRow("left outer column") << 5 << QPoint(100, 180) << "L";
    QTest::newRow("left inner column") << 5 << QPoint(105, 180) << "L";
    QTest::newRow("past the left zone") << 5 << QPoint(106, 180) << "";
    QTest::newRow("right inner column") << 5 << QPoint(295, 180) << "R";
    QTest::newRow("before the right zone") << 5 << QPoint(294, 180) << "";
    QTest::newRow("right, outside the frame") << 5 << QPoint(300, 180) << "R";
    QTest::newRow("beyond the right zone") << 5 << QPoint(301, 180) << "";
    QTest::newRow("top") << 5 << QPoint(200, 105) << "T";
    QTest::newRow("bottom, outside the frame") << 5 << QPoint(200, 250) << "B";
    QTest::newRow("bottom inner row") << 5 << QPoint(200, 245) << "B";
    QTest::newRow("top left") << 5 << QPoint(103, 102) << "L T TL";
    QTest::newRow("bottom left") << 5 << QPoint(101, 248) << "L B BL";
    QTest::newRow("top right") << 5 << QPoint(299, 100) << "R T TR";
    QTest::newRow("bottom right") << 5 << QPoint(300, 250) << "R B BR";
    QTest::newRow("zero width, left") << 0 << QPoint(100, 180) << "L";
    QTest::newRow("zero width, next column") << 0 << QPoint(101, 180) << "";
    QTest::newRow("zero width, right") << 0 << QPoint(300, 180) << "R";
    QTest::newRow("zero width, last column") << 0 << QPoint(299, 180) << "";
}

void KitFramelessTest::hitTest()
{
    QFETCH(int, borderWidth);
    QFETCH(QPoint, point);
    QFETCH(QString, edges);
    JvFramelessHelper other;
    m_helper->setBorderWidth(borderWidth);
    other.setBorderWidth(-1);
    // One width for every helper.
    QCOMPARE(other.borderWidth(), borderWidth);
    JvCursorPosCalculator at;
    at.recalculate(point, QRect(100, 100, 200, 150));
    QCOMPARE(EdgesOf(at), edges);
}

void KitFramelessTest::resizeFromEveryEdge_data()
{
    QTest::addColumn<QPoint>("press"); // in the window, which spans (200, 200)-(499, 399)
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("left") << QPoint(2, 100) << QPoint(-20, 7) << int(Qt::SizeHorCursor)
                          << QRect(QPoint(182, 200), QPoint(499, 399));
    QTest::newRow("right") << QPoint(297, 100) << QPoint(30, 7) << int(Qt::SizeHorCursor)
                           << QRect(QPoint(200, 200), QPoint(527, 399));
    QTest::newRow("top") << QPoint(150, 2) << QPoint(9, -20) << int(Qt::SizeVerCursor)
                         << QRect(QPoint(200, 182), QPoint(499, 399));
    QTest::newRow("bottom") << QPoint(150, 197) << QPoint(9, 30) << int(Qt::SizeVerCursor)
                            << QRect(QPoint(200, 200), QPoint(499, 427));
    QTest::newRow("top left") << QPoint(2, 2) << QPoint(-20, -20) << int(Qt::SizeFDiagCursor)
                              << QRect(QPoint(182, 182), QPoint(499, 399));
    QTest::newRow("bottom right") << QPoint(297, 197) << QPoint(30, 30) << int(Qt::SizeFDiagCursor)
                                  << QRect(QPoint(200, 200), QPoint(527, 427));
    QTest::newRow("top right") << QPoint(297, 2) << QPoint(30, -20) << int(Qt::SizeBDiagCursor)
                               << QRect(QPoint(200, 182), QPoint(527, 399));
    QTest::newRow("bottom left") << QPoint(2, 197) << QPoint(-20, 30) << int(Qt::SizeBDiagCursor)
                                 << QRect(QPoint(182, 200), QPoint(499, 427));
}

void KitFramelessTest::resizeFromEveryEdge()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, offset);
    QFETCH(int, cursor);
    QFETCH(QRect, expected);
    QWindow* window = WindowOf(m_window.get());
    QTest::mouseMove(window, QPoint(150, 100));
    QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(window, press);
    QCOMPARE(int(m_window->cursor().shape()), cursor);

    // A right button neither resizes nor moves.
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, press);
    QTest::mouseMove(window, press + offset);
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, press + offset);
    QCOMPARE(m_window->frameGeometry(), QRect(200, 200, 300, 200));

    QTest::mouseMove(window, press);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(window, press + offset);
    QTRY_COMPARE(m_window->frameGeometry(), expected);
    ReleaseAt(window, QPoint(200, 200) + press + offset);
    QCOMPARE(m_window->frameGeometry(), expected);
}

void KitFramelessTest::resizeKeepsTheMinimumSize()
{
    QWindow* window = WindowOf(m_window.get());
    // The right edge past the minimum keeps its starting place.
    QTest::mouseMove(window, QPoint(297, 100));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(297, 100));
    QTest::mouseMove(window, QPoint(40, 100));
    QTest::qWait(50);
    QCOMPARE(m_window->frameGeometry(), QRect(200, 200, 300, 200));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 100));

    // The left edge past the minimum goes back; past the right edge nothing changes.
    for (const QPoint& target : {QPoint(250, 100), QPoint(320, 100)}) {
        QTest::mouseMove(window, QPoint(2, 100));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(2, 100));
        QTest::mouseMove(window, target);
        QTest::qWait(50);
        QCOMPARE(m_window->frameGeometry(), QRect(200, 200, 300, 200));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, target);
    }
}

void KitFramelessTest::rubberBandAppliedAtRelease()
{
    m_helper->useRubberBandOnResize(true);
    QVERIFY(m_helper->isUsingRubberBandOnResisze());
    QWindow* window = WindowOf(m_window.get());
    QTest::mouseMove(window, QPoint(297, 197));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(297, 197));
    QVERIFY(m_helper->isCurrentRubberBandStatus());
    QTest::mouseMove(window, QPoint(327, 217));
    QTest::qWait(50);
    QCOMPARE(m_window->frameGeometry(), QRect(200, 200, 300, 200));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(327, 217));
    QVERIFY(!m_helper->isCurrentRubberBandStatus());
    QTRY_COMPARE(m_window->frameGeometry(), QRect(QPoint(200, 200), QPoint(527, 417)));

    // Moving through the band: a drag inside the window moves it at the release.
    m_helper->setWidgetMovable(true);
    m_helper->useRubberBandOnMove(true);
    QTest::mouseMove(window, QPoint(100, 100));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(window, QPoint(140, 130));
    QTest::qWait(50);
    QCOMPARE(m_window->pos(), QPoint(200, 200));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(140, 130));
    QTRY_COMPARE(m_window->frameGeometry(), QRect(QPoint(240, 230), QSize(328, 218)));
}

void KitFramelessTest::maximisedWindowHasNoResizeCursor()
{
    QWindow* window = WindowOf(m_window.get());
    QTest::mouseMove(window, QPoint(2, 100));
    QCOMPARE(m_window->cursor().shape(), Qt::SizeHorCursor);
    m_window->showMaximized();
    QTRY_VERIFY(m_window->isMaximized());
    const QRect maximised = m_window->frameGeometry();
    QTest::mouseMove(WindowOf(m_window.get()), QPoint(3, 100));
    QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(3, 100));
    QTest::mouseMove(window, QPoint(40, 100));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 100));
    QCOMPARE(m_window->frameGeometry(), maximised);
}

void KitFramelessTest::takingOverAndGivingBack()
{
    QWidget owner;
    auto* dialog = new QDialog(&owner, Qt::Dialog | Qt::WindowTitleHint);
    const Qt::WindowFlags before = dialog->windowFlags();
    m_helper->activateOn(dialog);
    m_helper->activateOn(dialog);
    QVERIFY(dialog->isWindow());
    QCOMPARE(dialog->windowType(), Qt::Dialog);
    QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowTitleHint));
    QVERIFY(dialog->hasMouseTracking());
    m_helper->removeFrom(dialog);
    QCOMPARE(dialog->windowFlags(), before);
    QVERIFY(!dialog->hasMouseTracking());
    QVERIFY(!dialog->testAttribute(Qt::WA_Hover));
    m_helper->removeFrom(dialog);

    // A handled widget that is destroyed leaves no record behind for the helper to touch.
    auto* gone = new QWidget;
    m_helper->activateOn(gone);
    delete gone;
    auto* next = new QWidget;
    m_helper->activateOn(next);
    QVERIFY(next->hasMouseTracking());
    m_helper.reset();
    QVERIFY(!next->hasMouseTracking());
    delete next;
}

void KitFramelessTest::titlebarDragAndDoubleClick()
{
    TitledWindow window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    auto* bar = new UI::Titlebar(&window, CKitTestEnvironment::Container(), 0x0d);
    connect(bar, &UI::Titlebar::movePosition, &window, &TitledWindow::moveWindow);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addStretch();
    window.setGeometry(100, 100, 600, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy moves(bar, &UI::Titlebar::movePosition);
    QWindow* handle = WindowOf(bar);
    const QPoint grab = InWindow(bar, QPoint(300, 10));
    QTest::mouseMove(handle, grab);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grab);
    // The window moves under the cursor, so each step is given from the new place.
    QTest::mouseMove(handle, grab + QPoint(5, 0));
    QTRY_COMPARE(window.pos(), QPoint(105, 100));
    QTest::mouseMove(handle, grab + QPoint(5, 0));
    QTRY_COMPARE(window.pos(), QPoint(110, 100));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grab);
    QCOMPARE(moves.count(), 2);
    QCOMPARE(moves.at(0).at(0).toPoint(), QPoint(5, 0));
    QCOMPARE(moves.at(1).at(0).toPoint(), QPoint(5, 0));

    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, grab);
    bar->setWindowButton(2);
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, grab);
    bar->setWindowButton(0);
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, grab);
    QCOMPARE(window.modes, (QList<int>{2, 0, 2}));
}

void KitFramelessTest::titlebarButtonsReachTheWindow()
{
    TitledWindow window;
    auto* bar = new UI::Titlebar(&window, CKitTestEnvironment::Container(), 0x0d);
    bar->setGeometry(0, 0, 600, 42);
    window.resize(600, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy sysMenu(bar, &UI::Titlebar::clickedSysMenuButton);
    QSignalSpy flips(bar, &UI::Titlebar::filpMenu);

    bar->CloseButton()->click();
    QCOMPARE(window.closes, 0);
    QTRY_COMPARE(window.closes, 1);
    QTest::mouseClick(bar->MinimiseButton(), Qt::LeftButton);
    QTest::mouseClick(bar->MaximiseButton(), Qt::LeftButton);
    bar->setWindowButton(2);
    QVERIFY(bar->RestoreButton()->isVisible());
    QVERIFY(!bar->MaximiseButton()->isVisible());
    QTest::mouseClick(bar->RestoreButton(), Qt::LeftButton);
    QCOMPARE(window.modes, (QList<int>{1, 2, 0}));
    QTest::mouseClick(bar->SysMenuButton(), Qt::LeftButton);
    QTest::mouseClick(bar->FlipButton(), Qt::LeftButton);
    QCOMPARE(sysMenu.count(), 1);
    QCOMPARE(flips.count(), 1);
    QCOMPARE(bar->CloseButton()->toolTip(), QStringLiteral("Close System"));
    QCOMPARE(bar->CloseButton()->toolTipDuration(), 3000);

    bar->setScreenLock(true);
    for (QPirelButton* button : {bar->CloseButton(), bar->MinimiseButton(), bar->MaximiseButton(),
                                 bar->RestoreButton(), bar->FlipButton()})
        QVERIFY(!button->isEnabled());
    QVERIFY(bar->SysMenuButton()->isEnabled());
    QTest::mouseClick(bar->CloseButton(), Qt::LeftButton);
    QTest::qWait(20);
    QCOMPARE(window.closes, 1);
    bar->setScreenLock(false);
    QVERIFY(bar->CloseButton()->isEnabled());
}

void KitFramelessTest::titlebarFlagSets()
{
    TitledWindow window;
    UI::Titlebar dialogBar(&window, CKitTestEnvironment::Container(), 0x24);
    QLayout* layout = dialogBar.layout();
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("title_layout"));
    QStringList items;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == dialogBar.TitleLabel())
            items << QStringLiteral("label");
        else if (item->widget() == dialogBar.CloseButton())
            items << QStringLiteral("close");
        else if (item->spacerItem() && item->spacerItem()->sizeHint().width() == 200)
            items << QStringLiteral("spacer");
    }
    QCOMPARE(items, (QStringList{"label", "spacer", "close"}));
    QVERIFY(!dialogBar.MaximiseButton());
    dialogBar.setWindowButton(2);
    QCOMPARE(dialogBar.WindowButtonMode(), 0);
    QSignalSpy requests(&dialogBar, &UI::Titlebar::clicked);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(50, 10), QPointF(50, 10), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialogBar, &doubleClick);
    QCOMPARE(requests.count(), 1);

    UI::Titlebar setupBar(&window, CKitTestEnvironment::Container(), 0x40);
    QVERIFY(!setupBar.MinimiseButton());
    QVERIFY(setupBar.MaximiseButton());
    QVERIFY(setupBar.RestoreButton());
    QVERIFY(setupBar.TitleLabel());

    UI::Titlebar bare(&window, nullptr, 0x0d);
    QVERIFY(!bare.Initialize());
    QVERIFY(bare.children().isEmpty());
}

void KitFramelessTest::titlebarPaintsTheWindowsActivity()
{
    GUI_SKIN::CSkinEntry* skin = CKitTestEnvironment::Skin();
    TitledWindow window;
    auto* bar = new UI::Titlebar(&window, CKitTestEnvironment::Container(), 0x24);
    bar->setGeometry(0, 0, 600, 42);
    window.resize(600, 100);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    bar->setActiveMode(false);
    QCOMPARE(bar->grab().toImage().pixelColor(300, 20), *skin->get_define_color(11));

    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    bar->setActiveMode(true);
    QCOMPARE(bar->grab().toImage().pixelColor(300, 20), *skin->get_skin_color(2));
}

void KitFramelessTest::frameLessTitleReportsTheTarget()
{
    QWidget popup;
    auto* title = new FrameLessTitle(CKitTestEnvironment::Skin(), &popup);
    QCOMPARE(title->maximumHeight(), 43);
    QSignalSpy targets(title, &FrameLessTitle::mouseMove);
    QSignalSpy closes(title, &FrameLessTitle::pushClose);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 10), QPointF(130, 110), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(title, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 200), QPointF(500, 300), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(title, &move);
    QCOMPARE(targets.count(), 1);
    QCOMPARE(targets.at(0).at(0).toPoint(), QPoint(470, 290));
    title->CloseButton()->click();
    QCOMPARE(closes.count(), 1);
}

QTEST_MAIN(KitFramelessTest)
#include "KitFramelessTest.moc"
