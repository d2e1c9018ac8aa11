// The setup window on the real skin over a private configuration of the hub's real
// database: its look (title strip, skinned tab bar, buttons), the change mask through
// clicks on Save, Close and the boxes, the shared context, and the window modes.
#include "SetupBoxes.h"
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CKitTestEnvironment.h"
#include "CSetupTestPage.h"
#include "KitRealPointer.h"
#include "QDeviceDlg.h"
#include "QEventDlg.h"
#include "QGlobalConfig.h"
#include "QMapDlg.h"
#include "QPirelButton.h"
#include "QSetupTab.h"
#include "QSetupTabBar.h"
#include "QTextColorButton.h"
#include "QUserDlg.h"
#include "SvSetupContainer.h"
#include "SvSetupDlg.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QCursor>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// An id without a colour yields an invalid QColor, which equals no pixel read from a picture, so a
// gap in the skin shows up as a failed compare and not as a null dereference.
QColor SkinColour(quint16 id)
{
    const QColor* colour = CKitTestEnvironment::Skin()->get_skin_color(id);
    return colour ? *colour : QColor();
}

int SkinSize(quint16 id)
{
    return CKitTestEnvironment::Skin()->get_coordinate_size(id);
}

// The cast gives null for a page of another class. Callers use the result at once, so the test
// pages must be installed before a window is built.
CSetupTestPage* PageOf(QTabDialog* host)
{
    return qobject_cast<CSetupTestPage*>(host->GetPage(0));
}

// Left and right columns of tab that hold anything but the tab's fill.
QPair<int, int> DrawnColumns(const QImage& bar, const QRect& tab)
{
    // The pixel two in from the corner stands for the fill, so nothing else may be drawn there.
    const QRgb fill = bar.pixel(tab.left() + 2, tab.top() + 2);
    // The bounds start crossed and are pulled outwards by each differing pixel. A tab with nothing
    // drawn therefore returns its right edge first and its left edge second.
    int left = tab.right();
    int right = tab.left();
    for (int x = tab.left(); x <= tab.right(); ++x) {
        for (int y = tab.top(); y <= tab.bottom(); ++y) {
            if (bar.pixel(x, y) != fill) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return qMakePair(left, right);
}

// Transparent columns at the left of the icon's picture.
int TransparentLeft(const QIcon& icon, const QSize& size)
{
    // Columns are scanned from the left, so the first pixel with any opacity gives the width of
    // the empty margin. A fully transparent picture counts as having no margin.
    const QImage image = icon.pixmap(size).toImage();
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return x;
        }
    }
    return 0;
}

// QRect::right() is one less than left plus width, so the size is reduced by one to match. For an
// area 0..1919 and a width of 600, (1919 - 599) / 2 puts the left edge at 660.
QPoint Centred(const QRect& area, const QSize& size)
{
    return QPoint(area.left() + ((area.right() - area.left()) - (size.width() - 1)) / 2,
                  area.top() + ((area.bottom() - area.top()) - (size.height() - 1)) / 2);
}

} // namespace

class tst_SetupWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void looksAsTheSkinSays();
    void hoverFollowsThePointer();
    void changeMask_data();
    void changeMask();
    void contextNamesTheNewestWindow();
    void windowModes_data();
    void windowModes();

private:
    SvSetupDlg* Open();

    CDialogTestHub m_hub;
    // The window receives this object as a raw pointer, so it must outlive the window. Both the
    // declaration order and cleanupTestCase() destroy the window first.
    std::unique_ptr<QGlobalConfig> m_config;
    std::unique_ptr<SvSetupDlg> m_window;
};

void tst_SetupWindow::initTestCase()
{
    QVERIFY(m_hub.Start());
    SetupTestPages::Install();
    m_config.reset(new QGlobalConfig());
    m_config->initLoadData();
}

void tst_SetupWindow::cleanupTestCase()
{
    m_window.reset();
    SetupTestPages::Remove();
    m_config.reset();
    m_hub.Stop();
}

void tst_SetupWindow::init()
{
    // One configuration serves all the tests, so its mask has to be zeroed each time. Otherwise
    // the row that ends with 14 would hand those bits to the next row, which expects 1.
    m_config->SetChangeConfig(0);
}

