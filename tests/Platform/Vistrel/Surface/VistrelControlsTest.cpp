/*
 * Drives a real surface window with synthetic mouse, wheel, key and drop input and checks three
 * things: the signals it emits, the state its getters report and the pixels it shows. MakeSurface
 * builds a fresh surface for each run, so nothing carries over between tests or data rows. Input
 * mostly goes to view 3, at points found through Reach or GetButtonRect, while CSignalLog or a
 * QSignalSpy records the answers. Painting lags behind input, so pixel checks either poll with
 * QTRY_VERIFY or wait for a settled grab.
 */
#include "CVistrel.h"
#include "SurfaceProbe.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

#include <cmath>

namespace {

// MakeSurface selects view 0, so a click here that selects its view shows up as a change from 0 to
// 3.
constexpr int kView = 3;
const QDateTime kBarStart(QDate(2024, 10, 27), QTime(10, 0));
// 10:25 on a bar that starts at 10:00. The "move time" row expects this same value back as a
// signal argument.
const QDateTime kBarNow = kBarStart.addSecs(25 * 60);

// Travels through the data table as an int; buttonsSignal casts it back.
enum Mode { Normal, Ptz, InstantPlay, Rotation, DigitalZoom };

// Every signal of the window, in the order it came, with the view selected when it came.
class CSignalLog : public QObject
{
    Q_OBJECT

public:
    // Starts at methodOffset(), so signals inherited from the base classes are left out. The
    // signals have different arguments, yet all connect to the argument-free Record() slot, which
    // Qt allows because a slot may take fewer. The direct connection runs Record() inside the
    // emit, which is what makes the selection read there the one in force at that moment.
    CSignalLog(CVistrel& display) : m_display(display)
    {
        const QMetaObject& meta = CVistrelSurface::staticMetaObject;
        for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
            const QMetaMethod method = meta.method(index);
            if (method.methodType() == QMetaMethod::Signal)
                connect(display.GetSurface(), method, this, metaObject()->method(metaObject()->indexOfSlot("Record()")),
                        Qt::DirectConnection);
        }
    }

    // Record() adds one entry to each list, so equal positions describe the same emission until a
    // test clears one of them.
    QStringList names;
    QList<int> selected;

public slots:
    void Record()
    {
        // senderSignalIndex() means something only while a signal is calling this slot; a plain
        // call to Record() would have no signal to name.
        names << QString::fromLatin1(CVistrelSurface::staticMetaObject.method(senderSignalIndex()).name());
        selected << m_display.GetSelect();
    }

private:
    // Only a reference, so the display has to outlive the log. The tests declare the display
    // first, which destroys it last.
    CVistrel& m_display;
};

// A 2x2 surface of solid-coloured controls, every view with controls on, view 3
// in a mode; view 0 is selected.
std::unique_ptr<CVistrel> MakeSurface(bool live, Mode mode = Normal)
{
    auto display = std::make_unique<CVistrel>();
    // Split 2x2, 480x360 leaves about 240x180 for each view.
    display->Create(64, QRect(0, 0, 480, 360), live, nullptr);
    SurfaceProbe::GiveSolidSkin(*display);
    display->SetViewLayout(2);
    for (int view = 0; view < 4; ++view)
        display->EnableControl(view, true);
    display->SetSelect(0);
    // Only view 3 enters the mode; the other views stay plain and serve as neutral ground for
    // releases and clicks elsewhere.
    switch (mode) {
    case Ptz: display->SetEnablePTZ(kView, true); break;
    case InstantPlay:
        display->SetEnableInstPlay(kView, true);
        display->SetStartTimeBarTime(kView, kBarStart);
        display->SetCurTimeBar(kView, kBarNow);
        break;
    case Rotation: display->SetEnableRotation(kView, true, 90.0f); break;
    case DigitalZoom: display->SetEnableDigitalZoom(kView, true); break;
    case Normal: break;
    }
    display->GetSurface()->show();
    // Grabs read the screen, so the window has to be exposed before a pixel is checked. A timeout
    // only logs a warning, and the checks on signals and state still run.
    if (!QTest::qWaitForWindowExposed(display->GetSurface()))
        qWarning("surface not exposed");
    return display;
}

QPoint CentreOf(const CVistrel& display, int view)
{
    QRect rect;
    display.GetRect(view, rect);
    return rect.center();
}

// Moves the mouse onto the view and then onto the element; the element's centre.
QPoint Reach(CVistrel& display, int view, DisplayButtonType element)
{
    // Only the move onto the view is sent; the caller clicks or moves to the returned point
    // itself. The rectangle is read after that move, so it is the one that holds while the mouse
    // is over the view. An element that is not shown has an empty rectangle, so its centre is no
    // place to click.
    QTest::mouseMove(display.GetSurface(), CentreOf(display, view) + QPoint(0, 8));
    return display.GetButtonRect(view, element).center();
}

bool Shows(CVistrelSurface* window, const QPoint& at, const QColor& colour)
{
    // Looks once, at one pixel. A caller that expects a repaint wraps this in QTRY_VERIFY, and one
    // that expects nothing to appear has to wait first.
    return SurfaceProbe::Near(SurfaceProbe::Grab(window).pixel(at), colour.rgb(), 2);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot named like a test plus _data runs
// before it and fills the table, and the test then runs once for each row, so the two names must
// stay in step.
class VistrelControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void signalsConnectByName();
    void buttonsSignal_data();
    void buttonsSignal();
    void playbackSurfacesOfferTheirOwnRow();
    void facesFollowHoverPressAndState();
    void hiddenButtonsNeitherDrawNorReact();
    void tooltipAfterAPauseOverAButton();
    void rowTooLongScrolls();
    void ptzDragReportsOffsetsFromThePressAndShowsSpeeds();
    void heldPtzButtonReleasedAnywhere();
    void timeBar_data();
    void timeBar();
    void timeBarAndBackgroundHolds();
    void rotationHandleSnaps_data();
    void rotationHandleSnaps();
    void digitalZoomWheelAndPan();
    void exchangeNeedsADragNotStartedOnAControl_data();
    void exchangeNeedsADragNotStartedOnAControl();
    void lockBlocksAllInput();
};

