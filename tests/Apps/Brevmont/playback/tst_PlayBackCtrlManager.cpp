/*
 * Runs the playback manager with neither configuration nor session and checks its time arithmetic,
 * its zoom presets and its recording maps. The recorded span limits where the visible view may
 * lie, and the view in turn defines how times map to positions. Device answers are handed straight
 * to the callbacks; they take effect through the event loop, so the tests poll for the result
 * before reading it. Times are whole seconds of a wall clock treated as UTC.
 */
#include "JOVPlayBackCtrlManager.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

using Manager = JOVPlayBackCtrlManager;

// A 1-minute answer for channels whose kinds (and second flags) start at the start second.
COMMONDEFINE::REC_RANGE_1MIN_INFO_EX MinuteAnswer(quint64 start, const std::vector<std::vector<int>>& kinds,
                                                  const std::vector<int>& flags = {})
{
    COMMONDEFINE::REC_RANGE_1MIN_INFO_EX answer;
    answer.nStart = start;
    // One count stands for one hour, as the 3600 seconds reported by updateRecInfo show. The tests
    // fill in just the first minutes; the slots left out answer 0.
    answer.nCount = 1;
    for (const std::vector<int>& channel : kinds)
        answer.vecChannels.push_back({channel, flags});
    return answer;
}

} // namespace

using ViewOperation = std::function<void(JOVPlayBackCtrlManager&)>;
// Lets the test table carry a callable in a QVariant. The macro must stand in the global
// namespace, which is why the alias is defined outside the unnamed one.
Q_DECLARE_METATYPE(ViewOperation)

class tst_PlayBackCtrlManager : public QObject
{
    Q_OBJECT

private slots:
    void initialSpanIsTheLastHour();
    void viewOperations_data();
    void viewOperations();
    void presetsStepWithinTheSpan();
    void spanReportsFitTheView();
    void mapAnswersAndLookups();
    void positionsOfAnEmptyView();
    void mapRequestsWithoutSessionFail_data();
    void mapRequestsWithoutSessionFail();
};

// Constructed, the span and the view are the last hour of the workstation's wall clock and
// the play time is now.
void tst_PlayBackCtrlManager::initialSpanIsTheLastHour()
{
    QDateTime now = QDateTime::currentDateTime();
    // Relabels the local clock as UTC without moving its digits: 14:00 local becomes 14:00 UTC.
    // Converting with toUTC() would shift it by the zone offset and miss the manager's time.
    now.setTimeSpec(Qt::UTC);
    Manager manager(nullptr, nullptr);
    // The difference is taken signed, because an unsigned one would wrap if the manager were a
    // second behind. Two seconds allow for the clock ticking between the two readings.
    QVERIFY(qAbs(qint64(manager.recEndSeconds()) - now.toSecsSinceEpoch()) <= 2);
    QCOMPARE(manager.recEndSeconds() - manager.recStartSeconds(), quint64(3600));
    QCOMPARE(manager.viewStartTime(), manager.recStartSeconds());
    QCOMPARE(manager.viewEndTime(), manager.recEndSeconds());
    QCOMPARE(manager.playTime(), manager.recEndSeconds());
    QCOMPARE(manager.rangeIndex(), 0);
}

