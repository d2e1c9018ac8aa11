#include "CExportCoverage.h"
#include "CRecordedExtent.h"

#include <QtTest>

namespace {

using Kind = CExportCoverage::Shortfall::Kind;

// The range 15:00:10 to 15:01:30 of minute rows that begin with the minute before it.
const QDateTime kRowsStart(QDate(2017, 10, 28), QTime(14, 59), Qt::UTC);
const QDateTime kStart = kRowsStart.addSecs(70);
const QDateTime kEnd = kRowsStart.addSecs(150);
constexpr quint64 kMinute = 60;

} // namespace

Q_DECLARE_METATYPE(Kind)

// Whether a file reaches what its recording owes an export, by the recording-information rows
// and the frames that went in.
class tst_ExportCoverage : public QObject
{
    Q_OBJECT

private slots:
    void judge_data();
    void judge();
};

void tst_ExportCoverage::judge_data()
{
    QTest::addColumn<QString>("rows");     // the minutes from 14:59 on: 1 recorded, 0 not, ? not covered
    QTest::addColumn<int>("firstMs");      // the file's frames every 40 ms, from the range's start
    QTest::addColumn<int>("lastMs");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QDateTime>("due");
    const QDateTime none;
    QTest::newRow("the whole range, from a key frame before it") << "1111" << -200 << 79960 << Kind::None << none;
    QTest::newRow("a frame late at the start") << "1111" << 40 << 79960 << Kind::None << none;
    QTest::newRow("two frames late at the start") << "1111" << 80 << 79960 << Kind::LateStart << kStart;
    QTest::newRow("the last two frames missing") << "1111" << 0 << 79880 << Kind::EarlyEnd << kEnd;
    QTest::newRow("nothing in the file") << "1111" << 0 << -1 << Kind::Nothing << kStart;
    QTest::newRow("one frame at the start") << "1111" << 0 << 0 << Kind::EarlyEnd << kEnd;
    QTest::newRow("rows that show nothing") << "1001" << 0 << -1 << Kind::None << none;
    QTest::newRow("a recording that ends in the last minute")
        << "1110" << 0 << 62000 << Kind::None << none;
    QTest::newRow("a recording that ends before its last minute")
        << "1110" << 0 << 40000 << Kind::EarlyEnd << kRowsStart.addSecs(2 * kMinute);
    QTest::newRow("a recording that begins in the first minute") << "0111" << 30000 << 79960 << Kind::None << none;
    QTest::newRow("a recording that begins after the first minute")
        << "0111" << 60000 << 79960 << Kind::LateStart << kRowsStart.addSecs(2 * kMinute);
    QTest::newRow("rows beyond what they cover run on") << "?11?" << 0 << 79880 << Kind::EarlyEnd << kEnd;
    QTest::newRow("rows that do not cover the range") << "10?0" << 0 << 40000 << Kind::EarlyEnd << kEnd;
}

void tst_ExportCoverage::judge()
{
    QFETCH(QString, rows);
    QFETCH(int, firstMs);
    QFETCH(int, lastMs);
    QFETCH(Kind, kind);
    QFETCH(QDateTime, due);
    const quint64 firstSlot = quint64(kRowsStart.toSecsSinceEpoch()) / kMinute;
    const CRecordedExtent owed = CRecordedExtent::FromSlots(
        quint64(kStart.toSecsSinceEpoch()), quint64(kEnd.toSecsSinceEpoch()), kMinute,
        [&rows, firstSlot](quint64 slot) -> std::optional<bool> {
            const QChar row = slot >= firstSlot && slot - firstSlot < quint64(rows.size()) ? rows.at(int(slot - firstSlot)) : '?';
            return row == '?' ? std::nullopt : std::optional<bool>(row == '1');
        });
    CExportCoverage coverage;
    // In the order a recorder sends them, the last ones first for good measure: order does not matter.
    for (int ms = lastMs; ms >= firstMs; ms -= 40)
        coverage.Add(3, kStart.toMSecsSinceEpoch() + ms);
    const CExportCoverage::Shortfall shortfall = coverage.Judge(3, owed);
    QCOMPARE(shortfall.kind, kind);
    if (kind != Kind::None)
        QCOMPARE(shortfall.due, due);
    if (kind == Kind::EarlyEnd)
        QCOMPARE(shortfall.at, kStart.addMSecs(lastMs));
}

QTEST_APPLESS_MAIN(tst_ExportCoverage)
#include "tst_ExportCoverage.moc"