// The panels connect by these signatures; each must exist on the window.
void VistrelControlsTest::signalsConnectByName()
{
    const char* const signatures[] = {
        "signalDropEvent( QDropEvent*, QObject*, int )", "signalUpdatePage( int, int, bool )", "signalDisconnect( int )",
        "signalKeyPress( QKeyEvent* )", "signalContextMenu( QMouseEvent* )", "signalSnapshot()",
        "signalPtzMouseLButtonDown( int )", "signalPtzMouseMove( QRectF, QPoint, int&, int& )",
        "signalPtzMouseLButtonUp()", "signalPtzIrisClose( int )", "signalPtzIrisOpen( int )",
        "signalPtzFocusNear( int )", "signalPtzFocusFar( int )", "signalPtzZoomOut( int )", "signalPtzZoomIn( int )",
        "signalSmartFocus( int )", "signalAutoFocus( int )", "signalPtzContextMenu( QMouseEvent* )", "signalPtzManage()",
        "signalInstantPlayback( int )", "signalPlayPause( int, bool )", "signalFastBackwardPlay( int )",
        "signalStepBackward( int )", "signalStepForward( int )", "signalFastForwardPlay( int )", "signalExport( int )",
        "signalCloseInstantPlayback( int )", "signalTimeJump( int, QDateTime )",
        "signalInstPlayContextMenu( QMouseEvent* )", "signalDigitalZoomContextMenu( QMouseEvent* )",
        "signalRotContextMenu( QMouseEvent* )", "signalTimeJumpWidget( int, QDateTime )", "signalAudio()", "signalMic()",
        "signalCustomLayoutContextMenu( QMouseEvent* )", "signalExchangeChannel( int, int )",
        "signalEmergencyRecord( int )", "signalExitRotation( int, float )"};
    auto display = MakeSurface(true);
    for (const char* signature : signatures) {
        // Signatures are compared as text, so the spaces must go first: "signalExport( int )"
        // becomes "signalExport(int)". indexOfSignal() returns -1 when no signal matches, and the
        // failure message prints the signature as listed.
        const QByteArray normalized = QMetaObject::normalizedSignature(signature);
        QVERIFY2(display->GetSurface()->metaObject()->indexOfSignal(normalized) >= 0, signature);
    }
}

// Each row is one click: the mode of view 3, the element, the signals expected in order and the
// arguments of the first. Names come without signatures; buttonsSignal looks those up in the
// meta-object.
void VistrelControlsTest::buttonsSignal_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("element");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QVariantList>("arguments"); // of the first signal; the view first where it has one

    const QVariantList view{kView};
    QTest::newRow("disconnect") << int(Normal) << int(DISP_BTN_EXIT) << QStringList{"signalDisconnect"} << view;
    QTest::newRow("mic") << int(Normal) << int(DISP_BTN_MIC) << QStringList{"signalMic"} << QVariantList();
    QTest::newRow("audio") << int(Normal) << int(DISP_BTN_AUDIO) << QStringList{"signalAudio"} << QVariantList();
    QTest::newRow("snapshot") << int(Normal) << int(DISP_BTN_SNAPSHOT) << QStringList{"signalSnapshot"} << QVariantList();
    QTest::newRow("instant playback") << int(Normal) << int(DISP_BTN_INSTANT_PLAYBACK)
                                      << QStringList{"signalInstantPlayback"} << view;
    QTest::newRow("emergency record") << int(Normal) << int(DISP_BTN_ERECORD) << QStringList{"signalEmergencyRecord"}
                                      << view;
    // The three mode buttons emit nothing. Their effect is checked through the display's getters
    // in the switch at the end of buttonsSignal.
    QTest::newRow("PTZ mode") << int(Normal) << int(DISP_BTN_PTZ) << QStringList() << QVariantList();
    QTest::newRow("rotation mode") << int(Normal) << int(DISP_BTN_ROTATION) << QStringList() << QVariantList();
    QTest::newRow("digital zoom mode") << int(Normal) << int(DISP_BTN_DIGITAL_ZOOM) << QStringList() << QVariantList();

    const QPair<DisplayButtonType, const char*> held[] = {
        {DISP_BTN_PTZ_ZOOM_IN, "signalPtzZoomIn"},         {DISP_BTN_PTZ_ZOOM_OUT, "signalPtzZoomOut"},
        {DISP_BTN_PTZ_IRIS_CLOSE, "signalPtzIrisClose"},   {DISP_BTN_PTZ_IRIS_OPEN, "signalPtzIrisOpen"},
        {DISP_BTN_PTZ_FOCUS_NEAR, "signalPtzFocusNear"},   {DISP_BTN_PTZ_FOCUS_FAR, "signalPtzFocusFar"},
        {DISP_BTN_PTZ_PAD_IRIS_CLOSE, "signalPtzIrisClose"}, {DISP_BTN_PTZ_PAD_IRIS_OPEN, "signalPtzIrisOpen"},
        {DISP_BTN_PTZ_PAD_FOCUS_NEAR, "signalPtzFocusNear"}, {DISP_BTN_PTZ_PAD_FOCUS_FAR, "signalPtzFocusFar"},
        {DISP_BTN_PTZ_PAD_ZOOM_IN, "signalPtzZoomIn"},     {DISP_BTN_PTZ_PAD_ZOOM_OUT, "signalPtzZoomOut"}};
    // These act while held, so one click gives two signals: the button's own on the press and
    // signalPtzMouseLButtonUp on the release. The element number in the row name keeps rows apart
    // where two buttons share a signal, as the two zoom-in buttons do.
    for (const auto& [element, signal] : held)
        QTest::addRow("PTZ %d held", int(element)) << int(Ptz) << int(element)
                                                   << QStringList{signal, "signalPtzMouseLButtonUp"} << view;
    QTest::newRow("smart focus") << int(Ptz) << int(DISP_BTN_PTZ_SMART_FOCUS) << QStringList{"signalSmartFocus"} << view;
    QTest::newRow("auto focus") << int(Ptz) << int(DISP_BTN_PTZ_AUTO_FOCUS) << QStringList{"signalAutoFocus"} << view;
    QTest::newRow("PTZ manage") << int(Ptz) << int(DISP_BTN_PTZ_SETTINGS) << QStringList{"signalPtzManage"}
                                << QVariantList();

    QTest::newRow("fast backward") << int(InstantPlay) << int(DISP_BTN_PLAY_FAST_BACKWARD)
                                   << QStringList{"signalFastBackwardPlay"} << view;
    QTest::newRow("step backward") << int(InstantPlay) << int(DISP_BTN_PLAY_STEP_BACKWARD)
                                   << QStringList{"signalStepBackward"} << view;
    // The surface is new for this row, so true is the value that the first click on play/pause
    // must carry.
    QTest::newRow("play/pause") << int(InstantPlay) << int(DISP_BTN_PLAY) << QStringList{"signalPlayPause"}
                                << QVariantList{kView, true};
    QTest::newRow("step forward") << int(InstantPlay) << int(DISP_BTN_PLAY_STEP_FORWARD)
                                  << QStringList{"signalStepForward"} << view;
    QTest::newRow("fast forward") << int(InstantPlay) << int(DISP_BTN_PLAY_FAST_FORWARD)
                                  << QStringList{"signalFastForwardPlay"} << view;
    QTest::newRow("move time") << int(InstantPlay) << int(DISP_BTN_PLAY_TIME_JUMP) << QStringList{"signalTimeJumpWidget"}
                               << QVariantList{kView, kBarNow};
    QTest::newRow("playback snapshot") << int(InstantPlay) << int(DISP_BTN_PLAY_SNAPSHOT)
                                       << QStringList{"signalSnapshot"} << QVariantList();
    QTest::newRow("export") << int(InstantPlay) << int(DISP_BTN_PLAY_EXPORT) << QStringList{"signalExport"} << view;
    // The same element as in the "disconnect" row: in instant playback it closes the playback and
    // must not emit signalDisconnect.
    QTest::newRow("close instant playback") << int(InstantPlay) << int(DISP_BTN_EXIT)
                                            << QStringList{"signalCloseInstantPlayback"} << view;
    // 90 is the angle MakeSurface gave the view, so the signal has to hand back the current angle.
    QTest::newRow("rotation back") << int(Rotation) << int(DISP_BTN_ROTATION_BACK) << QStringList{"signalExitRotation"}
                                   << QVariantList{kView, 90.0f};
}

