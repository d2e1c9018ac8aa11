/*
 * Drives the playback time controls with mouse events and checks that they and the shared manager
 * stay in step. The tests of the range control and the strip set a recording and a view window on
 * the manager, act on the control or on the manager, and read back the view times, the slider, the
 * thumb or grabbed pixels. init() builds a fresh manager before each test or data row, and
 * cleanup() takes it down. The strip tests call ShowStrip() before they use m_strip and m_scene.
 * The slider test needs no manager and works with solid-colour pictures, so it can tell the drawn
 * state by counting pixels.
 */
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "Flag.h"
#include "JOVCustomSlider.h"
#include "JOVPlayBackCtrlManager.h"
#include "JOVPlayBackTimeRangeCtrl.h"
#include "JOVTimelineRnageSlider.h"
#include "JvFramelessHelper.h"
#include "KitRealPointer.h"
#include "PsButton.h"
#include "QGlobalConfig.h"
#include "Scroll.h"
#include "ScrollGraphicsScene.h"
#include "ScrollGraphicsView.h"

#include <QLabel>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include <memory>

namespace {

// Both lengths are quint64 so that products such as 10 * kDay are 64-bit and have the exact type
// the quint64 data columns require.
constexpr quint64 kHour = 3600;
constexpr quint64 kDay = 86400;
// With the ten-day recording one pixel stands for 864 s and a day for 100 px, which is where the
// round positions in the strip tests come from.
constexpr int kStripWidth = 1000;
const QColor kGroove(8, 23, 35);
const QColor kTrack(91, 120, 143);

// The time is read as UTC, so the seconds come out the same whatever zone the test runs in.
quint64 Wall(const QDate& day, const QTime& time)
{
    return quint64(QDateTime(day, time, Qt::UTC).toSecsSinceEpoch());
}

const quint64 kR0 = Wall(QDate(2017, 10, 20), QTime(0, 0));
// Must stay below kR0: both are computed at start-up, in the order they are defined.
const quint64 kR1 = kR0 + 10 * kDay;

// The picture has 11 x 13 = 143 pixels, which is why the tests ask for more than 100 of a colour
// to prove that it is drawn. A QPixmap needs the running application, so call this from a test and
// not from a global initialiser.
QPixmap Solid(const QColor& colour)
{
    QPixmap picture(11, 13);
    picture.fill(colour);
    return picture;
}

// A groove 15 pixels high at the top of the slider.
class GrooveStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the Fusion style created here.
    GrooveStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        // Only the groove is overridden; the handle's rectangle and the other parts still come
        // from Fusion. A fixed height of 15 makes the pixel rows in the slider test predictable.
        if (control == CC_Slider && sub == SC_SliderGroove)
            return QRect(0, 0, option->rect.width(), 15);
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
};

