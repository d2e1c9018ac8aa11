/*
 * Renders plain coloured pictures into many-view live surfaces that wear the real skin, puts views
 * into different states, and compares a grab of the window with what the skin and the getters say
 * should be there. The skin is loaded once before the tests and handed to each display before its
 * layout is set. Both tests work through a probe lambda that returns an empty string on success or
 * the first mismatch as text. It is repeated until it passes or ten seconds are over, and the last
 * grab is saved before the verdict.
 */
#include "CTestPicture.h"
#include "CTestSkinLibrary.h"
#include "CVistrel.h"
#include "SurfaceProbe.h"
#include "stVA_EVENT_META.h"

#include <QScreen>
#include <QtTest>

// A 4x4 live surface with the skin's real pictures, fed through MediaRender, with
// one view in each state worth seeing; saved for review and probed.
class VistrelScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fourByFourLiveSurfaceShowsEveryState();
    void smallViewTextsLeaveTheMarkersFree_data();
    void smallViewTextsLeaveTheMarkersFree();
    void cleanupTestCase();

private:
    CTestSkinLibrary m_library;
    // Null until initTestCase has created it. Qt Test runs cleanupTestCase even when initTestCase
    // fails, hence the null check there.
    GUI_SKIN::CSkinEntry* m_skin = nullptr;
};

namespace {
constexpr int kViews = 16;
// The views are all different, so no state hides the elements expected of another.
constexpr int kHovered = 0, kRecording = 3, kPtz = 5, kDisconnected = 7, kAnalytics = 9, kInstantPlay = 10, kAlarm = 12,
              kRotation = 14;
// Start of the hour on the time bar. Frame times, the bar's position and the recorded minutes are
// all counted from it.
const QDateTime kBarStart(QDate(2024, 3, 31), QTime(10, 0));

// What an element must show: its picture for a state, drawn centred where it reacts.
struct Expected {
    int view;
    DisplayButtonType element;
    VistrelBtnState state;
};

// Returns an empty string when the element is drawn as expected, otherwise a message naming view
// and element. An empty rectangle is reported first, since there would be no pixels to compare and
// the real cause is that the element was not placed.
QString Check(const QImage& grab, const CVistrel& display, const Expected& expected)
{
    const QRect rect = display.GetButtonRect(expected.view, expected.element);
    const QString where = QStringLiteral("view %1 element %2: ").arg(expected.view).arg(expected.element);
    if (rect.isEmpty())
        return where + QStringLiteral("not placed");
    const QString differs =
        SurfaceProbe::DrawnAt(grab, rect, display.GetSkinButtonImage(expected.element, expected.state));
    return differs.isEmpty() ? QString() : where + differs;
}
} // namespace

void VistrelScreenTest::initTestCase()
{
    QVERIFY2(m_library.IsLoaded(), qPrintable(m_library.ErrorString()));
    m_skin = m_library.Create();
    QVERIFY(m_skin);
    QVERIFY(m_skin->loadGui());
}

void VistrelScreenTest::cleanupTestCase()
{
    if (m_skin)
        m_skin->unloadGui();
}

