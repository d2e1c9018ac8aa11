#include "CConnectionWarningGuard.h"
#include "BookMarkRegisterWidget.h"
#include "CKitTestEnvironment.h"
#include "ExportHandle.h"
#include "JOVPlayBackCtrlManager.h"
#include "LineGraphicItem.h"
#include "PixmapGraphicItem.h"
#include "QTextColorButton.h"
#include "TimeLineBKGraphicsItem.h"
#include "ThumbnailItem.h"
#include "TimeLineExportRangeItem.h"
#include "TimeLineGraphicsScene.h"
#include "TimeLineGraphicsView.h"

#include <Basis/Common/CSkinEntry.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWidth = 1000;
const QColor kTickColour(17, 33, 48);
const QColor kLabelColour(91, 120, 143);
const QColor kBackground(6, 15, 22);

quint64 Wall(const QDate& day, const QTime& time)
{
    return quint64(QDateTime(day, time, Qt::UTC).toSecsSinceEpoch());
}

const QDate kDay(2017, 10, 28);

bool Near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether any pixel of the rectangle is near the colour.
bool AnyNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 24)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            if (Near(image.pixelColor(x, y), colour, tolerance))
                return true;
    return false;
}

// Whether any pixel of the rectangle stands out from the background.
bool AnyInk(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!Near(image.pixelColor(x, y), kBackground, 20))
                return true;
    return false;
}

// A move with the left button held, as the window system sends it during a drag.
void MoveHeld(QWidget* viewport, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

// The timeline view over a manager without a session: the ruler's ticks and labels on
// wall-clock boundaries, the recording bar from the minute map, and the gestures through
// real mouse and wheel events on a 1000-pixel scene.
class tst_TimeLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void labelTexts_data();
    void labelTexts();
    void rulerTicksAtOneHour();
    void leadingDateLeftOutNearTheNextDay_data();
    void leadingDateLeftOutNearTheNextDay();
    void calendarTicksPastTheRegularLimit_data();
    void calendarTicksPastTheRegularLimit();
    void recordingBarFollowsTheMap();
    void clickAndFlagDragSetThePlayTime();
    void rulerDragPansInWholeSeconds();
    void wheelZoomAnimatesAboutThePointer();
    void exportHandlesHoldFiveSeconds();
    void registerDialogSavesOrForgetsTheName();
    void thumbnailSlotsAndRouting();
    void emptySceneMapsNothing();

private:
    QImage Grab();
    QPoint At(double x, int y) const { return QPoint(int(x), y); }

    std::unique_ptr<JOVPlayBackCtrlManager> m_manager;
    std::unique_ptr<TimeLineGraphicsView> m_view;
    TimeLineGraphicsScene* m_scene = nullptr;
};

void tst_TimeLine::initTestCase()
{
    CConnectionWarningGuard::Install();
    QVERIFY(CKitTestEnvironment::Skin());
}

void tst_TimeLine::init()
{
    m_manager = std::make_unique<JOVPlayBackCtrlManager>(nullptr, nullptr);
    m_manager->initialize(Wall(QDate(2017, 6, 1), QTime(0, 0)), Wall(QDate(2017, 12, 31), QTime(0, 0)));
    m_manager->setViewTime(Wall(kDay, QTime(10, 0)), Wall(kDay, QTime(11, 0)));
    m_manager->setCurrPlayTime(Wall(kDay, QTime(10, 30)));
    m_view = std::make_unique<TimeLineGraphicsView>(m_manager.get(), CKitTestEnvironment::Skin(), nullptr);
    m_scene = m_view->timelineScene();
    m_view->resize(kWidth + 1, 83);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QCOMPARE(m_scene->sceneRect(), QRectF(0, 0, kWidth, 83));
}