// Counts exact matches only, with no tolerance. That suits the solid pictures; a smoothed or
// scaled one would lose pixels here.
int CountNear(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// A move with the left button held, as the window system sends it during a drag.
void MoveHeld(QWidget* viewport, const QPoint& at)
{
    // A move has no button of its own, hence Qt::NoButton, while the held button goes into the
    // button state that follows.
    QMouseEvent event(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers at once, so the caller can check the result on the next line without
    // waiting.
    QApplication::sendEvent(viewport, &event);
}

// Pending events are handled first so that the picture shows the latest state. RGB32 carries no
// transparency, so pixels can be compared with opaque colours for equality.
QImage Grab(QWidget* widget)
{
    QCoreApplication::processEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The hand-drawn slider, the range control and the overview strip over a manager without a
// session, through real mouse events on shown widgets.
class tst_TimelineControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sliderDrawsTrackAndHandleByState();
    void rangeControlSteps_data();
    void rangeControlSteps();
    void heldZoomButtonRepeats();
    void stripThumbIsProportional_data();
    void stripThumbIsProportional();
    void stripPressBesideCentresTheThumb_data();
    void stripPressBesideCentresTheThumb();
    void stripDragMovesAndClamps();
    void stripStepsOneViewWidth_data();
    void stripStepsOneViewWidth();
    void stripDropsPressesWhileAWindowMoves();
    void stripWithoutRoomMovesNothing();

private:
    void ShowStrip();
    // Truncates x to a whole pixel. Row 9 lies inside the thumb, which is 18 px high, so only x
    // decides whether a press hits it.
    QPoint StripPoint(double x) const { return QPoint(int(x), 9); }

    // Declared before m_strip, which is given a raw pointer to it, so that the strip is also
    // destroyed first when the test object goes.
    std::unique_ptr<JOVPlayBackCtrlManager> m_manager;
    std::unique_ptr<ScrollGraphicsView> m_strip;
    // Borrowed from m_strip: valid from ShowStrip() until cleanup() resets the strip.
    ScrollGraphicsScene* m_scene = nullptr;
};

// Runs once, before the first init(), because init() passes the same QGlobalConfig instance to
// each manager and the container has to be set on it by then.
void tst_TimelineControls::initTestCase()
{
    CConnectionWarningGuard::Install();
    QVERIFY(CKitTestEnvironment::Skin());
    QGlobalConfig::GetInstance()->SetSvContainer(CKitTestEnvironment::Container());
}

void tst_TimelineControls::init()
{
    m_manager = std::make_unique<JOVPlayBackCtrlManager>(QGlobalConfig::GetInstance(), nullptr);
    m_manager->initialize(kR0, kR1);
    // Day five of ten puts the play time in the middle of the recording.
    m_manager->setCurrPlayTime(kR0 + 5 * kDay);
}

// The strip goes before the manager it points to. The container's helper pointer is cleared
// because a test may have set it to a helper on its own stack, which is gone by now. The warning
// check comes last, after the teardown.
void tst_TimelineControls::cleanup()
{
    m_strip.reset();
    m_manager.reset();
    CKitTestEnvironment::Container()->SetFramelessHelper(nullptr);
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_TimelineControls::ShowStrip()
{
    m_strip = std::make_unique<ScrollGraphicsView>(m_manager.get(), nullptr);
    m_scene = m_strip->scrollScene();
    // The view is one pixel wider than the scene it is expected to give, as the check on the
    // scene's width shows.
    m_strip->setFixedSize(kStripWidth + 1, 20);
    m_strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_strip.get()));
    QCOMPARE(m_scene->sceneRect().width(), double(kStripWidth));
}

// The groove in one colour with the track line across its middle; the pressed picture only
// while a press on the handle holds it, the hover one under the pointer, the disabled one
// whenever disabled.
void tst_TimelineControls::sliderDrawsTrackAndHandleByState()
{
    QPixmap normal = Solid(Qt::red), pressed = Solid(Qt::green), hover = Solid(Qt::blue),
            disabled = Solid(Qt::yellow);
    GrooveStyle style;
    QWidget window;
    window.resize(200, 40);
    JOVCustomSlider slider(&normal, &pressed, &hover, &disabled, kGroove, kTrack, &window);
    slider.setStyle(&style);
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 3);
    slider.setPageStep(1);
    slider.setGeometry(10, 10, 120, 20);
    QVERIFY(KitRealPointer::ShowActive(&window));
    // Parks the real pointer inside the window but outside the slider, which covers x 10 to 129
    // and y 10 to 29, so that no hover picture shows in the first grab.
    KitRealPointer::MoveTo(window.mapToGlobal(QPoint(180, 35)));

    QImage grab = Grab(&slider);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, "timeline-slider-normal.png"));
    // At value 0 the handle is at the left, so column 118 of 120 shows the bare groove. The groove
    // fills rows 0 to 14 with the track on row 8; row 15 is the first one below it.
    QCOMPARE(grab.pixelColor(118, 8), kTrack);
    QCOMPARE(grab.pixelColor(118, 7), kGroove);
    QCOMPARE(grab.pixelColor(118, 9), kGroove);
    QCOMPARE(grab.pixelColor(118, 14), kGroove);
    QVERIFY(grab.pixelColor(118, 15) != kGroove);
    QVERIFY(CountNear(grab, Qt::red) > 100);

    // A press on the groove pages without the pressed picture.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(110, 8));
    QVERIFY(!slider.isMouseGrap());
    QCOMPARE(CountNear(Grab(&slider), Qt::green), 0);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(110, 8));
    // One page step from 0; the press at x 110 does not make the value jump to the pointer.
    QCOMPARE(slider.value(), 1);

    // A press on the handle shows the pressed picture until the release.
    slider.setValue(0);
    // The handle is found by scanning row 8 for its first red or blue pixel, since either the
    // normal or the hover picture may be showing. Adding 5 gives the middle of the 11 px picture.
    // A found point has y 8, so isNull() is true only as long as nothing was found.
    QImage before = Grab(&slider);
    QPoint onHandle;
    for (int x = 0; x < before.width() && onHandle.isNull(); ++x)
        if (before.pixelColor(x, 8) == Qt::red || before.pixelColor(x, 8) == Qt::blue)
            onHandle = QPoint(x + 5, 8);
    QVERIFY(!onHandle.isNull());
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, onHandle);
    QVERIFY(slider.isMouseGrap());
    grab = Grab(&slider);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, "timeline-slider-pressed.png"));
    QVERIFY(CountNear(grab, Qt::green) > 100);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, onHandle);
    QVERIFY(!slider.isMouseGrap());
    QCOMPARE(CountNear(Grab(&slider), Qt::green), 0);

    // Under the real pointer: hover; disabled wins over hover.
    KitRealPointer::MoveTo(slider.mapToGlobal(QPoint(60, 8)));
    // The enter event arrives some time after the pointer has moved, so this waits for it. The
    // pointer is at x 60 while the handle sits at the left: being over the slider is enough for
    // the hover picture.
    QTRY_VERIFY(slider.underMouse());
    QVERIFY(CountNear(Grab(&slider), Qt::blue) > 100);
    slider.setEnabled(false);
    grab = Grab(&slider);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, "timeline-slider-disabled.png"));
    QVERIFY(CountNear(grab, Qt::yellow) > 100);
    QCOMPARE(CountNear(grab, Qt::blue), 0);
}