void tst_SetupWindow::cleanup()
{
    // The window goes before the check, so that connection warnings raised while it is being
    // destroyed are counted too.
    m_window.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

SvSetupDlg* tst_SetupWindow::Open()
{
    // The old window is destroyed first. The second reset alone would construct the new window
    // while the old one still existed, and both use the one shared context.
    m_window.reset();
    m_window.reset(new SvSetupDlg(nullptr, {}, CKitTestEnvironment::Container(), m_config.get()));
    m_window->show();
    m_window->activateWindow();
    // The colours depend on which window is active, so a window that never becomes active is
    // reported as null for the caller's QVERIFY to catch.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return nullptr;
    return m_window.get();
}

void tst_SetupWindow::looksAsTheSkinSays()
{
    SvSetupDlg* window = Open();
    QVERIFY(window);
    // The window opens seven pixels lower than skin size 32. The drag out of maximised in
    // windowModes() ends at the full height instead.
    QCOMPARE(window->size(), QSize(SkinSize(31), SkinSize(32) - 7));

    // The title strip: 100 pixels in colour 1, beside and under the title bar.
    const QImage active = window->grab().toImage();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(active, QStringLiteral("setup_window.png")));
    const int stripX = window->width() - 10;
    QCOMPARE(QColor(active.pixel(stripX, 55)), SkinColour(1));
    QCOMPARE(QColor(active.pixel(window->width() / 2, 130)), SkinColour(15));

    // A second top-level window takes the activation away. The grab below renders the widget
    // itself, so it works even if this window covers it.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    const QImage inactive = window->grab().toImage();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(inactive, QStringLiteral("setup_window_inactive.png")));
    QCOMPARE(QColor(inactive.pixel(stripX, 55)), SkinColour(2));
    other.hide();

    // A tab neither current nor hovered: the button picture's normal colour, colour 2 while
    // another window is active.
    QSetupTabBar* tabBar = window->TabWidget()->SetupTabBar();
    // tabRect() is in the tab bar's coordinates while both pictures are of the whole window, hence
    // the mapping. Three pixels in from the corner lies on the fill, clear of icon and text.
    const QPoint inTab = tabBar->mapTo(window, tabBar->tabRect(SvSetupDlg::EventTab).topLeft() + QPoint(3, 3));
    const GUI_SKIN::BUTTONIMG* tabColours = CKitTestEnvironment::Skin()->get_button_image(1);
    QCOMPARE(QColor(active.pixel(inTab)), tabColours->bg_colors->color[GUI_SKIN::StateNormal]);
    QCOMPARE(QColor(inactive.pixel(inTab)), SkinColour(2));

    // Tabs in their order with icons 0, 1, 2, 4, 3, on a bar drawn by the setup tab bar.
    QSetupTab* tabs = window->TabWidget();
    QSetupTabBar* bar = tabs->SetupTabBar();
    QVERIFY(bar);
    QCOMPARE(bar->height(), QSetupTabBar::kBarHeight);
    const QStringList names{"Devices", "User", "Event", "Map", "Backup"};
    const int icons[] = {0, 1, 2, 4, 3};
    QCOMPARE(tabs->count(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(tabs->tabText(i), names.at(i));
        // Copies of a QIcon share their cache key, so equal keys prove that the tab carries the
        // skin's own icon and not merely one that looks alike.
        QCOMPARE(tabs->tabIcon(i).cacheKey(), CKitTestEnvironment::Skin()->get_icon_image(icons[i])->icon->cacheKey());
    }
    const QImage barImage = bar->grab().toImage();
    for (int i = 0; i < names.size(); ++i) {
        const QRect tab = bar->tabRect(i);
        const QPair<int, int> drawn = DrawnColumns(barImage, tab);
        QVERIFY2(drawn.first > tab.left() + QSetupTabBar::kTabSideSpace / 2, qPrintable(names.at(i)));
        // Drawn columns begin at the icon's first visible pixel, so its transparent margin is
        // taken off to find where the icon was placed. With a tab at 100..219, drawn columns
        // 118..203 and a margin of 3, the left space is 15 and the right 16, within the tolerance
        // of 3.
        const int left = drawn.first - TransparentLeft(tabs->tabIcon(i), bar->GetIconSize()) - tab.left();
        QVERIFY2(qAbs(left - (tab.right() - drawn.second)) <= 3,
                 qPrintable(QStringLiteral("%1: %2..%3 in %4..%5")
                                .arg(names.at(i))
                                .arg(drawn.first)
                                .arg(drawn.second)
                                .arg(tab.left())
                                .arg(tab.right())));
    }
    QCOMPARE(window->SaveButton()->text(), QStringLiteral("Save"));
    QCOMPARE(window->CloseButton()->text(), QStringLiteral("Close"));
    QVERIFY(window->SaveButton()->isVisible() && window->CloseButton()->isVisible());
}

void tst_SetupWindow::hoverFollowsThePointer()
{
    QVERIFY(KitRealPointer::Available());
    SvSetupDlg* window = Open();
    QVERIFY(window);
    QSetupTabBar* bar = window->TabWidget()->SetupTabBar();
    const QRect tab = bar->tabRect(SvSetupDlg::EventTab);
    const QPoint inTab = tab.topLeft() + QPoint(3, 3);
    // The skin gives hovered and normal tabs one colour: the test tells them apart.
    const QColor normal(20, 40, 60);
    const QColor hovered(0, 200, 0);
    bar->SetBackgroundColors(normal, hovered, Qt::blue, SkinColour(2));
    // Each call grabs the bar afresh, which lets QTRY_COMPARE poll until the repaint after a
    // pointer move has happened.
    auto fill = [bar, inTab] { return QColor(bar->grab().toImage().pixel(inTab)); };
    QCOMPARE(fill(), normal);

    KitRealPointer::MoveTo(bar->mapToGlobal(tab.center()));
    QTRY_COMPARE(fill(), hovered);
    // Leaving the bar downwards, straight off the hovered tab.
    KitRealPointer::MoveTo(bar->mapToGlobal(QPoint(tab.center().x(), bar->height() + 200)));
    QTRY_COMPARE(fill(), normal);
}

// Steps are words split at spaces, and closes is the expected count of signalClose. The rows show
// one mask bit per page: Devices 1, User 2, Event 4, Map 8.
void tst_SetupWindow::changeMask_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("closes");

    const QString complete = QStringLiteral("Save Complete");
    const QString question = QStringLiteral("Do you want to save the changed configuration.");
    // With no page pending, neither button raises a box, so the answer goes unused.
    QTest::newRow("nothing changed") << "save close" << "Yes" << QStringList() << 0 << 1;
    QTest::newRow("a change saved") << "devices save" << "Yes" << QStringList{complete} << 1 << 0;
    // The second Save finds nothing pending any more, so the box appears once only.
    QTest::newRow("saved twice") << "devices save save" << "Yes" << QStringList{complete} << 1 << 0;
    // Save has already set bit 1 when User changes. Answering No brings the whole mask back to 0,
    // not just the bit for User.
    QTest::newRow("close, No clears earlier saves") << "devices save users close" << "No"
                                                    << QStringList{complete, question} << 0 << 1;
    // Yes at closing gives 2 + 4 + 8 = 14, and no "Save Complete" box follows the question.
    QTest::newRow("close, Yes records the pages") << "users events maps close" << "Yes" << QStringList{question}
                                                  << 14 << 1;
    // Switching tabs records the change without a box, and the later Save and Close then find
    // nothing left to report.
    QTest::newRow("leaving Devices records bit 1") << "devices usertab save close" << "Yes" << QStringList() << 1
                                                   << 1;
}

