/*
 * Runs a table of date and time strings through CSearchResultText::ParseTime. The data method
 * pairs the strings with the QDateTime expected, a default-constructed one standing for refusal,
 * and parseTime() checks the value, its validity and its time spec row by row.
 */
#include "CSearchResultText.h"

#include <QtTest>

// The times of search result records: full-width parts, read as the device's wall clock
// labelled UTC whatever the workstation's zone.
class tst_SearchResultText : public QObject
{
    Q_OBJECT

private slots:
    void parseTime_data();
    void parseTime();
};

void tst_SearchResultText::parseTime_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QDateTime>("parsed");
    // Builds the expected value directly in UTC, so the rows do not depend on the zone of the
    // machine running them.
    const auto utc = [](int y, int mo, int d, int h, int mi, int s) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
    };
    QTest::newRow("afternoon") << "2017-10-28" << "15:30:05" << utc(2017, 10, 28, 15, 30, 5);
    // Berlin's clock skips 02:00 to 03:00 that night; the recorder's wall clock does not matter.
    QTest::newRow("hour a local clock skips") << "2024-03-31" << "02:30:00" << utc(2024, 3, 31, 2, 30, 0);
    QTest::newRow("leap day") << "2024-02-29" << "23:59:59" << utc(2024, 2, 29, 23, 59, 59);
    QTest::newRow("no leap day") << "2023-02-29" << "00:00:00" << QDateTime();
    QTest::newRow("short month") << "2017-1-28" << "15:30:05" << QDateTime();
    QTest::newRow("short second") << "2017-10-28" << "15:30:5" << QDateTime();
    QTest::newRow("letter") << "2017-10-2x" << "15:30:05" << QDateTime();
    // Eight characters long like a proper time, and "+5" would pass a number conversion that
    // accepts signs.
    QTest::newRow("sign") << "2017-10-28" << "+5:30:05" << QDateTime();
    QTest::newRow("hour 24") << "2017-10-28" << "24:00:00" << QDateTime();
    QTest::newRow("month 13") << "2017-13-01" << "00:00:00" << QDateTime();
    QTest::newRow("empty") << "" << "" << QDateTime();
}

void tst_SearchResultText::parseTime()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QDateTime, parsed);
    const QDateTime result = CSearchResultText::ParseTime(date, time);
    QCOMPARE(result, parsed);
    // Compared separately, because QDateTime equality goes by the instant and does not state
    // validity or the time spec.
    QCOMPARE(result.isValid(), parsed.isValid());
    if (result.isValid())
        QCOMPARE(result.timeSpec(), Qt::UTC);
}

QTEST_APPLESS_MAIN(tst_SearchResultText)
#include "tst_SearchResultText.moc"