void tst_PlayBackCtrlManager::viewOperations_data()
{
    QTest::addColumn<quint64>("recStart");
    QTest::addColumn<quint64>("recEnd");
    QTest::addColumn<ViewOperation>("operation");
    QTest::addColumn<quint64>("viewStart");
    QTest::addColumn<quint64>("viewEnd");
    QTest::addColumn<int>("rangeIndex");

    // The end of 100 lies below one hour, where end - 3600 would wrap around in unsigned
    // arithmetic. The view falls back to 0 to 3600.
    QTest::newRow("initialize with end below an hour") << quint64(5000) << quint64(100)
        << ViewOperation([](Manager&) {}) << quint64(0) << quint64(3600) << 0;
    // A day starting at 900000 lies past the end, so the view becomes the last whole day of the
    // span: 500000 - 86400 = 413600 up to 500000.
    QTest::newRow("calendar day beyond the end") << quint64(0) << quint64(500000)
        << ViewOperation([](Manager& m) { m.setViewTime(900000, 0, true); })
        << quint64(500000 - 86400) << quint64(500000) << 3;
    QTest::newRow("calendar day inside") << quint64(0) << quint64(500000)
        << ViewOperation([](Manager& m) { m.setViewTime(100000, 0, true); })
        << quint64(100000) << quint64(186400) << 3;
    // The shift is unsigned, so moving back 1000 is passed as its wrapped negative, and the
    // addition wraps back: 496400 to 500000 becomes 495400 to 499000.
    QTest::newRow("shift inside the span") << quint64(0) << quint64(500000)
        << ViewOperation([](Manager& m) { m.shiftView(quint64(-quint64(1000))); })
        << quint64(500000 - 4600) << quint64(499000) << 0;
    // The view already ends at 500000. A shift that would leave the span is refused as a whole,
    // not shortened.
    QTest::newRow("shift past the end does nothing") << quint64(0) << quint64(500000)
        << ViewOperation([](Manager& m) { m.shiftView(10); })
        << quint64(500000 - 3600) << quint64(500000) << 0;
    // A view of zero width is accepted as given; positionsOfAnEmptyView() depends on being able to
    // set one.
    QTest::newRow("start equal to end is kept") << quint64(0) << quint64(500000)
        << ViewOperation([](Manager& m) { m.setViewTime(7000, 7000); })
        << quint64(7000) << quint64(7000) << 0;
}

void tst_PlayBackCtrlManager::viewOperations()
{
    QFETCH(quint64, recStart);
    QFETCH(quint64, recEnd);
    QFETCH(ViewOperation, operation);
    QFETCH(quint64, viewStart);
    QFETCH(quint64, viewEnd);
    QFETCH(int, rangeIndex);
    Manager manager(nullptr, nullptr);
    manager.initialize(recStart, recEnd);
    QSignalSpy views(&manager, &Manager::changeViewRange);
    operation(manager);
    QCOMPARE(manager.viewStartTime(), viewStart);
    QCOMPARE(manager.viewEndTime(), viewEnd);
    QCOMPARE(manager.rangeIndex(), rangeIndex);
}

// Next stays below a preset the span does not exceed but still announces the index; previous
// at 0 announces 0; next at the last preset announces nothing.
void tst_PlayBackCtrlManager::presetsStepWithinTheSpan()
{
    Manager manager(nullptr, nullptr);
    manager.initialize(0, 10000);
    QSignalSpy indexes(&manager, &Manager::changeRangeIndex);
    // The span is 10000 seconds. The first step goes from 3600 to 14400; the second stays there
    // and reports index 1 again, so the next preset is not reached.
    QCOMPARE(manager.nextViewRange(), quint64(14400));
    QCOMPARE(manager.nextViewRange(), quint64(14400));
    QCOMPARE(manager.preViewRange(), quint64(3600));
    QCOMPARE(manager.preViewRange(), quint64(3600));
    // An index past the last preset is answered with the widest one, 86400. It announces nothing,
    // and neither does the following next, so the count remains 4.
    QCOMPARE(manager.viewRange(7), quint64(86400));
    QCOMPARE(manager.nextViewRange(), quint64(86400));
    QCOMPARE(indexes.count(), 4);
    QCOMPARE(indexes.at(1).first().toInt(), 1);
    QCOMPARE(indexes.at(3).first().toInt(), 0);
}