void tst_TimelineControls::rangeControlSteps_data()
{
    QTest::addColumn<quint64>("recorded");
    QTest::addColumn<QStringList>("labels");
    // Entry i is the label expected at preset i. In the two-hour recording the presets after the
    // first are longer than the recording, so they read MAX.
    QTest::newRow("ten days") << 10 * kDay << QStringList{"1H", "4H", "12H", "1D"};
    QTest::newRow("two hours") << 2 * kHour << QStringList{"1H", "MAX", "MAX", "MAX"};
}

// Zoom out by clicks walks the presets and names them; zoom in at the first changes and emits
// nothing; the manager's preset changes move the slider.
void tst_TimelineControls::rangeControlSteps()
{
    QFETCH(quint64, recorded);
    QFETCH(QStringList, labels);
    // Replaces the recording set in init(); it ends at kR1 and starts as far back as the row says.
    m_manager->initialize(kR1 - recorded, kR1);
    JOVPlayBackTimeRangeCtrl control(m_manager.get(), CKitTestEnvironment::Skin(), nullptr);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    QCOMPARE(control.size(), QSize(186, 20));
    // The label starts out in lower case. labels.at(0), in upper case, is compared only at the
    // end, after the manager has gone back to the first preset.
    QCOMPARE(control.rangeLabel()->text(), QString("1h"));
    QCOMPARE(control.zoomInButton()->objectName(), QString("zoomin"));
    QCOMPARE(control.zoomOutButton()->objectName(), QString("zoomout"));
    QSignalSpy changes(&control, &JOVPlayBackTimeRangeCtrl::changeSliderValue);

    QTest::mouseClick(control.zoomInButton(), Qt::LeftButton);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(control.slider()->value(), 0);
    // Starts at 1 because preset 0 is already in force, so the number of signals equals the index
    // reached.
    for (int index = 1; index <= 3; ++index) {
        QTest::mouseClick(control.zoomOutButton(), Qt::LeftButton);
        QCOMPARE(changes.count(), index);
        QCOMPARE(changes.last().at(0).toInt(), index);
        QCOMPARE(control.rangeLabel()->text(), labels.at(index));
    }
    QVERIFY(CKitTestEnvironment::SaveScreenshot(Grab(&control),
                                                QString("timeline-range-control-%1.png").arg(QTest::currentDataTag())
                                                    .replace(' ', '-')));
    // At the last preset a further click must emit nothing, so the count stays at 3.
    QTest::mouseClick(control.zoomOutButton(), Qt::LeftButton);
    QCOMPARE(changes.count(), 3);
    // From here the manager is changed directly, to check the way back from the manager to the
    // slider and label. The preset goes from 3 to 2.
    m_manager->preViewRange();
    QCOMPARE(control.slider()->value(), 2);
    QCOMPARE(control.rangeLabel()->text(), labels.at(2));
    m_manager->viewRange(0);
    m_manager->setViewTime(kR1 - kHour, kR1, false);
    QCOMPARE(control.slider()->value(), 0);
    QCOMPARE(control.rangeLabel()->text(), labels.at(0));
}

