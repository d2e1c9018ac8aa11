/*
 * Checks that what is handed to a Vistrel surface stays usable once the giver has moved on: a drop
 * read after its drag has ended, view settings and frames written by a worker thread, and frame
 * analytics whose source has been freed. MakeSurface gives each test its own shown surface with a
 * solid skin. State goes in through the setters and MediaRender, and comes back through the
 * rectangle getters or as pixels that SurfaceProbe grabs from the window. Repaints need the event
 * loop, so the pixel checks retry instead of looking once.
 */
#include "CTestPicture.h"
#include "CVistrel.h"
#include "SurfaceProbe.h"
#include "stVA_EVENT_META.h"

#include <QDrag>
#include <QElapsedTimer>
#include <QMimeData>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {
const char kTreeFormat[] = "QJvTreeItemModel/data";

// The caller owns the surface, and it closes when the pointer goes. A window that is not exposed
// in time only gives a warning, because QVERIFY cannot return from a function that has a result;
// the caller's own checks then fail.
std::unique_ptr<CVistrel> MakeSurface(int layout, QSize size = QSize(480, 360))
{
    auto display = std::make_unique<CVistrel>();
    display->Create(64, QRect(QPoint(0, 0), size), true, nullptr);
    SurfaceProbe::GiveSolidSkin(*display);
    display->SetViewLayout(layout);
    display->GetSurface()->show();
    if (!QTest::qWaitForWindowExposed(display->GetSurface()))
        qWarning("surface not exposed");
    return display;
}

stVA_RULE Rule(int id, const QRect& rect)
{
    stVA_RULE rule;
    rule.nRuleID = id;
    // QRect's right() and bottom() are the last pixels inside, so one is added to get the outer
    // corners. QRect(4, 4, 20, 20) ends at pixel 23 and gives the corners (4,4), (24,4), (24,24)
    // and (4,24).
    rule.points = {rect.topLeft(), rect.topRight() + QPoint(1, 0), rect.bottomRight() + QPoint(1, 1),
                   rect.bottomLeft() + QPoint(0, 1)};
    return rule;
}
} // namespace

class VistrelHandOverTest : public QObject
{
    Q_OBJECT

private slots:
    void dropCopyOutlivesTheDrag();
    void settersFromAWorkerWhilePainting();
    void analyticsOverlays_data();
    void analyticsOverlays();
};