// A span report narrows the view into the span and pulls the play time in; the first report
// after a device change centres the play time; a report of an invalid time changes nothing.
void tst_PlayBackCtrlManager::spanReportsFitTheView()
{
    Manager manager(nullptr, nullptr);
    manager.initialize(0, 4600);
    manager.setViewTime(1000, 4600);
    QSignalSpy requests(&manager, &Manager::requestRecInfo);
    // The view 1000 to 4600 no longer fits an end of 4000. It keeps its 3600 seconds and moves to
    // 400 to 4000, and the play time goes to its middle, 400 + 1800 = 2200.
    manager.OnRecStartEndInfoCallback(nullptr, QDateTime::fromSecsSinceEpoch(0, Qt::UTC).addSecs(1),
                                      QDateTime::fromSecsSinceEpoch(4000, Qt::UTC));
    QTRY_COMPARE(manager.recEndSeconds(), quint64(4000));
    QCOMPARE(manager.viewStartTime(), quint64(400));
    QCOMPARE(manager.viewEndTime(), quint64(4000));
    QCOMPARE(manager.playTime(), quint64(400 + 1800));
    QCOMPARE(requests.count(), 1);

    // An invalid start makes the whole report void, so the end of 9000 must not be taken over
    // either.
    manager.OnRecStartEndInfoCallback(nullptr, QDateTime(), QDateTime::fromSecsSinceEpoch(9000, Qt::UTC));
    // With this flag cleared, the shorter span still narrows the view but leaves the play time at
    // 2200, past the new end of 2000. The request count also stays at 1.
    manager.m_bPlayInView = false;
    manager.OnRecStartEndInfoCallback(nullptr, QDateTime::fromSecsSinceEpoch(1, Qt::UTC),
                                      QDateTime::fromSecsSinceEpoch(2000, Qt::UTC));
    QTRY_COMPARE(manager.recEndSeconds(), quint64(2000));
    QCOMPARE(manager.viewEndTime(), quint64(2000));
    QCOMPARE(manager.playTime(), quint64(2200));
    QCOMPARE(requests.count(), 1);
}

// Answers are stored whole on the manager's thread; look-ups answer 0 outside the answer's
// slots, channels and stored values, channel -1 the first recorded channel.
void tst_PlayBackCtrlManager::mapAnswersAndLookups()
{
    Manager manager(nullptr, nullptr);
    QSignalSpy stored(&manager, &Manager::updateRecInfo);
    const quint64 start = 1509184800;
    // Two channels of three minutes each, sharing one flag list. In minute 0 channel 0 has nothing
    // and channel 1 has 19, which is what the look-up with channel -1 relies on.
    auto minutes = MinuteAnswer(start, {{0, 20, 21}, {19, 19, 0}}, {0, 1, 0});
    manager.OnDeviceRec1MinInfo(nullptr, &minutes);
    QTRY_COMPARE(stored.count(), 1);
    QCOMPARE(stored.first().at(1).toULongLong(), start + 3600);
    bool flag = false;
    QCOMPARE(manager.getDevice1MinRecInfo(0, start + 60, &flag), 20);
    QVERIFY(flag);
    // 179 / 60 rounds down to slot 2, so the last second of a minute still belongs to it.
    QCOMPARE(manager.getDevice1MinRecInfo(0, start + 179, &flag), 21);
    QVERIFY(!flag);
    QCOMPARE(manager.getDevice1MinRecInfo(-1, start, &flag), 19);
    // Slot 3 lies inside the answered hour but past the three stored values, so the look-up must
    // stop at the stored length.
    QCOMPARE(manager.getDevice1MinRecInfo(1, start + 180, &flag), 0);
    QCOMPARE(manager.getDevice1MinRecInfo(2, start, &flag), 0);
    // A time before the start must be refused before subtracting, since the unsigned difference
    // would wrap to a huge slot number.
    QCOMPARE(manager.getDevice1MinRecInfo(0, start - 60, &flag), 0);

    COMMONDEFINE::REC_RANGE_1DAY_INFO_EX days;
    // The product is computed as int: 1468800000 still fits, while a day number above 24855 would
    // overflow.
    days.nStart = 86400 * 17000;
    days.nCount = 3;
    days.vecChannels = {{{0, 0, 0, 0}}, {{0, 5, 0, 7}}};
    manager.OnDeviceRec1DayInfo(nullptr, &days);
    QTRY_COMPARE(stored.count(), 2);
    QCOMPARE(stored.last().at(0).toULongLong(), days.nStart);
    QCOMPARE(stored.last().at(1).toULongLong(), days.nStart + 259200);
    QCOMPARE(manager.getDevice1DayRecInfo(-1, days.nStart + 86400), 5);
    // 259200 / 86400 is slot 3. The count is 3, yet the channel carries a fourth value and it is
    // answered; slot 4 in the next check gives 0.
    QCOMPARE(manager.getDevice1DayRecInfo(1, days.nStart + 259200), 7);
    QCOMPARE(manager.getDevice1DayRecInfo(1, days.nStart + 345600), 0);
    QCOMPARE(manager.getDevice1DayRecInfo(1, days.nStart - 1), 0);

    COMMONDEFINE::REC_RANGE_30MIN_INFO_EX halves;
    halves.nStart = start;
    halves.nCount = 1;
    halves.vecChannels = {{{0, 3}}};
    manager.OnDeviceRec30MinInfo(nullptr, &halves);
    QTRY_COMPARE(stored.count(), 3);
    QVERIFY(!manager.getDevice30MinRecInfo(0, start));
    // 1800 seconds is slot 1, whose value 3 counts as recorded. This look-up answers yes or no
    // instead of returning the kind.
    QVERIFY(manager.getDevice30MinRecInfo(-1, start + 1800));
    QVERIFY(!manager.getDevice30MinRecInfo(1, start + 1800));
    // Each answer replaces the map of its resolution whole.
    auto later = MinuteAnswer(start + 7200, {{1}});
    manager.OnDeviceRec1MinInfo(nullptr, &later);
    QTRY_COMPARE(stored.count(), 4);
    QCOMPARE(manager.getDevice1MinRecInfo(0, start + 60, &flag), 0);
    // The later answer carries no flags at all; the kind must still be found.
    QCOMPARE(manager.getDevice1MinRecInfo(0, start + 7200, &flag), 1);
}

