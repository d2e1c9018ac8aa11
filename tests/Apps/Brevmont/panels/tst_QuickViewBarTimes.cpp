// Where the quick view's instant playback starts and where its time bar begins, for a
// wanted time inside the recorded range, outside it, and far back in it.
#include "QuickViewDisplyaWidget.h"

#include <QtTest>

using SELVANTAV2::QuickViewDisplyaWidget;

class tst_QuickViewBarTimes : public QObject
{
    Q_OBJECT

private slots:
    void barTimes_data();
    void barTimes();
};

namespace {

// The range ends at 14:37:25.250, in UTC as the quick view marks its start time.
const QDateTime kStart(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC);
const QDateTime kEnd(QDate(2026, 3, 29), QTime(14, 37, 25, 250), Qt::UTC);
const QDateTime kMinuteEnd(QDate(2026, 3, 29), QTime(14, 37), Qt::UTC);

} // namespace

void tst_QuickViewBarTimes::barTimes_data()
{
    QTest::addColumn<QDateTime>("wanted");
    QTest::addColumn<QDateTime>("barStart");
    QTest::addColumn<QDateTime>("position");

    const QDateTime recent = kEnd.addSecs(-600);
    QTest::newRow("inside, within the last hour") << recent << kMinuteEnd.addSecs(-3600) << recent;
    QTest::newRow("the range's own end") << kEnd << kMinuteEnd.addSecs(-3600) << kEnd;
    QTest::newRow("the range's own start, far back") << kStart << kStart.addSecs(-1800) << kStart;
    const QDateTime farBack = kEnd.addSecs(-3 * 3600);
    QTest::newRow("inside, more than an hour before the end") << farBack << farBack.addSecs(-1800) << farBack;
    QTest::newRow("after the end") << kEnd.addSecs(60) << kMinuteEnd.addSecs(-3600) << kEnd.addSecs(-10);
    QTest::newRow("before the start") << kStart.addSecs(-1) << kMinuteEnd.addSecs(-3600) << kEnd.addSecs(-10);
    QTest::newRow("no time") << QDateTime() << kMinuteEnd.addSecs(-3600) << kEnd.addSecs(-10);
}

void tst_QuickViewBarTimes::barTimes()
{
    QFETCH(QDateTime, wanted);
    QFETCH(QDateTime, barStart);
    QFETCH(QDateTime, position);
    const QuickViewDisplyaWidget::BarTimes times = QuickViewDisplyaWidget::InstantBarTimes(kStart, kEnd, wanted);
    QCOMPARE(times.barStart, barStart);
    QCOMPARE(times.position, position);
}

QTEST_GUILESS_MAIN(tst_QuickViewBarTimes)
#include "tst_QuickViewBarTimes.moc"