// A real drag from a tree: the queued receiver gets the tree as source and reads
// the data after the drag and its data are gone.
void VistrelHandOverTest::dropCopyOutlivesTheDrag()
{
    auto display = MakeSurface(2);
    CVistrelSurface* window = display->GetSurface();
    QRect target;
    QVERIFY(display->GetRect(2, target));
    // The length 4 is passed explicitly because the bytes begin with zeros, at which a plain C
    // string would end. With the eight filler bytes the data is 12 bytes long.
    const QByteArray items = QByteArray("\x00\x00\x00\x01", 4) + QByteArray(8, '\x5a');

    QDropEvent* received = nullptr;
    QObject* source = nullptr;
    // Starts at a value that the final comparison with 2 cannot mistake for a delivered view.
    int view = -2;
    connect(window, &CVistrelSurface::signalDropEvent, this,
            [&](QDropEvent* event, QObject* from, int to) {
                received = event;
                source = from;
                view = to;
            },
            Qt::QueuedConnection);

    QObject tree;
    // QPointer turns null when the object is deleted, which lets the test see the data go although
    // the drag owns it.
    QPointer<QMimeData> data = new QMimeData;
    data->setData(QLatin1String(kTreeFormat), items);
    data->setText(QStringLiteral("camera"));
    auto* drag = new QDrag(&tree);
    drag->setMimeData(data);
    // exec() below blocks in its own event loop, so the drop is queued beforehand and runs inside
    // it. QDropEvent takes no source when built; Qt's source() answers from the drag in progress,
    // so the event has to be sent before cancel() ends that drag.
    QTimer::singleShot(0, this, [&] {
        QDropEvent drop(target.center(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        QVERIFY(drop.isAccepted());
        QDrag::cancel();
    });
    drag->exec(Qt::CopyAction);
    delete drag;
    QVERIFY(!data); // the drag took its data with it
    // Had the queued receiver already run inside exec(), the reads below would not show that the
    // event outlives the drag.
    QVERIFY(!received);

    QTRY_VERIFY(received);
    QCOMPARE(source, &tree);
    QCOMPARE(view, 2);
    QCOMPARE(received->pos(), target.center());
    QCOMPARE(received->mimeData()->data(QLatin1String(kTreeFormat)), items);
    QCOMPARE(received->mimeData()->text(), QStringLiteral("camera"));
    // The receiver owns the event it was given, so it is deleted here after the last read.
    delete received;
}

// The per-view setters from a worker thread while the window paints, is hovered
// and hit-tests: no torn state, nothing for the sanitizers.
void VistrelHandOverTest::settersFromAWorkerWhilePainting()
{
    auto display = MakeSurface(4, QSize(640, 480));
    CVistrelSurface* window = display->GetSurface();
    for (int view = 0; view < 16; ++view)
        display->EnableControl(view, true);
    // Shared by both threads, but const and read by value, so it needs no lock. The counters
    // beside it are atomic because both threads use them while running.
    const QDateTime start(QDate(2024, 3, 31), QTime(1, 30));
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};

    std::thread worker([&] {
        CTestPicture picture(64, 48, 120);
        // Lives on the worker's stack for the whole loop, so the pointer put in each frame record
        // is valid during each MediaRender call.
        stVA_EVENT_META meta;
        meta.listRules.push_back(Rule(1, QRect(4, 4, 20, 20)));
        for (int round = 0; !stop || round < 200; ++round) {
            // The rounds walk through the 16 views in turn. The divisors 3, 5 and 7 share no
            // factor with 16, so a view gets changing values on later visits: view 0 has instant
            // playback on in round 0, off in rounds 16 and 32, and on again in round 48.
            const int view = round % 16;
            QMap<qint64, bool> minutes;
            for (int minute = 0; minute < 60; ++minute)
                minutes.insert(start.toSecsSinceEpoch() + 60 * minute, (minute + round) % 3 == 0);
            display->SetEnableInstPlay(view, round % 3 == 0);
            display->SetStartTimeBarTime(view, start.addSecs(round));
            // The position wraps within an hour while the start keeps moving, so it can also fall
            // before the start: in round 520 the start is 520 s on and the position 40 s.
            display->SetCurTimeBar(view, start.addSecs(round * 7 % 3600));
            display->SetRecInfo(view, minutes);
            display->SetForwardSpeed(view, round % 5 + 1);
            display->SetBackwardSpeed(view, round % 4 + 1);
            display->SetEventState(view, round % 4 + 1);
            display->SetEnableERecord(view, round % 2);
            display->SetEnablePTZ(view, round % 7 == 0);
            display->SetEnableRotation(view, round % 5 == 0, float(round % 3 * 90));
            display->SetShowVARuleOverlay(view, true);
            display->SetCaption(view, QStringLiteral("Camera %1").arg(round));
            display->SetDrawDisconnect(view, round % 6 == 0);
            display->ShowRecordStatus(round % 2);
            display->SetDateTimeFormat(round % 2 ? QStringLiteral("hh:mm:ss") : QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            _MEDIA_INFO_T info = picture.RenderRecord(view);
            info.nFrameTime = uint64_t(start.toSecsSinceEpoch() + round);
            info.pMetaData = &meta;
            display->MediaRender(&info, false);
            QDateTime time;
            display->GetStartTimeBarTime(view, time);
            display->IsVisibleTimeBar(view);
            display->IsTimeBarClick(view);
            ++rounds;
        }
    });

    QRect rect;
    QElapsedTimer running;
    running.start();
    // Runs until both floors are reached, 400 worker rounds and one second, so neither a fast nor
    // a slow machine cuts the overlap short.
    for (int step = 0; rounds < 400 || running.elapsed() < 1000; ++step) {
        for (int view = 0; view < 16; ++view) {
            display->GetButtonRect(view, DISP_BTN_PLAY);
            display->GetTimeBarRect(view);
        }
        if (step % 8 == 0) {
            // Only multiples of 8 get here, so step % 16 is 0 or 8 and the hover alternates
            // between those two views. The shift of 0 to 6 pixels varies the position from one
            // visit to the next.
            display->GetRect(step % 16, rect);
            QTest::mouseMove(window, rect.center() + QPoint(step % 7, 0));
            QCoreApplication::processEvents();
        }
    }
    stop = true;
    // Joined before the writes below, as the worker could otherwise overwrite view 3 after they
    // are made.
    worker.join();

    // The last writes show.
    display->SetEnableInstPlay(3, true);
    display->SetStartTimeBarTime(3, start);
    display->SetCurTimeBar(3, start.addSecs(1800));
    const QRect bar = display->GetTimeBarRect(3);
    QVERIFY(!bar.isEmpty());
    // The bar spans one hour, so 1800 s after its start is the middle.
    QCOMPARE(display->GetButtonRect(3, DISP_BTN_PLAY_HANDLE).center().x(), bar.left() + bar.width() / 2);
    QTRY_VERIFY(SurfaceProbe::Near(SurfaceProbe::Grab(window).pixel(display->GetButtonRect(3, DISP_BTN_PLAY_HANDLE).center()),
                                   SurfaceProbe::SolidColour(DISP_BTN_PLAY_HANDLE, VISTREL_BTN_NORMAL).rgb(), 2));
}

void VistrelHandOverTest::analyticsOverlays_data()
{
    QTest::addColumn<bool>("rules");
    QTest::addColumn<bool>("objects");
    QTest::addColumn<float>("angle");
    QTest::addColumn<int>("upper"); // what the upper probe shows: 0 nothing, 1 rule, 2 object
    QTest::addColumn<int>("lower");
    QTest::newRow("rules") << true << false << 0.0f << 1 << 0;
    QTest::newRow("objects") << false << true << 0.0f << 0 << 2;
    // A half turn about the centre swaps the two quarters, so the upper probe meets the object and
    // the lower one the rule.
    QTest::newRow("both, turned half round") << true << true << 180.0f << 2 << 1;
    QTest::newRow("neither") << false << false << 0.0f << 0 << 0;
}

// The frame's analytics, in the frame's own pixels, drawn over the picture as it
// is turned; the surface keeps its own copy of them.
void VistrelHandOverTest::analyticsOverlays()
{
    QFETCH(bool, rules);
    QFETCH(bool, objects);
    QFETCH(float, angle);
    QFETCH(int, upper);
    QFETCH(int, lower);
    auto display = MakeSurface(1, QSize(320, 240));
    display->SetShowVARuleOverlay(0, rules);
    display->SetShowVAObjectOverlay(0, objects);
    // The rotation control stays off; the angle must turn picture and overlays all the same.
    display->SetEnableRotation(0, false, angle);

    CTestPicture picture(320, 240, 16);
    _MEDIA_INFO_T info = picture.RenderRecord(0);
    info.nPictureWidth = 640; // the frame's own size; the decoder scaled it down
    info.nPictureHeight = 480;
    auto meta = std::make_unique<stVA_EVENT_META>();
    // In the 640x480 frame the rule fills the top left quarter and the shape the bottom right one.
    // Halved to the 320x240 window, the rule's right edge runs down x = 160 from y = 0 to 120 and
    // the shape's left edge from 120 to 240. The probes at (160,60) and (160,180) sit halfway
    // along these edges.
    meta->listRules.push_back(Rule(7, QRect(0, 0, 320, 240)));
    stVA_OBJECT_SHAPE shape;
    shape.points = Rule(0, QRect(320, 240, 320, 240)).points;
    meta->listShapes.push_back(shape);
    info.pMetaData = meta.get();
    QVERIFY(display->MediaRender(&info, false));
    // Freed before the first grab, so whatever is drawn cannot come from the caller's object.
    meta.reset();

    const QColor colours[3] = {Qt::black, QColor(255, 220, 0), QColor(0, 230, 120)};
    // The pixel must match the named colour and neither of the other two, so a blend that is close
    // to two of them fails.
    auto shows = [&](const QPoint& at, int what) {
        const QRgb pixel = SurfaceProbe::Grab(display->GetSurface()).pixel(at);
        for (int other = 0; other < 3; ++other) {
            if (SurfaceProbe::Near(pixel, colours[other].rgb(), 48) != (other == what))
                return false;
        }
        return true;
    };
    QTRY_VERIFY(shows(QPoint(160, 60), upper) && shows(QPoint(160, 180), lower));
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(VistrelHandOverTest)
#include "VistrelHandOverTest.moc"