// A click on each button of a live surface: its signals, with the view where the
// signal has one, else with the clicked view already selected; or its mode.
void VistrelControlsTest::buttonsSignal()
{
    QFETCH(int, mode);
    QFETCH(int, element);
    QFETCH(QStringList, emitted);
    QFETCH(QVariantList, arguments);
    auto display = MakeSurface(true, Mode(mode));
    CVistrelSurface* window = display->GetSurface();
    // Created after MakeSurface, so signals emitted during the setup are not counted.
    CSignalLog log(*display);
    std::unique_ptr<QSignalSpy> first;
    if (!emitted.isEmpty()) {
        const QMetaObject& meta = CVistrelSurface::staticMetaObject;
        for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
            // The leading "2" is the mark that the SIGNAL() macro puts before a signature, and
            // QSignalSpy expects it. With the signature taken from the meta-object, the table does
            // not have to repeat argument types.
            if (meta.method(index).name() == emitted.first().toLatin1())
                first = std::make_unique<QSignalSpy>(window, QByteArray("2") + meta.method(index).methodSignature());
        }
        // A name that matches no method leaves the pointer null; the test stops here before it is
        // used.
        QVERIFY(first && first->isValid());
    }

    const QPoint at = Reach(*display, kView, DisplayButtonType(element));
    // A default-constructed QRect has edges 0 and -1, and its centre works out as (0, 0), the null
    // point. A button without a rectangle is caught here, before a click lands in the window's
    // corner.
    QVERIFY2(!at.isNull(), "button not shown");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    // Compares the whole list, so an extra, missing or reordered signal fails too.
    QCOMPARE(log.names, emitted);
    QCOMPARE(display->GetSelect(), kView);
    // Signals such as signalSnapshot carry no view, so a receiver can only ask for the selection.
    // View 3 must therefore be selected before the signal goes out, not just by the end of the
    // click.
    for (int selected : log.selected)
        QCOMPARE(selected, kView);
    if (first)
        QCOMPARE(first->first(), arguments);

    // A mode is recognised by what it brings: the PTZ and rotation modes by a button that now has
    // a rectangle, digital zoom by its own getter. Leaving rotation removes the back button but
    // keeps the 90 degrees.
    switch (DisplayButtonType(element)) {
    case DISP_BTN_PTZ: QVERIFY(!display->GetButtonRect(kView, DISP_BTN_PTZ_ZOOM_IN).isEmpty()); break;
    case DISP_BTN_ROTATION: QVERIFY(!display->GetButtonRect(kView, DISP_BTN_ROTATION_BACK).isEmpty()); break;
    case DISP_BTN_DIGITAL_ZOOM: QVERIFY(display->IsEnableDigitalZoom(kView)); break;
    case DISP_BTN_ROTATION_BACK:
        QVERIFY(display->GetButtonRect(kView, DISP_BTN_ROTATION_BACK).isEmpty());
        QCOMPARE(display->GetRotationAngle(kView), 90.0f);
        break;
    case DISP_BTN_PTZ_AUTO_FOCUS: QVERIFY(display->IsEnableAutoFocus(kView)); break;
    default: break;
    }
}