// A held zoom-out button steps one preset per repeat up to the last.
void tst_TimelineControls::heldZoomButtonRepeats()
{
    JOVPlayBackTimeRangeCtrl control(m_manager.get(), CKitTestEnvironment::Skin(), nullptr);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    QSignalSpy changes(&control, &JOVPlayBackTimeRangeCtrl::changeSliderValue);
    UI::PsButton* button = control.zoomOutButton();
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QTRY_COMPARE(control.slider()->value(), 3);
    // The button stays down for a while after the last preset is reached. The count of 3 below
    // then shows that a repeat at the end emits nothing more.
    QTest::qWait(300);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes.at(0).at(0).toInt(), 1);
    QCOMPARE(changes.at(2).at(0).toInt(), 3);
    QCOMPARE(control.rangeLabel()->text(), QString("1D"));
}

void tst_TimelineControls::stripThumbIsProportional_data()
{
    QTest::addColumn<quint64>("view");
    QTest::addColumn<double>("width");
    // The plain share of an hour would be 1000 / 240, about 4.2 px, so the minimum applies.
    QTest::newRow("a day is a tenth") << kDay << 100.0;
    QTest::newRow("an hour is held at 10 px") << kHour << 10.0;
}

// The thumb spans the view's share of the strip, at least 10 px; it sits where the view
// starts on the strip less its width, and the marker on the whole pixel of the play time.
void tst_TimelineControls::stripThumbIsProportional()
{
    QFETCH(quint64, view);
    QFETCH(double, width);
    ShowStrip();
    const quint64 start = kR0 + 3 * kDay;
    m_manager->setViewTime(start, start + view, false);
    // 129 * kDay / 100 is 111456 s, exactly 129 px at 864 s per pixel. The extra 10 s move the
    // time slightly past that boundary, and the marker must still stand on 129.
    m_manager->setCurrPlayTime(kR0 + 129 * kDay / 100 + 10);
    Scroll* thumb = m_scene->thumb();
    QCOMPARE(thumb->boundingRect(), QRectF(0, 0, width, 18));
    // Dividing by the recording less the view makes the thumb's right edge meet the strip's end
    // just when the view meets the recording's end. For a day, 3 * 900 / 9 gives 300; for an hour,
    // with the 10 px thumb, it is about 298.24.
    const double x = 3.0 * kDay * (kStripWidth - width) / double(10 * kDay - view);
    QVERIFY(std::abs(thumb->x() - x) < 1e-6);
    QCOMPARE(m_scene->playMarker()->pos(), QPointF(129, 0));
    const QImage grab = Grab(m_strip->viewport());
    QVERIFY(CKitTestEnvironment::SaveScreenshot(
        grab, QString("timeline-strip-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
    // Two pixels in from the thumb's left edge. Column 500 is clear of both thumb and marker, and
    // row 19 is below the thumb, whose rows are 0 to 17.
    QCOMPARE(grab.pixelColor(int(x) + 2, 9), QColor(83, 97, 110));
    QCOMPARE(grab.pixelColor(129, 9), QColor(59, 135, 192));
    QCOMPARE(grab.pixelColor(500, 9), ScrollGraphicsScene::bgColor);
    QCOMPARE(grab.pixelColor(int(x) + 2, 19), ScrollGraphicsScene::bgColor);
}

void tst_TimelineControls::stripPressBesideCentresTheThumb_data()
{
    QTest::addColumn<double>("pressX");
    QTest::addColumn<double>("thumbX");
    // The thumb of a day is 100 px wide: x < 50 snaps left, x > 900 snaps right.
    QTest::newRow("within half a thumb of the left") << 49.0 << 0.0;
    // 700 less half the thumb's width of 100 gives 650.
    QTest::newRow("middle") << 700.0 << 650.0;
    QTest::newRow("at the right snap") << 900.0 << 850.0;
    // One pixel further than the row before, yet the thumb lands 50 px further right, because the
    // snap takes over from centring.
    QTest::newRow("past the right snap") << 901.0 << 900.0;
}

// A press beside the thumb centres it under the press and moves the view there at once.
void tst_TimelineControls::stripPressBesideCentresTheThumb()
{
    QFETCH(double, pressX);
    QFETCH(double, thumbX);
    ShowStrip();
    // This view puts the thumb at 200 to 300, so the press positions of all four rows fall beside
    // it.
    m_manager->setViewTime(kR0 + 2 * kDay, kR0 + 3 * kDay, false);
    QSignalSpy moves(m_manager.get(), &JOVPlayBackCtrlManager::changeViewRange);
    QTest::mousePress(m_strip->viewport(), Qt::LeftButton, Qt::NoModifier, StripPoint(pressX));
    QCOMPARE(moves.count(), 1);
    const quint64 start = m_scene->posToScrollTime(thumbX);
    QCOMPARE(m_manager->viewStartTime(), start);
    QCOMPARE(m_manager->viewEndTime(), start + kDay);
    // With a day in view one second is about 0.0012 px, so the tolerance covers the rounding of
    // the view to whole seconds.
    QVERIFY(std::abs(m_scene->thumb()->x() - thumbX) < 0.01);
    if (thumbX == 0)
        QCOMPARE(start, kR0);
    if (thumbX == 900)
        QCOMPARE(start + kDay, kR1);
    QTest::mouseRelease(m_strip->viewport(), Qt::LeftButton, Qt::NoModifier, StripPoint(pressX));
}

// On the thumb the press changes nothing, the first move anchors, the next moves the view by
// the pointer's way; beyond either end the view holds at the recording's end.
void tst_TimelineControls::stripDragMovesAndClamps()
{
    ShowStrip();
    m_manager->setViewTime(kR0 + 4 * kDay, kR0 + 5 * kDay, false);
    const double x0 = m_scene->thumb()->x();
    QWidget* viewport = m_strip->viewport();
    QSignalSpy moves(m_manager.get(), &JOVPlayBackCtrlManager::changeViewRange);
    // The thumb starts at 4 * 900 / 9 = 400, so this press at 450 is on its middle.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, StripPoint(x0 + 50));
    MoveHeld(viewport, StripPoint(x0 + 60));
    QCOMPARE(moves.count(), 0);
    // The way counts from the anchor at x0 + 60 and not from the press at x0 + 50, so the thumb
    // moves by 30 px and not 40.
    MoveHeld(viewport, StripPoint(x0 + 90));
    QCOMPARE(moves.count(), 1);
    QVERIFY(std::abs(m_scene->thumb()->x() - (x0 + 30)) < 0.01);
    QCOMPARE(m_manager->viewStartTime(), m_scene->posToScrollTime(x0 + 30));
    QCOMPARE(m_manager->viewEndTime() - m_manager->viewStartTime(), kDay);
    // Positions outside the strip must be accepted, since a held drag can leave the widget. The
    // view keeps its width and stops at the recording's start.
    MoveHeld(viewport, StripPoint(-40));
    QCOMPARE(m_manager->viewStartTime(), kR0);
    QCOMPARE(m_scene->thumb()->x(), 0.0);
    MoveHeld(viewport, StripPoint(kStripWidth + 30));
    QCOMPARE(m_manager->viewEndTime(), kR1);
    QCOMPARE(m_scene->thumb()->x(), double(kStripWidth - 100));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, StripPoint(kStripWidth + 30));
    // After the release the next move only anchors again.
    const int before = moves.count();
    // The thumb now spans 900 to 1000, so 950 is on it and the press itself moves nothing. An
    // anchor left over from the first drag would make the following move shift the view and raise
    // the count.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, StripPoint(kStripWidth - 50));
    MoveHeld(viewport, StripPoint(kStripWidth - 200));
    QCOMPARE(moves.count(), before);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, StripPoint(kStripWidth - 200));
}

void tst_TimelineControls::stripStepsOneViewWidth_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<quint64>("from");
    QTest::addColumn<quint64>("to");
    QTest::newRow("left") << false << kR0 + 3 * kDay << kR0 + 2 * kDay;
    // Half a day is left before the start, so the step is shortened to that; the view itself still
    // spans a full day.
    QTest::newRow("left stops at the start") << false << kR0 + kDay / 2 << kR0;
    QTest::newRow("right") << true << kR0 + 3 * kDay << kR0 + 4 * kDay;
    QTest::newRow("right stops at the end") << true << kR1 - kDay << kR1 - kDay;
}