void tst_TimeLine::cleanup()
{
    m_view.reset();
    m_manager.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

QImage tst_TimeLine::Grab()
{
    m_view->viewport()->update();
    QCoreApplication::processEvents();
    return m_view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void tst_TimeLine::labelTexts_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("minute") << QTime(10, 5) << 60 << "05m";
    QTest::newRow("hour at 1 min") << QTime(9, 0) << 60 << "09h";
    QTest::newRow("midnight at 5 min") << QTime(0, 0) << 300 << "28";
    QTest::newRow("hour at 5 min") << QTime(13, 0) << 300 << "13h";
    QTest::newRow("hour at 10 min") << QTime(13, 0) << 600 << "13h";
    QTest::newRow("midnight at 2 h") << QTime(0, 0) << 7200 << "28";
    QTest::newRow("noon at 12 h") << QTime(12, 0) << 43200 << "";
    QTest::newRow("midnight at a day") << QTime(0, 0) << 86400 << "28";
    QTest::newRow("other step") << QTime(0, 0) << 120 << "";
}

// Label texts read the wall-clock fields of the second, whatever the zone.
void tst_TimeLine::labelTexts()
{
    QFETCH(QTime, time);
    QFETCH(int, step);
    QFETCH(QString, text);
    QCOMPARE(m_scene->ruler()->displayFormText(Wall(kDay, time), step), text);
}

// At one hour on 1000 pixels: a tick on every wall-clock minute, minor labels at 5, 15, 25 …
// minutes, major labels at 10, 20 … and on the hour; nothing between the minutes. A tick is a
// one-pixel line at x(t) unrounded, so it fills the column x(t) truncated, from its kind's top.
void tst_TimeLine::rulerTicksAtOneHour()
{
    const quint64 s = Wall(kDay, QTime(9, 57, 30));
    m_manager->setViewTime(s, s + 3600);
    m_manager->setCurrPlayTime(s + 3600 + 60);
    const QImage grab = Grab();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(
        grab, QString("timeline-ruler-1h-%1.png").arg(qEnvironmentVariable("TZ", "UTC").replace('/', '_'))));
    QCOMPARE(m_scene->ruler()->tickStep(), quint64(60));
    const double perSecond = double(kWidth) / 3600;
    auto tick = [&grab](int x, int y) { return x >= 0 && x < grab.width() && Near(grab.pixelColor(x, y), kTickColour, 4); };
    for (quint64 minute = Wall(kDay, QTime(9, 58)); minute <= s + 3600; minute += 60) {
        const double x = (minute - s) * perSecond;
        const int column = int(x);
        const QString where = QDateTime::fromSecsSinceEpoch(qint64(minute), Qt::UTC).toString("hh:mm");
        const int minuteOfHour = int(minute / 60 % 60);
        const bool major = minuteOfHour % 10 == 0;
        const bool minor = minuteOfHour % 5 == 0 && !major;
        const int top = major ? 33 : minor ? 42 : 50;
        for (int y : {top, 55, 59})
            QVERIFY2(tick(column, y) && !tick(column - 1, y) && !tick(column + 1, y),
                     qPrintable(QString("%1 at %2, %3").arg(where).arg(column).arg(y)));
        QVERIFY2(!tick(column, top - 1), qPrintable(where));
        QVERIFY2(!AnyNear(grab, QRect(column + 2, 55, 10, 1), kTickColour, 4), qPrintable(where));
        if (major && x < kWidth - 20)
            QVERIFY2(AnyNear(grab, QRect(int(x) + 1, 16, 14, 10), kLabelColour, 40), qPrintable(where));
        if (minor && x < kWidth - 20) {
            // The dim minor text: ink above the background, none as bright as a major label.
            const QRect text(int(x) + 1, 28, 14, 9);
            QVERIFY2(AnyInk(grab, text), qPrintable(where));
            QVERIFY2(!AnyNear(grab, text, kLabelColour, 40), qPrintable(where));
        }
    }
}

void tst_TimeLine::leadingDateLeftOutNearTheNextDay_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<bool>("shown");
    QTest::newRow("midnight a third in") << QTime(23, 40) << true;
    QTest::newRow("midnight two minutes in") << QTime(23, 58) << false;
    QTest::newRow("no midnight in view") << QTime(12, 0) << true;
}

// The date at the left edge is left out when the next day starts within its width + 30 px.
void tst_TimeLine::leadingDateLeftOutNearTheNextDay()
{
    QFETCH(QTime, start);
    QFETCH(bool, shown);
    const quint64 s = Wall(kDay, start);
    m_manager->setViewTime(s, s + 3600);
    const QImage grab = Grab();
    QCOMPARE(AnyNear(grab, QRect(0, 0, 20, 10), kLabelColour), shown);
}