// A surface created with live set to false offers five buttons in its row, and the check runs both
// ways: the listed ones must have a rectangle and the rest of the range must not.
void VistrelControlsTest::playbackSurfacesOfferTheirOwnRow()
{
    auto display = MakeSurface(false);
    CSignalLog log(*display);
    Reach(*display, kView, DISP_BTN_EXIT);
    const QList<DisplayButtonType> offered{DISP_BTN_AUDIO, DISP_BTN_SNAPSHOT, DISP_BTN_ROTATION, DISP_BTN_DIGITAL_ZOOM,
                                           DISP_BTN_EXIT};
    // Relies on the enum values from DISP_BTN_EXIT to DISP_BTN_ARROW_RIGHT being consecutive; an
    // element added between them is expected to be hidden unless it joins the list above.
    for (int element = DISP_BTN_EXIT; element <= DISP_BTN_ARROW_RIGHT; ++element) {
        const bool shown = !display->GetButtonRect(kView, DisplayButtonType(element)).isEmpty();
        QVERIFY2(shown == offered.contains(DisplayButtonType(element)), qPrintable(QString::number(element)));
    }
    // Rotation and digital zoom are not clicked: the live rows of buttonsSignal expect them to
    // switch the mode without a signal, which would add nothing to the log.
    for (DisplayButtonType element : {DISP_BTN_AUDIO, DISP_BTN_SNAPSHOT, DISP_BTN_EXIT})
        QTest::mouseClick(display->GetSurface(), Qt::LeftButton, Qt::NoModifier, Reach(*display, kView, element));
    QCOMPARE(log.names, (QStringList{"signalAudio", "signalSnapshot", "signalDisconnect"}));
}

// Follows two buttons through their faces by the colour at their centres. The mouse stays where
// the previous step left it, so the order of the steps decides which face is expected next.
void VistrelControlsTest::facesFollowHoverPressAndState()
{
    auto display = MakeSurface(true);
    CVistrelSurface* window = display->GetSurface();
    // The mouse goes over the view before the button rectangles are read.
    QTest::mouseMove(window, CentreOf(*display, kView));
    const QPoint snapshot = display->GetButtonRect(kView, DISP_BTN_SNAPSHOT).center();
    const QPoint mic = display->GetButtonRect(kView, DISP_BTN_MIC).center();
    QTRY_VERIFY(Shows(window, snapshot, SurfaceProbe::SolidColour(DISP_BTN_SNAPSHOT, VISTREL_BTN_NORMAL)));
    QTest::mouseMove(window, snapshot);
    QTRY_VERIFY(Shows(window, snapshot, SurfaceProbe::SolidColour(DISP_BTN_SNAPSHOT, VISTREL_BTN_HOVER)));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, snapshot);
    QTRY_VERIFY(Shows(window, snapshot, SurfaceProbe::SolidColour(DISP_BTN_SNAPSHOT, VISTREL_BTN_PRESSED)));
    // Held but off the button: plain again, and letting go there clicks nothing.
    QSignalSpy snapshots(window, &CVistrelSurface::signalSnapshot);
    QTest::mouseMove(window, mic);
    QTRY_VERIFY(Shows(window, snapshot, SurfaceProbe::SolidColour(DISP_BTN_SNAPSHOT, VISTREL_BTN_NORMAL)));
    // The mouse is over the mic button now, yet it shows its normal face and not the hover one,
    // because the press still belongs to the snapshot button.
    QTRY_VERIFY(Shows(window, mic, SurfaceProbe::SolidColour(DISP_BTN_MIC, VISTREL_BTN_NORMAL)));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, mic);
    QCOMPARE(snapshots.size(), 0);

    // The second faces follow the view's state.
    display->SetEnableMic(kView, true);
    display->SetEnableERecord(kView, true);
    // The mouse still rests on the mic button, hence the hover variant of its second face; the
    // record button is away from the mouse and shows the normal variant.
    QTRY_VERIFY(Shows(window, mic, SurfaceProbe::SolidColour(DISP_BTN_MIC, VISTREL_BTN_ON_HOVER)));
    const QPoint record = display->GetButtonRect(kView, DISP_BTN_ERECORD).center();
    QTRY_VERIFY(Shows(window, record, SurfaceProbe::SolidColour(DISP_BTN_ERECORD, VISTREL_BTN_ON_NORMAL)));

    // A locked surface shows its buttons disabled: the normal face dimmed when
    // there is no disabled picture.
    display->SetLock(true);
    // The mic is still switched on, so its second face is the one dimmed, and the hover is ignored
    // although the mouse has not moved. The brightest channel of that face is 160, which gives 160
    // * 0.4 = 64.
    const QColor normal = SurfaceProbe::SolidColour(DISP_BTN_MIC, VISTREL_BTN_ON_NORMAL);
    const QColor dimmed(qRound(normal.red() * 0.4), qRound(normal.green() * 0.4), qRound(normal.blue() * 0.4));
    QTRY_VERIFY(SurfaceProbe::Near(SurfaceProbe::Grab(window).pixel(mic), dimmed.rgb(), 3));
}

// Hides six buttons of the row and checks that they lose their rectangle, their pixels and their
// reaction to a click, and that showing one again restores it.
void VistrelControlsTest::hiddenButtonsNeitherDrawNorReact()
{
    auto display = MakeSurface(true);
    CVistrelSurface* window = display->GetSurface();
    CSignalLog log(*display);
    // Taken while the button is still shown; once it is hidden there is no rectangle left to ask
    // for.
    const QPoint snapshot = Reach(*display, kView, DISP_BTN_SNAPSHOT);
    for (int button : {DISP_BTN_MIC, DISP_BTN_AUDIO, DISP_BTN_SNAPSHOT, DISP_BTN_INSTANT_PLAYBACK, DISP_BTN_PTZ,
                       DISP_BTN_ERECORD})
        display->ShowLiveControlBtn(kView, button, false);
    for (int button : {DISP_BTN_MIC, DISP_BTN_AUDIO, DISP_BTN_SNAPSHOT, DISP_BTN_INSTANT_PLAYBACK, DISP_BTN_PTZ,
                       DISP_BTN_ERECORD})
        QVERIFY(display->GetButtonRect(kView, DisplayButtonType(button)).isEmpty());
    // Shows that only the named buttons went and not the whole row, which would make the checks
    // above pass as well.
    QVERIFY(!display->GetButtonRect(kView, DISP_BTN_ROTATION).isEmpty());
    QTRY_VERIFY(!Shows(window, snapshot, SurfaceProbe::SolidColour(DISP_BTN_SNAPSHOT, VISTREL_BTN_NORMAL))
                && !Shows(window, snapshot, SurfaceProbe::SolidColour(DISP_BTN_SNAPSHOT, VISTREL_BTN_HOVER)));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, snapshot);
    QVERIFY(log.names.isEmpty());

    display->ShowLiveControlBtn(kView, DISP_BTN_SNAPSHOT, true);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, Reach(*display, kView, DISP_BTN_SNAPSHOT));
    // Exactly one entry: the click on the hidden button was not kept and delivered later.
    QCOMPARE(log.names, QStringList{"signalSnapshot"});
}