void tst_SetupWindow::changeMask()
{
    QFETCH(QString, steps);
    QFETCH(QString, answer);
    QFETCH(QStringList, boxes);
    QFETCH(int, mask);
    QFETCH(int, closes);

    SvSetupDlg* window = Open();
    QVERIFY(window);
    QSignalSpy closed(window, &SvSetupDlg::signalClose);
    // The answerer has to exist before the first click, since the clicks below are what bring up
    // the boxes.
    CBoxAnswerer answerer(answer);
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        // The pending values differ between pages on purpose of the mask: 3 on Devices still gives
        // bit 1, and 2 on Map gives bit 8, so the mask tells which page changed and not how much.
        if (step == QLatin1String("devices"))
            PageOf(window->DeviceHost())->m_nPending = 3;
        else if (step == QLatin1String("users"))
            PageOf(window->UserHost())->m_nPending = 1;
        else if (step == QLatin1String("events"))
            PageOf(window->EventHost())->m_nPending = 1;
        else if (step == QLatin1String("maps"))
            PageOf(window->MapHost())->m_nPending = 2;
        else if (step == QLatin1String("save"))
            QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
        else if (step == QLatin1String("close"))
            QTest::mouseClick(window->CloseButton(), Qt::LeftButton);
        else if (step == QLatin1String("usertab")) {
            QTabBar* bar = window->TabWidget()->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(SvSetupDlg::UserTab).center());
            QCOMPARE(window->TabWidget()->currentIndex(), int(SvSetupDlg::UserTab));
            // Checked before any Save, so the bit can only come from leaving the Devices tab.
            QCOMPARE(int(m_config->m_nChangeConfig), 1);
        }
        QTest::qWait(20);
    }
    // The list compares texts, order and number, so an extra or repeated box fails as well.
    QCOMPARE(answerer.Seen(), boxes);
    QCOMPARE(int(m_config->m_nChangeConfig), mask);
    QCOMPARE(closed.count(), closes);
}