void tst_TimeLine::calendarTicksPastTheRegularLimit_data()
{
    QTest::addColumn<quint64>("span");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("firstTick");
    QTest::newRow("43200 s per 8 px stays regular") << quint64(43200 * 125) << QDate(2017, 7, 3) << QDate();
    QTest::newRow("day 3 ticks on 5") << quint64(43201 * 125) << QDate(2017, 7, 3) << QDate(2017, 7, 5);
    QTest::newRow("day 5 ticks on 10") << quint64(43201 * 125) << QDate(2017, 7, 5) << QDate(2017, 7, 10);
    QTest::newRow("day 28 ticks on the 1st") << quint64(43201 * 125) << QDate(2017, 7, 28) << QDate(2017, 8, 1);
}

// Past 43,200 s per 8 px the ticks fall on calendar days 1, 5, 10 … strictly after the start day.
void tst_TimeLine::calendarTicksPastTheRegularLimit()
{
    QFETCH(quint64, span);
    QFETCH(QDate, start);
    QFETCH(QDate, firstTick);
    const quint64 s = Wall(start, QTime(6, 0));
    m_manager->setViewTime(s, s + span);
    const QImage grab = Grab();
    if (!firstTick.isValid()) {
        QCOMPARE(m_scene->ruler()->tickStep(), quint64(43200));
        return;
    }
    QCOMPARE(m_scene->ruler()->tickStep(), quint64(86400));
    const int x = int((Wall(firstTick, QTime(0, 0)) - s) * (double(kWidth) / double(span)));
    QVERIFY(Near(grab.pixelColor(x, 55), kTickColour, 4));
    QVERIFY(!AnyNear(grab, QRect(0, 55, x, 1), kTickColour, 4));
    QVERIFY(!Near(grab.pixelColor(x + 1, 55), kTickColour, 4));
}

// A run of the minutes any channel recorded is the bar's picture from x(start) truncated, as wide
// as x(end) - x(start) truncated, and a run open at the end reaches the item's width so; nothing
// where no channel recorded; thumbnails move it down.
void tst_TimeLine::recordingBarFollowsTheMap()
{
    const quint64 s = Wall(kDay, QTime(10, 0));
    COMMONDEFINE::REC_RANGE_1MIN_INFO_EX answer;
    answer.nStart = s;
    answer.nCount = 1;
    std::vector<int> lobby(60, 0);
    std::vector<int> gate(60, 0);
    for (int minute = 5; minute < 15; ++minute)
        lobby[minute] = 19;
    for (int minute = 12; minute < 30; ++minute)
        gate[minute] = 20;
    for (int minute = 50; minute < 60; ++minute)
        gate[minute] = 1;
    answer.vecChannels = {{lobby, {}}, {gate, {}}};
    QSignalSpy stored(m_manager.get(), &JOVPlayBackCtrlManager::updateRecInfo);
    m_manager->OnDeviceRec1MinInfo(nullptr, &answer);
    QTRY_COMPARE(stored.count(), 1);
    m_manager->setViewTime(s, s + 3600);
    QImage grab = Grab();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, "timeline-recording-bar.png"));
    auto recordedAt = [&](int x) { return !Near(grab.pixelColor(x, 70), kBackground, 6); };
    const double perSecond = double(kWidth) / 3600;
    auto run = [perSecond](int x, double fromMinute, double toX) {
        const double from = fromMinute * 60 * perSecond;
        return x >= int(from) && x < int(from) + int(toX - from);
    };
    const int playLine = int(m_scene->timeToPos(m_manager->playTime()));
    for (int x = 0; x < kWidth; ++x) {
        if (x == playLine)
            continue;
        const bool expected = run(x, 5, 30 * 60 * perSecond) || run(x, 50, kWidth);
        QVERIFY2(recordedAt(x) == expected, qPrintable(QString("x %1").arg(x)));
    }
    // 21 rows from the ruler's foot, in a column between two ticks.
    auto barRows = [&grab](int top) {
        return Near(grab.pixelColor(205, top - 1), kBackground, 6) && !Near(grab.pixelColor(205, top), kBackground, 6)
            && !Near(grab.pixelColor(205, top + 20), kBackground, 6) && Near(grab.pixelColor(205, top + 21), kBackground, 6);
    };
    QVERIFY(barRows(60));

    m_manager->setShowThumbnail(true);
    m_view->setFixedHeight(164);
    grab = Grab();
    QVERIFY(barRows(141));
    QVERIFY(Near(grab.pixelColor(50, 150), kBackground, 6));
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, "timeline-thumbnail-row-empty.png"));
}