void tst_TimelineControls::stripStepsOneViewWidth()
{
    QFETCH(bool, right);
    QFETCH(quint64, from);
    QFETCH(quint64, to);
    ShowStrip();
    // The view is one day wide in each row, so a full step is one day.
    m_manager->setViewTime(from, from + kDay, false);
    if (right)
        m_scene->moveRightOneStep();
    else
        m_scene->moveLeftOneStep();
    QCOMPARE(m_manager->viewStartTime(), to);
    QCOMPARE(m_manager->viewEndTime(), to + kDay);
}

// While the main window's helper shows a rubber band, presses and moves on the strip are dropped.
void tst_TimelineControls::stripDropsPressesWhileAWindowMoves()
{
    // Declared before the window it is activated on, so it outlives it. The container keeps this
    // pointer after the test returns, until cleanup() clears it.
    JvFramelessHelper helper;
    CKitTestEnvironment::Container()->SetFramelessHelper(&helper);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(200, 200, 300, 200);
    helper.activateOn(&window);
    helper.useRubberBandOnResize(true);
    QVERIFY(KitRealPointer::ShowActive(&window));
    ShowStrip();
    const quint64 start = kR0 + 4 * kDay;
    m_manager->setViewTime(start, start + kDay, false);
    QWindow* handle = window.windowHandle();
    // The point is within three pixels of the right and bottom edges of the 300 x 200 window,
    // where a press starts a resize. It goes to the QWindow so that it takes the application's
    // normal event path.
    QTest::mouseMove(handle, QPoint(297, 197));
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(297, 197));
    QVERIFY(helper.isCurrentRubberBandStatus());
    // The thumb is at 400 to 500, so this press would normally centre it at once. The two moves
    // would be an anchor and a drag. The view start must survive all three.
    QTest::mousePress(m_strip->viewport(), Qt::LeftButton, Qt::NoModifier, StripPoint(700));
    MoveHeld(m_strip->viewport(), StripPoint(720));
    MoveHeld(m_strip->viewport(), StripPoint(760));
    QCOMPARE(m_manager->viewStartTime(), start);
    QTest::mouseRelease(m_strip->viewport(), Qt::LeftButton, Qt::NoModifier, StripPoint(760));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(297, 197));
    QVERIFY(!helper.isCurrentRubberBandStatus());
    // The same press with the rubber band gone does move the view, which shows that the band alone
    // held it before.
    QTest::mousePress(m_strip->viewport(), Qt::LeftButton, Qt::NoModifier, StripPoint(700));
    QVERIFY(m_manager->viewStartTime() != start);
    QTest::mouseRelease(m_strip->viewport(), Qt::LeftButton, Qt::NoModifier, StripPoint(700));
}