void VistrelScreenTest::fourByFourLiveSurfaceShowsEveryState()
{
    CVistrel display;
    QVERIFY(display.Create(64, QRect(0, 0, 1280, 960), true, nullptr));
    QVERIFY(m_skin->load_display_lib_images(&display));
    QVERIFY(display.SetViewLayout(4));
    QCOMPARE(display.GetViewCount(4), kViews);
    display.SetDisconnectMsg(QStringLiteral("Disconnect"));
    CVistrelSurface* surface = display.GetSurface();
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface));

    stVA_EVENT_META analytics;
    // In frame pixels, and the frame is as large as its view, about 320x240 here. The polygons
    // overlap and begin at x = 70, which leaves the strip at x = 40 free for the picture check in
    // the probe.
    analytics.listRules.push_back({1, {QPoint(70, 40), QPoint(220, 40), QPoint(180, 160), QPoint(70, 160)}});
    analytics.listShapes.push_back({{QPoint(180, 100), QPoint(260, 100), QPoint(260, 200), QPoint(180, 200)}});
    // Keeps the pictures alive to the end of the test, beyond the loop that renders them.
    std::vector<std::unique_ptr<CTestPicture>> pictures;
    for (int view = 0; view < kViews; ++view) {
        QRect rect;
        QVERIFY(display.GetRect(view, rect));
        // Hues lie 22.5 degrees apart, rounded down: 0, 22, 45 and so on. Saturation and value
        // both reach 240 at view 15, inside the limit of 255. Each view thus has its own colour,
        // and a picture drawn in the wrong view is noticed.
        const QColor colour = QColor::fromHsv(view * 360 / kViews, 150 + 6 * view, 120 + 8 * view);
        pictures.push_back(SurfaceProbe::Picture(rect.size(), colour));
        _MEDIA_INFO_T info = pictures.back()->RenderRecord(view);
        info.nFrameTime = uint64_t(kBarStart.toSecsSinceEpoch() + 25 * 60 + view);
        if (view == kAnalytics)
            info.pMetaData = &analytics;
        QVERIFY(display.MediaRender(&info, false));
        display.EnableControl(view, true);
        display.SetCaption(view, QStringLiteral("Camera %1").arg(view + 1));
    }
    display.SetEnableERecord(kRecording, true);
    display.SetEventState(kRecording, DISP_EVENT_ERECORD);
    display.SetEventState(kAlarm, DISP_EVENT_ALARM);
    display.SetDrawDisconnect(kDisconnected, true);
    display.SetEnableInstPlay(kInstantPlay, true);
    display.SetStartTimeBarTime(kInstantPlay, kBarStart);
    display.SetCurTimeBar(kInstantPlay, kBarStart.addSecs(25 * 60));
    display.SetForwardSpeed(kInstantPlay, 2);
    QMap<qint64, bool> minutes;
    // Minutes 0 to 19 and 40 to 59 are marked recorded and 20 to 39 not, so the bar changes colour
    // twice. The keys are epoch seconds, 60 apart.
    for (int minute = 0; minute < 60; ++minute)
        minutes.insert(kBarStart.toSecsSinceEpoch() + 60 * minute, minute < 20 || minute >= 40);
    display.SetRecInfo(kInstantPlay, minutes);
    display.SetEnablePTZ(kPtz, true);
    display.SetEnableRotation(kRotation, true, -90.0f);
    display.SetShowVARuleOverlay(kAnalytics, true);
    display.SetShowVAObjectOverlay(kAnalytics, true);

    // View 0 hovered; then a PTZ drag held in view 5, pressed and moved without
    // passing the mouse over the views between.
    QRect hovered, ptz;
    QVERIFY(display.GetRect(kHovered, hovered));
    QVERIFY(display.GetRect(kPtz, ptz));
    QTest::mouseMove(surface, hovered.center());
    // The answer travels back through the int references, which needs a direct call; sender and
    // receiver are the same object in one thread, so the default connection is direct. It is made
    // before the press so that the drag finds an answer.
    QObject::connect(surface, &CVistrelSurface::signalPtzMouseMove, surface,
                     [](QRectF, QPoint, int& pan, int& tilt) { pan = 3, tilt = 2; });
    SurfaceProbe::SendMouse(surface, QEvent::MouseButtonPress, ptz.center(), Qt::LeftButton);
    SurfaceProbe::SendMouse(surface, QEvent::MouseMove, ptz.center() + QPoint(60, -30), Qt::LeftButton);

    std::vector<Expected> expected;
    for (DisplayButtonType element : {DISP_BTN_MIC, DISP_BTN_AUDIO, DISP_BTN_SNAPSHOT, DISP_BTN_INSTANT_PLAYBACK,
                                      DISP_BTN_ERECORD, DISP_BTN_PTZ, DISP_BTN_ROTATION, DISP_BTN_DIGITAL_ZOOM, DISP_BTN_EXIT})
        expected.push_back({kHovered, element, VISTREL_BTN_NORMAL});
    // Walks the enum by value, so each enumerator placed between these two is expected in view 5
    // too. The same holds for the playback loop below.
    for (int element = DISP_BTN_PTZ_ZOOM_IN; element <= DISP_BTN_PTZ_PAD_ZOOM_OUT; ++element)
        expected.push_back({kPtz, DisplayButtonType(element), VISTREL_BTN_NORMAL});
    // The pad's centre is listed apart from the loop because the held drag shows it in its hover
    // picture.
    expected.push_back({kPtz, DISP_BTN_PTZ_PAD_CENTER, VISTREL_BTN_HOVER});
    for (int element = DISP_BTN_PLAY_FAST_BACKWARD; element <= DISP_BTN_PLAY_EXPORT; ++element) {
        // With playback set to run forward, the play button shows its ON picture; its neighbours
        // stay normal.
        const bool pause = element == DISP_BTN_PLAY;
        expected.push_back({kInstantPlay, DisplayButtonType(element), pause ? VISTREL_BTN_ON_NORMAL : VISTREL_BTN_NORMAL});
    }
    expected.push_back({kInstantPlay, DISP_BTN_EXIT, VISTREL_BTN_NORMAL});
    expected.push_back({kInstantPlay, DISP_BTN_PLAY_HANDLE, VISTREL_BTN_NORMAL});
    expected.push_back({kRecording, DISP_BTN_STATUS_RECORD, VISTREL_BTN_NORMAL});
    expected.push_back({kRecording, DISP_BTN_STATUS_ERECORD, VISTREL_BTN_NORMAL});
    expected.push_back({kAlarm, DISP_BTN_STATUS_ALARM, VISTREL_BTN_NORMAL});
    expected.push_back({kRotation, DISP_BTN_ROTATION_HANDLE, VISTREL_BTN_NORMAL});
    expected.push_back({kRotation, DISP_BTN_ROTATION_BACK, VISTREL_BTN_NORMAL});

    const QRect bar = display.GetTimeBarRect(kInstantPlay);
    QVERIFY(!bar.isEmpty());
    const QRect handle = display.GetButtonRect(kInstantPlay, DISP_BTN_PLAY_HANDLE);
    // The bar covers 60 minutes and the position is minute 25, so the handle sits 25/60 along: 100
    // pixels into a bar 240 wide. The product is formed before the integer division to keep the
    // precision.
    QCOMPARE(handle.center().x(), bar.left() + 25 * bar.width() / 60);

    // Declared outside the probe so that the last grab is still there to be saved.
    QImage grab;
    auto probe = [&]() -> QString {
        grab = surface->screen()->grabWindow(surface->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // Checked before any pixel is read: a failed or outdated grab has another size, and the
        // positions below could lie outside it.
        if (grab.size() != surface->size())
            return QStringLiteral("grab of %1x%2").arg(grab.width()).arg(grab.height());
        for (const Expected& element : expected) {
            const QString failure = Check(grab, display, element);
            if (!failure.isEmpty())
                return failure;
        }
        // Each view shows its own picture.
        for (int view = 0; view < kViews; ++view) {
            QRect rect;
            QImage picture;
            QString name;
            display.GetRect(view, rect);
            display.GetImage(view, picture, name);
            // Left of the analytics polygons and away from the middle of the view. The pictures
            // are of one colour, so any point of the picture can stand for the whole.
            const QPoint at(rect.left() + 40, rect.center().y());
            if (!SurfaceProbe::Near(grab.pixel(at), picture.pixel(picture.width() / 2, picture.height() / 2), 2))
                return QStringLiteral("view %1 does not show its picture").arg(view);
        }
        // Recorded minutes in one colour, the others in another, away from the handle.
        QRgb recorded = 0, empty = 0;
        for (int minute = 0; minute < 60; ++minute) {
            // The middle of the minute: minute 0 is read at 1/120 of the width and minute 25 at
            // 51/120. Minutes under the handle, with a pixel to spare on each side, are skipped
            // because its picture covers the bar there.
            const int x = bar.left() + (2 * minute + 1) * bar.width() / 120;
            if (x >= handle.left() - 1 && x <= handle.right() + 1)
                continue;
            const QRgb pixel = grab.pixel(x, bar.center().y());
            // The reference picks the group the minute belongs to. The group's first pixel sets
            // its colour and later ones must equal it exactly.
            QRgb& kind = minute < 20 || minute >= 40 ? recorded : empty;
            if (kind && kind != pixel)
                return QStringLiteral("minute %1 drawn in another colour").arg(minute);
            kind = pixel;
        }
        return recorded != empty ? QString() : QStringLiteral("recorded minutes look like the others");
    };
    QString failure;
    // qWaitFor keeps the event loop running between tries, so pending repaints get drawn. The
    // assignment leaves the latest mismatch in failure for the message below.
    const bool shown = QTest::qWaitFor([&] { return (failure = probe()).isEmpty(); }, 10000);
    // Saved before the result is verified, so a failed run leaves its picture too.
    QVERIFY(CTestSkinLibrary::SaveForReview(grab, QStringLiteral("vistrel_surface_4x4.png")));
    QVERIFY2(shown, qPrintable(failure));
    // Ends the held drag where the last move left it.
    SurfaceProbe::SendMouse(surface, QEvent::MouseButtonRelease, ptz.center() + QPoint(60, -30), Qt::LeftButton);
}