// A view of no width and a rectangle of no width place nothing and divide by nothing.
void tst_PlayBackCtrlManager::positionsOfAnEmptyView()
{
    Manager manager(nullptr, nullptr);
    manager.initialize(0, 10000);
    manager.setViewTime(5000, 5000);
    // With no width a time has no place, shown by -1, while a position still gives the view's
    // start.
    QCOMPARE(manager.timeToPos(QRectF(0, 0, 100, 10), 5000), -1.0);
    QCOMPARE(manager.posToTime(QRectF(0, 0, 100, 10), 50), quint64(5000));
    manager.setViewTime(5000, 6000);
    QCOMPARE(manager.posToTime(QRectF(0, 0, 0, 10), 50), quint64(5000));
    QCOMPARE(manager.timeToPos(QRectF(0, 0, 100, 10), 5500), 50.0);
    // Position 250 would compute to 7500 on a rectangle 100 wide; the result is held at the view's
    // end, 6000. Position 50, by contrast, matches 5500 exactly.
    QCOMPARE(manager.posToTime(QRectF(0, 0, 100, 10), 250), quint64(6000));
}

void tst_PlayBackCtrlManager::mapRequestsWithoutSessionFail_data()
{
    QTest::addColumn<quint64>("range");
    // The rows sit on both sides of the limits: 86400 is still served by minutes and 86401 goes to
    // half hours, while 15552000, or 180 days, is the widest range for days. Each must return
    // false when there is no session.
    QTest::newRow("minutes") << quint64(86400);
    QTest::newRow("half hours") << quint64(86401);
    QTest::newRow("days") << quint64(15552000);
    QTest::newRow("too wide") << quint64(15552001);
}

void tst_PlayBackCtrlManager::mapRequestsWithoutSessionFail()
{
    QFETCH(quint64, range);
    Manager manager(nullptr, nullptr);
    QVERIFY(!manager.requestDeviceRecInfo(1509184800, range));
}

QTEST_MAIN(tst_PlayBackCtrlManager)
#include "tst_PlayBackCtrlManager.moc"
