/*
 * Checks the statistics filter and result classes: the time window a filter builds from a date,
 * what Initialize resets, and that copies are independent of their source. The window test is
 * driven by a table of dates, and the other slots each fill an object by hand, then reset or copy
 * it. No state passes between slots.
 */
#include "VAStatisticsFilter.h"
#include "VAStatisticsResult.h"

#include <QtTest>

class tst_VAStatistics : public QObject
{
    Q_OBJECT

private slots:
    void filterWindowIsOneLocalDay_data();
    void filterWindowIsOneLocalDay();
    void filterInitializeResetsKinds();
    void filterCopies();
    void resultInitializeAndCopies();
};

void tst_VAStatistics::filterWindowIsOneLocalDay_data()
{
    QTest::addColumn<QDate>("day");
    QTest::newRow("plain day") << QDate(2026, 6, 15);
    // On a day when local clocks change, the day lasts 23 or 25 hours. Adding 86399 seconds to
    // midnight would then end at 00:59:59 of the next day or at 22:59:59, so these two rows catch
    // a window computed by duration instead of by clock time.
    QTest::newRow("clocks forward") << QDate(2026, 3, 29);
    QTest::newRow("clocks back") << QDate(2026, 10, 25);
}

void tst_VAStatistics::filterWindowIsOneLocalDay()
{
    QFETCH(QDate, day);
    CVAStatisticsFilter filter;
    filter.Initialize(day);
    QCOMPARE(filter.dtStart.date(), day);
    QCOMPARE(filter.dtStart.time(), QTime(0, 0, 0, 0));
    QCOMPARE(filter.dtEnd.date(), day);
    // The window ends at the last whole second, with the milliseconds at 0.
    QCOMPARE(filter.dtEnd.time(), QTime(23, 59, 59, 0));
    QCOMPARE(filter.dtStart.timeSpec(), Qt::LocalTime);

    // A second call on the same object must move the window, not keep the first day.
    filter.Initialize(day.addDays(1));
    QCOMPARE(filter.dtStart.date(), day.addDays(1));

    const CVAStatisticsFilter today;
    QCOMPARE(today.dtStart.date(), QDate::currentDate());
}

void tst_VAStatistics::filterInitializeResetsKinds()
{
    CVAStatisticsFilter filter;
    filter.bFlag = true;
    filter.nNumber = 5;
    // The edits mix keys outside 0 to 3 with changed values inside that range. Comparing whole
    // maps below proves both that the extra keys are gone and that the four standard ones are back
    // at true and 0.
    filter.mapKindEnabled.insert(9, false);
    filter.mapKindEnabled[2] = false;
    filter.mapKindValue.insert(-1, 4);
    filter.mapKindValue[0] = 8;
    filter.Initialize();
    QVERIFY(!filter.bFlag);
    QCOMPARE(filter.nNumber, 0);
    QCOMPARE(filter.mapKindEnabled, (QMap<int, bool>{{0, true}, {1, true}, {2, true}, {3, true}}));
    QCOMPARE(filter.mapKindValue, (QMap<int, int>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

void tst_VAStatistics::filterCopies()
{
    CVAStatisticsFilter source;
    source.Initialize(QDate(2026, 1, 2));
    source.bFlag = true;
    source.nNumber = 7;
    // Key 12 is not one that Initialize creates, so finding it in a copy shows that the maps came
    // from the source and not from a reset.
    source.mapKindEnabled.insert(12, false);
    source.mapKindValue.insert(12, 99);

    const CVAStatisticsFilter fromPointer(&source);
    QCOMPARE(fromPointer.bFlag, true);
    QCOMPARE(fromPointer.nNumber, 7);
    QCOMPARE(fromPointer.mapKindEnabled, source.mapKindEnabled);
    QCOMPARE(fromPointer.mapKindValue, source.mapKindValue);
    QCOMPARE(fromPointer.dtStart, source.dtStart);
    QCOMPARE(fromPointer.dtEnd, source.dtEnd);

    // A null source gives empty maps and null dates, not the four kinds and the day window that
    // Initialize sets.
    const CVAStatisticsFilter fromNull(nullptr);
    QVERIFY(fromNull.mapKindEnabled.isEmpty());
    QVERIFY(fromNull.dtStart.isNull());

    // Assigning through a reference makes this a self-assignment. It must not lose the content, as
    // an assignment that cleared its target before copying would.
    CVAStatisticsFilter& alias = source;
    source = alias;
    QCOMPARE(source.mapKindValue.value(12), 99);

    CVAStatisticsFilter assigned;
    assigned = source;
    // Changing the source after the assignment must not reach the assigned filter, which still
    // holds 99.
    source.mapKindValue[12] = 1;
    QCOMPARE(assigned.mapKindValue.value(12), 99);
}

void tst_VAStatistics::resultInitializeAndCopies()
{
    CVAStatisticsResult result;
    QVERIFY(!result.bFlag);
    QCOMPARE(result.nFirstCount + result.nSecondCount + result.nThirdCount + result.nLastCount, 0);
    result.bFlag = true;
    result.nFirstCount = 1;
    result.nSecondCount = 2;
    result.nThirdCount = 3;
    result.nLastCount = 4;
    result.mapFirstSeries.insert(1, {1, 2, 3});
    result.mapSecondSeries.insert(2, {4});

    CVAStatisticsResult& alias = result;
    result = alias;
    QCOMPARE(result.mapFirstSeries.value(1), QList<int>({1, 2, 3}));

    const CVAStatisticsResult copy(result);
    QVERIFY(copy.bFlag);
    QCOMPARE(copy.nThirdCount, 3);
    QCOMPARE(copy.nLastCount, 4);
    QCOMPARE(copy.mapSecondSeries, result.mapSecondSeries);

    // The reset empties the result, while the copy taken before it must keep its one series.
    result.Initialize();
    QVERIFY(!result.bFlag);
    QCOMPARE(result.nLastCount, 0);
    QVERIFY(result.mapFirstSeries.isEmpty() && result.mapSecondSeries.isEmpty());
    QCOMPARE(copy.mapFirstSeries.size(), 1);
}

QTEST_GUILESS_MAIN(tst_VAStatistics)
#include "tst_VAStatistics.moc"