// A click below the bar top sets the play time at the press silently and again, with a jump,
// at the release; a press on the flag's extent drags the marker.
void tst_TimeLine::clickAndFlagDragSetThePlayTime()
{
    const quint64 s = m_manager->viewStartTime();
    QWidget* viewport = m_view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(250, 70));
    QVERIFY(m_manager->m_bPlayHandleDragged);
    QCOMPARE(m_manager->playTime(), s + 900);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(250, 70));
    QVERIFY(!m_manager->m_bPlayHandleDragged);
    QCOMPARE(int(m_scene->playLine()->x()), 250);
    QCOMPARE(int(m_scene->playFlag()->x()), 243);
    QCOMPARE(m_view->cursor().shape(), Qt::PointingHandCursor);

    // The flag hides with the play time outside; a press on its extent still drags.
    const QPointF flag = m_scene->playFlag()->sceneBoundingRect().center();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(int(flag.x()), 40));
    QVERIFY(m_manager->m_bPlayHandleDragged);
    QCOMPARE(m_view->cursor().shape(), Qt::PointingHandCursor);
    MoveHeld(viewport, QPoint(600, 40));
    QCOMPARE(m_manager->playTime(), s + 2160);
    QVERIFY(m_manager->m_bPlayHandleDragged);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(700, 40));
    QCOMPARE(m_manager->playTime(), s + 2520);
    QVERIFY(!m_manager->m_bPlayHandleDragged);
    QVERIFY(m_scene->playFlag()->isVisible());

    m_manager->setViewTime(s + 3600, s + 7200);
    QVERIFY(!m_scene->playFlag()->isVisible());
    QVERIFY(!m_manager->m_bPlayInView);
}

// Dragging the ruler 100 px left on an hour moves the window 360 s later in whole-second steps;
// a move past the recording is refused; the release asks for the new window's map.
void tst_TimeLine::rulerDragPansInWholeSeconds()
{
    const quint64 s = m_manager->viewStartTime();
    QWidget* viewport = m_view->viewport();
    QSignalSpy moves(m_manager.get(), &JOVPlayBackCtrlManager::changeViewRange);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(800, 20));
    QVERIFY(m_manager->m_bViewDragged);
    QCOMPARE(m_view->cursor().shape(), Qt::ClosedHandCursor);
    for (int x = 793; x >= 700; x -= 7)
        MoveHeld(viewport, QPoint(x, 20));
    MoveHeld(viewport, QPoint(700, 20));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(700, 20));
    QCOMPARE(m_manager->viewStartTime(), s + 360);
    QCOMPARE(m_manager->viewEndTime(), s + 3960);
    QVERIFY(!m_manager->m_bViewDragged);
    QCOMPARE(m_view->cursor().shape(), Qt::OpenHandCursor);
    for (const QList<QVariant>& move : moves)
        QCOMPARE(move.at(1).toULongLong() - move.at(0).toULongLong(), quint64(3600));

    const quint64 recEnd = m_manager->recEndSeconds();
    m_manager->setViewTime(recEnd - 3600 - 10, recEnd - 10);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(500, 20));
    MoveHeld(viewport, QPoint(450, 20));
    QCOMPARE(m_manager->viewEndTime(), recEnd - 10);
    MoveHeld(viewport, QPoint(448, 20));
    QCOMPARE(m_manager->viewEndTime(), recEnd - 2);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(448, 20));
}