void tst_SetupWindow::contextNamesTheNewestWindow()
{
    // The pointer is fetched once and read again after each step, so every compare sees the
    // current state of the same shared object.
    SvSetupContainer* context = SvSetupContainer::Get();
    QVERIFY(Open());
    QGlobalConfig second;
    second.initLoadData();
    // m_window holds the first window, so this one is owned by hand. It must be deleted before the
    // function ends, because its configuration lives on the stack.
    auto* window = new SvSetupDlg(nullptr, {}, CKitTestEnvironment::Container(), &second);
    QCOMPARE(context->windowCallback, static_cast<SetupUxCallback*>(window));
    QCOMPARE(context->setupConfig, &second);
    QCOMPARE(context->mainContainer, static_cast<SvContainer*>(CKitTestEnvironment::Container()));
    QCOMPARE(context->skinEntry, CKitTestEnvironment::Skin());
    // The pages of the new window were loaded from its configuration.
    QCOMPARE(PageOf(window->DeviceHost())->m_pLoaded, &second);
    QCOMPARE(PageOf(window->MapHost())->m_pLoaded, &second);
    // The first window going does not clear what names the second.
    m_window.reset();
    QCOMPARE(context->windowCallback, static_cast<SetupUxCallback*>(window));
    // Deleting the window that the context does name clears both the callback and the
    // configuration.
    delete window;
    QVERIFY(!context->windowCallback);
    QVERIFY(!context->setupConfig);
}

void tst_SetupWindow::windowModes_data()
{
    QTest::addColumn<QString>("steps");
    QTest::newRow("maximise") << "max";
    QTest::newRow("normal after maximise") << "max normal";
    QTest::newRow("minimise and restore while maximised") << "max min restore";
    QTest::newRow("drag from maximised") << "max drag";
}

void tst_SetupWindow::windowModes()
{
    QFETCH(QString, steps);
    SvSetupDlg* window = Open();
    QVERIFY(window);
    const QSize start = window->size();
    const QRect area = window->screen()->availableGeometry();
    UI::Titlebar* title = window->TitleBar();
    QPoint grab;
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("max")) {
            QTest::mouseClick(title->MaximiseButton(), Qt::LeftButton);
            // The window system may apply the new geometry later, so the compare is retried.
            QTRY_COMPARE(window->geometry(), area);
            QCOMPARE(window->CurrentMode(), 2);
        } else if (step == QLatin1String("normal")) {
            QTest::mouseClick(title->RestoreButton(), Qt::LeftButton);
        } else if (step == QLatin1String("min")) {
            // Mode values as checked here: 0 normal, 1 minimised, 2 maximised. Passing 4 restores,
            // and from a minimised window that had been maximised it leads back to 2.
            window->setWindowMode(1);
            QVERIFY(window->windowState() & Qt::WindowMinimized);
            QCOMPARE(window->CurrentMode(), 1);
        } else if (step == QLatin1String("restore")) {
            window->setWindowMode(4);
        } else if (step == QLatin1String("drag")) {
            grab = QPoint(title->width() / 4, title->height() / 2);
            QTest::mousePress(title, Qt::LeftButton, {}, grab);
            const QPoint cursor = title->mapToGlobal(grab) + QPoint(30, 40);
            QCursor::setPos(cursor);
            // A move during a drag has no button of its own but reports the left one as held,
            // which is why the event is built by hand.
            QMouseEvent move(QEvent::MouseMove, title->mapFromGlobal(cursor), cursor, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(title, &move);
            // The move has taken the window out of maximised, so the local position is worked out
            // again from the cursor.
            QTest::mouseRelease(title, Qt::LeftButton, {}, title->mapFromGlobal(cursor));
            // From here grab holds a global position, the one the final check compares with.
            grab = cursor;
        }
        QTest::qWait(20);
    }
    // The row with "max" alone has no branch here, as its checks were made within the step.
    if (steps == QLatin1String("max normal")) {
        QCOMPARE(window->size(), start);
        QCOMPARE(window->pos(), Centred(area, start));
        QCOMPARE(window->CurrentMode(), 0);
    } else if (steps.endsWith(QLatin1String("restore"))) {
        QCOMPARE(window->geometry(), area);
        QCOMPARE(window->CurrentMode(), 2);
        QVERIFY(!(window->windowState() & Qt::WindowMinimized));
    } else if (steps.endsWith(QLatin1String("drag"))) {
        QCOMPARE(window->size(), QSize(SkinSize(31), SkinSize(32)));
        QCOMPARE(window->CurrentMode(), 0);
        // The grab point, a quarter along and half down the title bar, is under the cursor.
        const QPoint held = window->pos() + QPoint(window->width() / 4, title->height() / 2);
        // With a maximised title bar 1920 wide and 30 high at the origin, the grab is (480, 15)
        // and the cursor ends at (510, 55). A window 800 wide must then sit at (310, 40), give or
        // take 3 pixels over both axes together.
        QVERIFY2((held - grab).manhattanLength() <= 3,
                 qPrintable(QStringLiteral("held %1,%2 cursor %3,%4")
                                .arg(held.x())
                                .arg(held.y())
                                .arg(grab.x())
                                .arg(grab.y())));
    }
}

QTEST_MAIN(tst_SetupWindow)
#include "tst_SetupWindow.moc"