// Checks the tooltip in time as well as in place: not there shortly after the mouse arrives, there
// after a pause, and gone over a button without one.
void VistrelControlsTest::tooltipAfterAPauseOverAButton()
{
    auto display = MakeSurface(true);
    CVistrelSurface* window = display->GetSurface();
    display->SetTooltip(DISP_BTN_SNAPSHOT, QStringLiteral("Snapshot"));
    const QPoint snapshot = Reach(*display, kView, DISP_BTN_SNAPSHOT);
    const QPoint mic = display->GetButtonRect(kView, DISP_BTN_MIC).center();
    const QPoint corner(12, 20); // the tooltip's frame, from the cursor
    const QColor frame(200, 200, 200);
    QElapsedTimer hovering;
    QTest::mouseMove(window, snapshot);
    hovering.start();
    const QImage early = SurfaceProbe::SettledGrab(window);
    // The early grab proves something only if it was finished within 600 ms of the move. On a
    // slower run the first condition is true and the check is passed over instead of failing by
    // chance.
    QVERIFY(hovering.elapsed() >= 600 || !SurfaceProbe::Near(early.pixel(snapshot + corner), frame.rgb(), 2));
    QTRY_VERIFY(Shows(window, snapshot + corner, frame));
    // A button without a tooltip shows none, and the old one goes.
    QTest::mouseMove(window, mic);
    // An absence cannot be polled for: QTRY_VERIFY would succeed at once, before a late tooltip
    // had its chance to appear. The fixed 1400 ms gives it that time.
    QTest::qWait(2 * 700);
    QVERIFY(!Shows(window, snapshot + corner, frame) && !Shows(window, mic + corner, frame));
}

// A row wider than its view shows the arrows, which move it one button at a time.
void VistrelControlsTest::rowTooLongScrolls()
{
    auto display = MakeSurface(true);
    display->SetViewLayout(4); // 120 x 90 views
    QTest::mouseMove(display->GetSurface(), CentreOf(*display, kView));
    // At the start the row shows its arrows and the mic button, while the exit button lies beyond
    // the end and has an empty rectangle.
    QVERIFY(!display->GetButtonRect(kView, DISP_BTN_ARROW_LEFT).isEmpty());
    QVERIFY(!display->GetButtonRect(kView, DISP_BTN_MIC).isEmpty());
    QVERIFY(display->GetButtonRect(kView, DISP_BTN_EXIT).isEmpty());
    QSignalSpy disconnects(display->GetSurface(), &CVistrelSurface::signalDisconnect);
    // Stops as soon as the exit button appears. The limit of 10 clicks ends the loop if the row
    // never moves, and the checks below then fail. The arrow is looked up again before each click.
    for (int click = 0; click < 10 && display->GetButtonRect(kView, DISP_BTN_EXIT).isEmpty(); ++click)
        QTest::mouseClick(display->GetSurface(), Qt::LeftButton, Qt::NoModifier,
                          Reach(*display, kView, DISP_BTN_ARROW_RIGHT));
    QVERIFY(display->GetButtonRect(kView, DISP_BTN_MIC).isEmpty());
    QTest::mouseClick(display->GetSurface(), Qt::LeftButton, Qt::NoModifier, Reach(*display, kView, DISP_BTN_EXIT));
    QCOMPARE(disconnects.size(), 1);
    // At the end the right arrow does nothing more.
    const QRect exit = display->GetButtonRect(kView, DISP_BTN_EXIT);
    // An unchanged exit rectangle shows that the row did not move past its last button.
    QTest::mouseClick(display->GetSurface(), Qt::LeftButton, Qt::NoModifier, Reach(*display, kView, DISP_BTN_ARROW_RIGHT));
    QCOMPARE(display->GetButtonRect(kView, DISP_BTN_EXIT), exit);
}

// Presses on the background of a PTZ view, drags through three points and compares the offsets in
// the signals and the speeds drawn below the pad. The test itself supplies the speeds through the
// signal's reference arguments.
void VistrelControlsTest::ptzDragReportsOffsetsFromThePressAndShowsSpeeds()
{
    auto display = MakeSurface(true, Ptz);
    CVistrelSurface* window = display->GetSurface();
    CSignalLog log(*display);
    QList<QPair<QRectF, QPoint>> moves;
    // pan and tilt are references that the emitter reads after the call, so the handler has to run
    // inside the emit; hence the direct connection.
    connect(window, &CVistrelSurface::signalPtzMouseMove, this,
            [&](QRectF rect, QPoint offset, int& pan, int& tilt) {
                moves.append({rect, offset});
                // The speed depends on x alone: 30 gives 3, 52 gives 5 and 38 gives 3 again, while
                // tilt stays 1. The first and third points must therefore draw the same picture
                // although their offsets differ.
                pan = offset.x() / 10;
                tilt = 1;
            },
            Qt::DirectConnection);
    QRect rect;
    QVERIFY(display->GetRect(kView, rect));
    // Deliberately off the centre: for the first move, an offset measured from the view's centre
    // would be (20, 5) instead of the expected (30, 0).
    const QPoint press = rect.center() + QPoint(-10, 5);
    const QRect pad = display->GetButtonRect(kView, DISP_BTN_PTZ_PAD_CENTER);
    // Under the pad, inside the selection border.
    const QRect speeds(rect.left() + 3, pad.bottom() + 45, rect.width() - 6, rect.bottom() - pad.bottom() - 48);
    // Waits for a settled grab, since the comparisons need a finished repaint and not one caught
    // halfway.
    auto speedsShown = [&] { return SurfaceProbe::SettledGrab(window).copy(speeds); };

    const QImage idle = speedsShown();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(window, press + QPoint(30, 0));
    const QImage three = speedsShown();
    QVERIFY(three != idle);
    QTest::mouseMove(window, press + QPoint(52, -20));
    QVERIFY(speedsShown() != three);
    QTest::mouseMove(window, press + QPoint(38, 40));
    // Also shows that the drawing depends on the current speeds alone: nothing of the 5 from the
    // move before is left behind.
    QCOMPARE(speedsShown(), three);
    // Released at the point of the last move, so the mouse makes no further step that could add a
    // fourth move signal.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, press + QPoint(38, 40));

    QCOMPARE(log.names, (QStringList{"signalPtzMouseLButtonDown", "signalPtzMouseMove", "signalPtzMouseMove",
                                     "signalPtzMouseMove", "signalPtzMouseLButtonUp"}));
    QCOMPARE(moves.size(), 3);
    // The rectangle passed along is that of the whole view, not of the pad.
    QCOMPARE(moves[0].first, QRectF(rect));
    QCOMPARE(moves[0].second, QPoint(30, 0));
    QCOMPARE(moves[1].second, QPoint(52, -20));
    QCOMPARE(moves[2].second, QPoint(38, 40));
    QCOMPARE(speedsShown(), idle); // no speeds once the drag has ended
}