// A backward wheel step at one hour widens to four hours over a second about the pointer; a
// second step 200 ms into the animation is dropped, one 600 ms in restarts it.
void tst_TimeLine::wheelZoomAnimatesAboutThePointer()
{
    auto turn = [this](int x, int delta) {
        QWheelEvent event(QPointF(x, 40), m_view->viewport()->mapToGlobal(QPoint(x, 40)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view->viewport(), &event);
    };
    const quint64 under = m_scene->posToTime(250);
    QTimeLine* animation = m_scene->zoomAnimation();
    QSignalSpy finished(animation, &QTimeLine::finished);
    turn(250, -120);
    QCOMPARE(animation->state(), QTimeLine::Running);
    QCOMPARE(m_manager->rangeIndex(), 1);
    animation->setCurrentTime(500);
    const quint64 halfway = m_manager->viewEndTime() - m_manager->viewStartTime();
    QVERIFY(halfway > 3600 && halfway < 14400);
    QVERIFY(finished.wait(3000));
    QCOMPARE(m_manager->viewEndTime() - m_manager->viewStartTime(), quint64(14400));
    QVERIFY(std::abs(m_scene->timeToPos(under) - 250) <= 1);

    turn(250, -120);
    animation->setCurrentTime(200);
    turn(250, -120);
    QCOMPARE(m_manager->rangeIndex(), 2);
    QVERIFY(animation->currentTime() >= 200);
    animation->setCurrentTime(600);
    const quint64 reached = m_manager->viewEndTime() - m_manager->viewStartTime();
    turn(250, -120);
    QCOMPARE(m_manager->rangeIndex(), 3);
    QVERIFY(animation->currentTime() < 100);
    QVERIFY(finished.wait(3000));
    QVERIFY(m_manager->viewEndTime() - m_manager->viewStartTime() > reached);
    QCOMPARE(m_manager->viewEndTime() - m_manager->viewStartTime(), quint64(86400));
    // At the widest preset a widening step is dropped; a forward one narrows.
    turn(250, -120);
    QCOMPARE(animation->state(), QTimeLine::NotRunning);
    turn(250, 120);
    QCOMPARE(m_manager->rangeIndex(), 2);
    QVERIFY(finished.wait(3000));
    QCOMPARE(m_manager->viewEndTime() - m_manager->viewStartTime(), quint64(43200));
}

// The box runs between the handles in the export colour; the right handle dragged onto the
// left one holds five seconds, and the manager's range follows, held range included.
void tst_TimeLine::exportHandlesHoldFiveSeconds()
{
    const quint64 s = m_manager->viewStartTime();
    TimeLineExportRangeItem* item = m_scene->exportRangeItem();
    item->setMaxRange(m_manager->recStartSeconds(), m_manager->recEndSeconds());
    item->setExportRangeChange(s + 1200, s + 2400);
    item->show();
    m_manager->setCurrPlayTime(s + 3600 + 60);
    const QColor orange(221, 142, 29);
    QImage grab = Grab();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, "timeline-export-range.png"));
    QVERIFY(Near(grab.pixelColor(500, 60), orange, 6));
    QVERIFY(!Near(grab.pixelColor(500, 62), orange, 40));
    QVERIFY(!AnyNear(grab, QRect(680, 60, 300, 1), orange, 40));
    QVERIFY(!AnyNear(grab, QRect(0, 60, 320, 1), orange, 40));
    QCOMPARE(int(item->leftHandle()->scenePos().x()), 333);
    QCOMPARE(int(item->rightHandle()->sceneBoundingRect().right()), 666);

    // Limits clamp a range set from outside; the clamped copy of the stored range moves nothing.
    item->setExportRangeChange(m_manager->recStartSeconds() - 100, s + 2400);
    QCOMPARE(item->exportStart(), m_manager->recStartSeconds());
    item->setExportRangeChange(s + 1200, s + 2400);

    ExportHandle* right = item->rightHandle();
    const QPoint from = m_view->mapFromScene(right->sceneBoundingRect().center());
    const QPoint onto = m_view->mapFromScene(item->leftHandle()->sceneBoundingRect().center()) - QPoint(30, 0);
    QWidget* viewport = m_view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    MoveHeld(viewport, QPoint(from.x() - 100, from.y()));
    QCOMPARE(m_manager->getExportEndTime(), item->exportEnd());
    MoveHeld(viewport, onto);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, onto);
    QCOMPARE(item->exportEnd(), s + 1205);
    QCOMPARE(m_manager->getExportStartTime(), s + 1200);
    QCOMPARE(m_manager->getExportEndTime(), s + 1205);
    QVERIFY(right->isVisible());
    QVERIFY(std::abs(right->sceneBoundingRect().right() - m_scene->timeToPos(s + 1205)) <= 1);
}