void VistrelScreenTest::smallViewTextsLeaveTheMarkersFree_data()
{
    QTest::addColumn<QSize>("surfaceSize");
    QTest::addColumn<bool>("caption"); // the caption's bar shown beside the markers
    // 1000x600 divided by 8 gives views of 125x75. With a height of 250 they are only 31 pixels
    // high, and there the caption has to go as well.
    QTest::newRow("8x8 of 125x75") << QSize(1000, 600) << true;
    QTest::newRow("8x8 of 125x31") << QSize(1000, 250) << false;
}

// In views too small for every element, the time and then the caption give way to the
// status markers: the strip right of the markers shows the picture, the time sits beyond it.
void VistrelScreenTest::smallViewTextsLeaveTheMarkersFree()
{
    QFETCH(QSize, surfaceSize);
    QFETCH(bool, caption);
    constexpr int kView = 9;
    CVistrel display;
    QVERIFY(display.Create(64, QRect(QPoint(0, 0), surfaceSize), true, nullptr));
    QVERIFY(m_skin->load_display_lib_images(&display));
    QVERIFY(display.SetViewLayout(8));
    CVistrelSurface* surface = display.GetSurface();
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface));
    QRect rect;
    QVERIFY(display.GetRect(kView, rect));
    const QColor colour(40, 120, 200);
    // A single colour, so that anything drawn over the picture stands out against the pixel at the
    // view's centre.
    std::unique_ptr<CTestPicture> picture = SurfaceProbe::Picture(rect.size(), colour);
    _MEDIA_INFO_T info = picture->RenderRecord(kView);
    info.nFrameTime = uint64_t(kBarStart.toSecsSinceEpoch());
    QVERIFY(display.MediaRender(&info, false));
    display.SetCaption(kView, QStringLiteral("Entrance camera"));
    // Together with the event state this brings up both markers the probe looks for.
    display.SetEnableERecord(kView, true);
    display.SetEventState(kView, DISP_EVENT_ERECORD);

    QImage grab;
    auto probe = [&]() -> QString {
        grab = surface->screen()->grabWindow(surface->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // The rightmost of the two markers; the free strip and the search for the time are both
        // measured from its right edge.
        const QRect last = display.GetButtonRect(kView, DISP_BTN_STATUS_ERECORD);
        if (last.isEmpty())
            return QStringLiteral("no marker");
        for (DisplayButtonType marker : {DISP_BTN_STATUS_RECORD, DISP_BTN_STATUS_ERECORD}) {
            const QString differs = SurfaceProbe::DrawnAt(
                grab, display.GetButtonRect(kView, marker), display.GetSkinButtonImage(marker, VISTREL_BTN_NORMAL));
            if (!differs.isEmpty())
                return differs;
        }
        const QRgb shown = grab.pixel(rect.center().x(), rect.center().y());
        for (int y = last.top(); y <= last.bottom(); ++y) {
            // Four columns must be bare picture over the marker's full height. With a right edge
            // at x = 40 these are 41 to 44, and the search for the time starts at 45.
            for (int x = last.right() + 1; x <= last.right() + 4; ++x) {
                if (!SurfaceProbe::Near(grab.pixel(x, y), shown, 2))
                    return QStringLiteral("covered beside the markers at %1,%2").arg(x).arg(y);
            }
        }
        // The caption's bar shows at the top right unless it gave way.
        const QPoint bar(rect.right() - 3, rect.top() + 3);
        // Fails when the two sides agree: bare picture where the caption was expected, or
        // something drawn where it should have given way.
        if (SurfaceProbe::Near(grab.pixel(bar), shown, 2) == caption)
            return QStringLiteral("caption %1").arg(caption ? "missing" : "shown");
        // Something of the time shows beyond the markers, on its dark backing.
        const int y = rect.bottom() - 6;
        for (int x = last.right() + 5; x < rect.right() - 4; ++x) {
            // The picture's grey is (40 * 11 + 120 * 16 + 200 * 5) / 32 = 105, so a pixel darker
            // than 52 counts as the time's backing. One such pixel is enough, as the extent of the
            // text is not checked.
            if (qGray(grab.pixel(x, y)) < qGray(shown) / 2)
                return QString();
        }
        return QStringLiteral("no time beside the markers");
    };
    QString failure;
    const bool shown = QTest::qWaitFor([&] { return (failure = probe()).isEmpty(); }, 10000);
    // The view size is part of the name's source data, so the two rows save separate pictures.
    QVERIFY(CTestSkinLibrary::SaveForReview(
        grab, QStringLiteral("vistrel_small_view_%1x%2.png").arg(surfaceSize.width()).arg(surfaceSize.height())));
    QVERIFY2(shown, qPrintable(failure));
}

QTEST_MAIN(VistrelScreenTest)
#include "VistrelScreenTest.moc"