// A held PTZ button ends with its release wherever the mouse is let go, once.
void VistrelControlsTest::heldPtzButtonReleasedAnywhere()
{
    auto display = MakeSurface(true, Ptz);
    CSignalLog log(*display);
    const QPoint zoomIn = Reach(*display, kView, DISP_BTN_PTZ_ZOOM_IN);
    QTest::mousePress(display->GetSurface(), Qt::LeftButton, Qt::NoModifier, zoomIn);
    QTest::mouseMove(display->GetSurface(), CentreOf(*display, 0));
    QTest::mouseRelease(display->GetSurface(), Qt::LeftButton, Qt::NoModifier, CentreOf(*display, 0));
    // No signalPtzMouseMove between the two: a press that began on a button does not turn into a
    // PTZ drag when the mouse leaves it.
    QCOMPARE(log.names, (QStringList{"signalPtzZoomIn", "signalPtzMouseLButtonUp"}));
}

// Press and release are given in minutes from the start of the bar and may lie outside it. The
// expected jump is held to the bar's hour, so a release at minute 75 asks for minute 60 and one at
// -20 for minute 0.
void VistrelControlsTest::timeBar_data()
{
    QTest::addColumn<double>("pressMinute");
    QTest::addColumn<double>("releaseMinute");
    QTest::addColumn<int>("jumpMinute");
    QTest::newRow("start") << 0.0 << 0.0 << 0;
    QTest::newRow("10:01") << 1.0 << 1.0 << 1;
    QTest::newRow("10:30") << 30.0 << 30.0 << 30;
    QTest::newRow("10:59") << 59.0 << 59.0 << 59;
    QTest::newRow("dragged from 10:10 to 10:45") << 10.0 << 45.0 << 45;
    QTest::newRow("dragged past the end") << 50.0 << 75.0 << 60;
    QTest::newRow("dragged past the start") << 5.0 << -20.0 << 0;
}

// x and time both ways: a press or drag on the bar moves its handle, and letting
// go asks for the time under it.
void VistrelControlsTest::timeBar()
{
    QFETCH(double, pressMinute);
    QFETCH(double, releaseMinute);
    QFETCH(int, jumpMinute);
    auto display = MakeSurface(true, InstantPlay);
    CVistrelSurface* window = display->GetSurface();
    QSignalSpy jumps(window, &CVistrelSurface::signalTimeJump);
    const QRect bar = display->GetTimeBarRect(kView);
    QVERIFY(!bar.isEmpty());
    // With a whole number of pixels to the minute, the times below can be compared exactly. At a
    // width of 180, for instance, a minute is 3 pixels and 10:10 lies 30 pixels from the left
    // edge.
    QCOMPARE(bar.width() % 60, 0);
    auto xOf = [&](double minute) { return bar.left() + int(std::floor(minute * bar.width() / 60)); };
    const QPoint press(xOf(pressMinute), bar.center().y());
    const QPoint release(xOf(releaseMinute), bar.center().y());

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, press);
    // The press alone already moves the current time and the handle; signalTimeJump is left to the
    // release. In the row dragged from 10:10 to 10:45 this reads 10:10.
    QCOMPARE(display->GetCurTimeBar(kView), kBarStart.addSecs(qint64(pressMinute * 60)));
    QCOMPARE(display->GetButtonRect(kView, DISP_BTN_PLAY_HANDLE).center().x(), press.x());
    QTest::mouseMove(window, release);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, release);
    // One jump for the whole gesture, however far the handle was dragged in between.
    QCOMPARE(jumps.size(), 1);
    QCOMPARE(jumps[0], (QVariantList{kView, kBarStart.addSecs(jumpMinute * 60)}));
    // The bar stays at the time it asked for, so the signal and the getter agree, also where the
    // release was held to an end of the bar.
    QCOMPARE(display->GetCurTimeBar(kView), kBarStart.addSecs(jumpMinute * 60));
}

// A press holds either the time bar or the background, never both in these steps, and the hold
// ends with the release.
void VistrelControlsTest::timeBarAndBackgroundHolds()
{
    auto display = MakeSurface(true, InstantPlay);
    CVistrelSurface* window = display->GetSurface();
    QVERIFY(display->IsVisibleTimeBar(kView));
    const QPoint onBar = display->GetTimeBarRect(kView).center();
    const QPoint elsewhere = CentreOf(*display, kView);
    // The first value is the hold on the time bar, the second the one on the background, both for
    // view 3.
    auto holds = [&] { return qMakePair(display->IsTimeBarClick(kView), display->IsBgClick(kView)); };

    QCOMPARE(holds(), qMakePair(false, false));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, onBar);
    QCOMPARE(holds(), qMakePair(true, false));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, onBar);
    QCOMPARE(holds(), qMakePair(false, false));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, elsewhere);
    QCOMPARE(holds(), qMakePair(false, true));
    // The hold belongs to the view that was pressed; view 0 must not report it.
    QCOMPARE(display->IsBgClick(0), false);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, elsewhere);
    QCOMPARE(holds(), qMakePair(false, false));

    // A bar off the page shown is not visible.
    display->SetViewLayout(1);
    // With one view to a page, view 3 is not on page 1, although its instant playback is still
    // enabled.
    display->SetCurPage(1);
    QVERIFY(!display->IsVisibleTimeBar(kView));
}