// Save hands over the typed name; Cancel leaves it empty; each use shows the proposed name.
void tst_TimeLine::registerDialogSavesOrForgetsTheName()
{
    BookMarkRegisterWidget dialog(CKitTestEnvironment::Skin(), nullptr);
    QVERIFY(dialog.button(0) && dialog.button(1));
    auto run = [&dialog](const QString& typed, int button) {
        dialog.setDefaultName("Bookmark #2");
        QTimer::singleShot(0, &dialog, [&dialog, typed, button]() {
            QCOMPARE(dialog.nameEdit()->text(), QString("Bookmark #2"));
            dialog.nameEdit()->setText(typed);
            QTest::mouseClick(dialog.button(button), Qt::LeftButton);
        });
        return dialog.exec();
    };
    QCOMPARE(run("Gate opened", 0), int(QDialog::Accepted));
    QCOMPARE(dialog.name(), QString("Gate opened"));
    QCOMPARE(run("Other", 1), int(QDialog::Rejected));
    QCOMPARE(dialog.name(), QString());
}

// At an hour on 1000 px the slots are 453 s wide and 126 px apart, item k mod 32 serving slot
// k; a picture goes to the item whose slot holds its time, one beyond I before the window is
// dropped.
void tst_TimeLine::thumbnailSlotsAndRouting()
{
    m_manager->setShowThumbnail(true);
    m_view->setFixedHeight(164);
    QTRY_COMPARE(m_scene->sceneRect().height(), 164.0);
    const quint64 s = m_manager->viewStartTime();
    const quint64 interval = m_scene->getThumbnailTimeoffset();
    QCOMPARE(interval, quint64(453));
    const quint64 first = s / interval;
    const quint64 base = first * interval;
    const double x0 = m_scene->timeToPos(base + interval) - 189;
    for (int i = 0; i < 32; ++i) {
        ThumbnailItem* item = m_scene->thumbnailItem(int((first + quint64(i)) % 32));
        QVERIFY(item->isVisible());
        QCOMPARE(item->pos(), QPointF(x0 + 126 * i, 61));
        QCOMPARE(item->rangeStart(), base - interval / 2 + quint64(i) * interval);
    }
    std::vector<uchar> picture(ThumbnailItem::kBytes, 0x80);
    const quint64 time = s + 1000;
    m_scene->receviceThumbnailData(time, picture.data(), int(picture.size()));
    int holders = 0;
    for (int n = 0; n < 32; ++n)
        if (m_scene->thumbnailItem(n)->pictureTime() == time) {
            ++holders;
            QVERIFY(m_scene->thumbnailItem(n)->isContainTime(time));
        }
    QCOMPARE(holders, 1);
    m_scene->receviceThumbnailData(s - interval - 1, picture.data(), int(picture.size()));
    for (int n = 0; n < 32; ++n)
        QVERIFY(m_scene->thumbnailItem(n)->pictureTime() != s - interval - 1);
    m_scene->receviceThumbnailData(s - interval, picture.data(), int(picture.size()));
    holders = 0;
    for (int n = 0; n < 32; ++n)
        holders += m_scene->thumbnailItem(n)->pictureTime() == s - interval;
    QCOMPARE(holders, 1);
}

// Before the first resize nothing is mapped: the flag stays, no time comes from a position.
void tst_TimeLine::emptySceneMapsNothing()
{
    TimeLineGraphicsView view(m_manager.get(), CKitTestEnvironment::Skin(), nullptr);
    TimeLineGraphicsScene* scene = view.timelineScene();
    QCOMPARE(scene->posToTime(500), m_manager->viewStartTime());
    QCOMPARE(scene->timeToPos(m_manager->playTime()), 0.0);
    m_manager->setViewTime(m_manager->viewStartTime(), m_manager->viewStartTime());
    QCOMPARE(m_scene->posToTime(500), m_manager->viewStartTime());
    QCOMPARE(m_scene->ruler()->posToTime(500), m_manager->viewStartTime());
    QImage image(kWidth, 83, QImage::Format_RGB32);
    QPainter painter(&image);
    m_scene->ruler()->paint(&painter, nullptr, nullptr);
}

QTEST_MAIN(tst_TimeLine)
#include "tst_TimeLine.moc"