// Before the first resize, and with a view as wide as the recording, nothing maps: the thumb
// fills the strip and presses and drags leave the view where it is.
void tst_TimelineControls::stripWithoutRoomMovesNothing()
{
    // This view is never shown or resized, so its scene has no width to map with. Any position
    // gives the recording's start and any time gives 0.
    ScrollGraphicsView unsized(m_manager.get(), nullptr);
    QCOMPARE(unsized.scrollScene()->posToScrollTime(500), kR0);
    QCOMPARE(unsized.scrollScene()->timeToPos(kR1), 0.0);
    // Nothing is compared afterwards; the step only has to return normally on a scene without
    // width.
    unsized.scrollScene()->moveLeftOneStep();

    // The recording is now as long as the one-hour view, so recording less view, the divisor for
    // the thumb's position, is zero.
    m_manager->initialize(kR1 - kHour, kR1);
    ShowStrip();
    QCOMPARE(m_scene->thumb()->boundingRect(), QRectF(0, 0, kStripWidth, 18));
    QCOMPARE(m_scene->thumb()->x(), 0.0);
    // The thumb covers the whole strip, so this press is on it; the second move would be a drag of
    // 380 px from the anchor at 520.
    QTest::mousePress(m_strip->viewport(), Qt::LeftButton, Qt::NoModifier, StripPoint(500));
    MoveHeld(m_strip->viewport(), StripPoint(520));
    MoveHeld(m_strip->viewport(), StripPoint(900));
    QTest::mouseRelease(m_strip->viewport(), Qt::LeftButton, Qt::NoModifier, StripPoint(900));
    QCOMPARE(m_manager->viewStartTime(), kR1 - kHour);
    QCOMPARE(m_manager->viewEndTime(), kR1);
}

// Supplies main() with a QApplication, which the widgets and pixmaps need. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_TimelineControls)
#include "tst_TimelineControls.moc"