// Angles count clockwise from straight up: right is 90, left is -90. Straight down is 180 when
// reached from the right and -180 from the left, so (10, 100), at about 174 degrees, gives 180 and
// (-10, 100) gives -180. The last row lies at about 59 degrees, past the halfway mark of 45, and
// goes to 90.
void VistrelControlsTest::rotationHandleSnaps_data()
{
    QTest::addColumn<QPoint>("direction"); // from the view's centre, y down
    QTest::addColumn<float>("angle");
    QTest::newRow("right") << QPoint(100, 0) << 90.0f;
    QTest::newRow("up, a little right") << QPoint(20, -100) << 0.0f;
    QTest::newRow("left") << QPoint(-100, 10) << -90.0f;
    QTest::newRow("down, right of the middle") << QPoint(10, 100) << 180.0f;
    QTest::newRow("down, left of the middle") << QPoint(-10, 100) << -180.0f;
    QTest::newRow("up and right, nearer right") << QPoint(100, -60) << 90.0f;
}

// The handle turns the picture to the nearest quarter; the back button ends
// rotation with the angle, which stays.
void VistrelControlsTest::rotationHandleSnaps()
{
    QFETCH(QPoint, direction);
    QFETCH(float, angle);
    auto display = MakeSurface(true, Rotation);
    CVistrelSurface* window = display->GetSurface();
    const QPoint centre = CentreOf(*display, kView);
    const QPoint handle = Reach(*display, kView, DISP_BTN_ROTATION_HANDLE);
    QVERIFY(handle.x() > centre.x() + 40); // at 90 degrees
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, handle);
    // Only the direction from the centre counts. A view is about 180 high, so 100 up or down lies
    // outside it, and the drag has to go on following the mouse there.
    QTest::mouseMove(window, centre + direction);
    // Read before the release: the picture turns during the drag and not only at its end.
    QCOMPARE(display->GetRotationAngle(kView), angle);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, centre + direction);

    QSignalSpy exits(window, &CVistrelSurface::signalExitRotation);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, Reach(*display, kView, DISP_BTN_ROTATION_BACK));
    QCOMPARE(exits.size(), 1);
    // The exact angle is compared, so 180 and -180 count as different results.
    QCOMPARE(exits[0], (QVariantList{kView, angle}));
    QCOMPARE(display->GetRotationAngle(kView), angle);
    QVERIFY(display->GetButtonRect(kView, DISP_BTN_ROTATION_HANDLE).isEmpty());
}

// A picture in four coloured quarters: the wheel zooms about the cursor up to 8x
// and back to 1x, a drag pans the zoomed picture.
void VistrelControlsTest::digitalZoomWheelAndPan()
{
    auto display = MakeSurface(true, DigitalZoom);
    CVistrelSurface* window = display->GetSurface();
    QRect rect;
    QVERIFY(display->GetRect(kView, rect));
    const QColor quarters[4] = {QColor(200, 40, 40), QColor(40, 200, 40), QColor(40, 40, 200), QColor(200, 200, 40)};
    // Makes both sides multiples of 4. QSize rounds when it divides, so a width of 238 becomes 60
    // * 4 = 240.
    QImage picture(rect.size() / 4 * 4, QImage::Format_RGB32);
    // Numbers the quarters by row and column: y * 2 / height is 0 in the upper half and 1 in the
    // lower, likewise for x. So 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, quarters[(y * 2 / picture.height()) * 2 + x * 2 / picture.width()].rgb());
    }
    // The record holds pointers to this variable and to the image's bits, so both are locals of
    // the test and last until its end. RGB32 is a single plane; the other plane pointers stay null
    // from the initialisation.
    uint32_t format = DISP_VIDEO_RGB32;
    _MEDIA_INFO_T info{};
    info.nChannel = kView;
    info.nMediaKind = AVCODEC_TYPE_H264;
    info.picture.pPlane0 = picture.constBits();
    info.picture.nStride0 = uint32_t(picture.bytesPerLine());
    info.picture.nWidth = uint32_t(picture.width());
    info.picture.nHeight = uint32_t(picture.height());
    info.picture.nBytes = uint32_t(picture.sizeInBytes());
    info.pFormat = &format;
    QVERIFY(display->MediaRender(&info, false));
    // The channel name and the controls would be drawn over the picture and could cover the
    // sampled corners.
    display->ShowChannelName(false);
    display->EnableControl(kView, false);

    const QPoint corners[4] = {rect.topLeft() + QPoint(8, 8), rect.topRight() + QPoint(-8, 8),
                               rect.bottomLeft() + QPoint(8, -8), rect.bottomRight() + QPoint(-8, -8)};
    // Takes the quarter expected at the top left, top right, bottom left and bottom right corner.
    // One grab serves all four, so they come from the same frame.
    auto showsQuarters = [&](const std::array<int, 4>& expected) {
        const QImage grab = SurfaceProbe::Grab(window);
        for (int corner = 0; corner < 4; ++corner) {
            if (!SurfaceProbe::Near(grab.pixel(corners[corner]), quarters[expected[size_t(corner)]].rgb(), 8))
                return false;
        }
        return true;
    };
    const QPoint firstQuarter = rect.topLeft() + QPoint(rect.width() / 4, rect.height() / 4);
    auto wheel = [&](const QPoint& at, int notches) {
        // 120 is the angle delta of one wheel notch in Qt, so 6 notches send 720 in a single
        // event.
        QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &event);
    };
    QTRY_VERIFY(showsQuarters({0, 1, 2, 3}));
    // At 3.8x about the point a quarter of the way in, the view spans from 0.25 - 0.25 / 3.8 =
    // 0.18 to 0.25 + 0.75 / 3.8 = 0.45 of the picture. That is below 0.5, so all four corners show
    // the first quarter; it takes more than 3x to get there.
    wheel(firstQuarter, 6); // 3.8x about the middle of the first quarter
    QTRY_VERIFY(showsQuarters({0, 0, 0, 0}));
    // Dragging up and left twice by the view's size brings the last quarter in.
    for (int drag = 0; drag < 2; ++drag) {
        // Each drag covers nearly the view's size, about 0.25 of the picture at this zoom. The
        // left edge goes from 0.18 to 0.44 and then to 0.69; after one drag alone the view would
        // still straddle the middle.
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, rect.bottomRight() - QPoint(4, 4));
        QTest::mouseMove(window, rect.topLeft() + QPoint(4, 4));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, rect.topLeft() + QPoint(4, 4));
    }
    QTRY_VERIFY(showsQuarters({3, 3, 3, 3}));
    wheel(firstQuarter, 40); // held at 8x, then back to 1x however far it turns
    // Turns back further than it went up, so the zoom has to stop at 1x. The four corners show
    // their own quarters only if the pan from the drags is undone as well.
    wheel(firstQuarter, -80);
    QTRY_VERIFY(showsQuarters({0, 1, 2, 3}));
    // Ending digital zoom forgets it.
    wheel(firstQuarter, 6);
    QTRY_VERIFY(showsQuarters({0, 0, 0, 0}));
    display->SetEnableDigitalZoom(kView, false);
    QTRY_VERIFY(showsQuarters({0, 1, 2, 3}));
    wheel(firstQuarter, 6);
    // Used only for its wait. The picture already looks right, so polling would succeed before a
    // late repaint could show an unwanted zoom.
    SurfaceProbe::SettledGrab(window);
    QVERIFY(showsQuarters({0, 1, 2, 3}));
}

