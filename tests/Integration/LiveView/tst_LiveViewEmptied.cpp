// Views of a real camera emptied by the operator in the started program (logout, Disconnect
// All, the view's own close button) show the logo as views that never played do: no
// caption, no time and no mark of a lost stream, also after the stall limit has passed.
#include "Brevmont.h"
#include "CAppRig.h"
#include "CCameraProgram.h"
#include "CStallWatch.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "QPirelButton.h"
#include "ScreenProbe.h"
#include "TabWidget.h"

#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

constexpr int kTimeoutMs = CCameraProgram::kTimeoutMs;
constexpr int kPlayedViews = 3;

QImage Grab(CVistrel* surface)
{
    QWindow* window = surface->GetSurface();
    return window->screen()->grabWindow(window->winId()).toImage();
}

QRect RectOf(CVistrel* surface, int view)
{
    QRect rect;
    surface->GetRect(view, rect);
    return rect;
}

// A view of the page that never played, of the same size as the view.
int NeverPlayedLike(CVistrel* surface, int view)
{
    const int views = surface->GetViewCount(surface->GetViewLayout());
    for (int other = kPlayedViews; other < views; ++other) {
        if (RectOf(surface, other).size() == RectOf(surface, view).size())
            return other;
    }
    return -1;
}

// The pixels whose grey level differs by more than a faint edge between two pictures of one size.
int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 40)
                ++count;
        }
    }
    return count;
}

} // namespace

class tst_LiveViewEmptied : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptiedViewsShowWhatUnusedViewsShow_data();
    void emptiedViewsShowWhatUnusedViewsShow();

private:
    SELVANTAV2::LivePanel* Live() const;
    void PlayInFirstViews();

    CCameraProgram m_program;
};

void tst_LiveViewEmptied::initTestCase()
{
    QVERIFY(m_program.Start(QStringLiteral("gate camera")));
}

SELVANTAV2::LivePanel* tst_LiveViewEmptied::Live() const
{
    return m_program.Live();
}

void tst_LiveViewEmptied::PlayInFirstViews()
{
    if (!m_program.hub->IsLogined())
        m_program.window->GetMainPanel(0)->slotProcessTryLogin(QStringLiteral("qorvy"), QStringLiteral("qorvy"));
    QVERIFY(m_program.hub->IsLogined());
    QTRY_VERIFY_WITH_TIMEOUT(CAppRig::IsConnectedEverywhere(m_program.camera, true), kTimeoutMs);
    CVistrel* surface = Live()->GetVistrel();
    QImage picture;
    QString name;
    // Dropped before its stream opens: every view joins the one stream.
    for (int view = 0; view < kPlayedViews; ++view)
        emit Live()->signalNeedConnectDevices({}, {m_program.camera}, view);
    for (int view = 0; view < kPlayedViews; ++view) {
        QCOMPARE(Live()->GetDeviceID(view), m_program.camera->GetGuid());
        QTRY_VERIFY_WITH_TIMEOUT(surface->GetImage(view, picture, name), kTimeoutMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(ScreenProbe::RedPixels(Grab(surface), RectOf(surface, 0)) > 0, kTimeoutMs);
}

void tst_LiveViewEmptied::emptiedViewsShowWhatUnusedViewsShow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("logout") << "logout";
    QTest::newRow("Disconnect All") << "all";
    QTest::newRow("each view's close button") << "close";
}

void tst_LiveViewEmptied::emptiedViewsShowWhatUnusedViewsShow()
{
    QFETCH(QString, how);
    PlayInFirstViews();
    SELVANTAV2::LivePanel* live = Live();
    CVistrel* surface = live->GetVistrel();
    CVistrelSurface* window = surface->GetSurface();
    if (how == QLatin1String("logout")) {
        m_program.hub->Set_LoginUser(QString(), QString(), true);
    } else if (how == QLatin1String("all")) {
        QPirelButton* button = live->GetBarButton(SELVANTAV2::LivePanel::DisconnectAll);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    } else {
        for (int view = 0; view < kPlayedViews; ++view) {
            QTest::mouseMove(window, RectOf(surface, view).center());
            QTRY_VERIFY(!surface->GetButtonRect(view, DISP_BTN_EXIT).isEmpty());
            const QPoint exit = surface->GetButtonRect(view, DISP_BTN_EXIT).center();
            QTest::mouseMove(window, exit);
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, exit);
            QTRY_COMPARE(live->GetDeviceID(view), QString());
        }
    }
    for (int view = 0; view < kPlayedViews; ++view)
        QTRY_COMPARE(live->GetDeviceID(view), QString());
    // A lost stream's mark would come after the stall limit: the views are looked at later.
    QTest::qWait(int(Vistrel::CStallWatch::kStallMs) + 1000);
    QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2));
    const QImage grab = Grab(surface);
    grab.save(ScreenProbe::ScreenshotPath(QStringLiteral("live-view-emptied-%1.png").arg(how)));
    for (int view = 0; view < kPlayedViews; ++view) {
        const int unused = NeverPlayedLike(surface, view);
        QVERIFY(unused >= 0);
        // Inside the frame that a selected view gets.
        const QRect inner(QPoint(3, 3), RectOf(surface, view).size() - QSize(6, 6));
        const int difference = DifferingPixels(grab.copy(inner.translated(RectOf(surface, view).topLeft())),
                                               grab.copy(inner.translated(RectOf(surface, unused).topLeft())));
        QVERIFY2(difference == 0, qPrintable(QStringLiteral("view %1 against view %2: %3")
                                                 .arg(view).arg(unused).arg(difference)));
    }
    QVERIFY(!surface->IsCheckingStalls());
}

QTEST_MAIN(tst_LiveViewEmptied)
#include "tst_LiveViewEmptied.moc"