// The third row is the subtle one: its release lies over another view, so the short distance is
// the only thing that can prevent the exchange.
void VistrelControlsTest::exchangeNeedsADragNotStartedOnAControl_data()
{
    QTest::addColumn<int>("start"); // 0 background of view 3, 1 a button of view 3, 2 a few pixels short of view 2
    QTest::addColumn<bool>("exchanged");
    QTest::newRow("dragged from the picture") << 0 << true;
    QTest::newRow("dragged from a button") << 1 << false;
    QTest::newRow("moved less than the drag distance") << 2 << false;
}

void VistrelControlsTest::exchangeNeedsADragNotStartedOnAControl()
{
    QFETCH(int, start);
    QFETCH(bool, exchanged);
    auto display = MakeSurface(true);
    CVistrelSurface* window = display->GetSurface();
    QSignalSpy exchanges(window, &CVistrelSurface::signalExchangeChannel);
    QRect from, to;
    QVERIFY(display->GetRect(kView, from));
    QVERIFY(display->GetRect(2, to));
    QPoint press = from.center(), release = to.center();
    if (start == 1)
        press = Reach(*display, kView, DISP_BTN_SNAPSHOT);
    if (start == 2) {
        // View 2 lies to the left of view 3, so the mouse crosses their common edge. With a drag
        // distance of 10 the step is 3, and for adjoining views the path is 3 + 1 + 3 = 7 pixels,
        // short of a drag. qMax keeps the step at 1 or more for very small distances.
        const int step = qMax(1, QGuiApplication::styleHints()->startDragDistance() / 3);
        press = QPoint(from.left() + step, from.center().y());
        release = QPoint(to.right() - step, from.center().y());
    }
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(window, release);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, release);
    QCOMPARE(exchanges.size(), exchanged ? 1 : 0);
    // The view dragged from comes first, the one dropped on second.
    if (exchanged)
        QCOMPARE(exchanges[0], (QVariantList{kView, 2}));
}

void VistrelControlsTest::lockBlocksAllInput()
{
    auto display = MakeSurface(true, Ptz);
    CVistrelSurface* window = display->GetSurface();
    // The wheel event further down goes to view 1; with digital zoom on, that view would have a
    // use for it if the lock let it through.
    display->SetEnableDigitalZoom(1, true);
    CSignalLog log(*display);
    // Found before the lock, so the later click goes to a point where the button is known to have
    // been.
    const QPoint zoomIn = Reach(*display, kView, DISP_BTN_PTZ_ZOOM_IN);

    // A lock that comes during a PTZ drag ends it with the release.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, CentreOf(*display, kView));
    display->SetLock(true);
    // The lock itself sends the closing signal, before the mouse is let go, so a camera is not
    // left moving while input is blocked.
    QCOMPARE(log.names, (QStringList{"signalPtzMouseLButtonDown", "signalPtzMouseLButtonUp"}));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, CentreOf(*display, kView));
    // Cleared after the physical release, so the list below holds only what the blocked input
    // might cause.
    log.names.clear();

    // One attempt at each kind of input: a button click, a drag from a PTZ view to another view, a
    // right click, a key, the wheel and a drop.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, zoomIn);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, CentreOf(*display, kView));
    QTest::mouseMove(window, CentreOf(*display, kView) + QPoint(40, 0));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, CentreOf(*display, 0));
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, CentreOf(*display, 0));
    QTest::keyClick(window, Qt::Key_Escape);
    QWheelEvent wheel(CentreOf(*display, 1), window->mapToGlobal(CentreOf(*display, 1)), QPoint(), QPoint(0, 480),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    QMimeData data;
    // sendEvent() delivers at once, so the event and its mime data can live on the stack.
    QDropEvent drop(CentreOf(*display, 0), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    QCOMPARE(log.names, QStringList());
    // View 3 was selected by the press before the lock; the clicks and the drop on view 0 must not
    // have changed that.
    QCOMPARE(display->GetSelect(), kView);
    QVERIFY(!display->IsBgClick(kView));

    display->SetLock(false);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, Reach(*display, kView, DISP_BTN_PTZ_ZOOM_IN));
    // The same button works again after unlocking, and exactly two signals show that none of the
    // blocked input was saved up.
    QCOMPARE(log.names, (QStringList{"signalPtzZoomIn", "signalPtzMouseLButtonUp"}));
}

// Both Q_OBJECT classes are defined in this .cpp, so the moc output has to be included here, after
// their definitions.
QTEST_MAIN(VistrelControlsTest)
#include "VistrelControlsTest.moc"
