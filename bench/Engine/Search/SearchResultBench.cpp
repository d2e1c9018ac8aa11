// The result text of an event search of N hits (12,000 unless given) read into records as
// the device session reads it: split into records and fields, channel, event kind and time.
// Prints the time per report and per hit beside the same reading with Qt's own date and time
// parser, which a report of many hits once paid for with a frozen window.
#include "CBenchUsage.h"
#include "CSearchResultText.h"
#include "CSystemFigures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kDefaultHits = 12000;
constexpr int kRuns = 5;

// A record of the recorder's event search: channel, kind, date and time.
QString ResultText(int hits)
{
    const QDateTime first(QDate(2017, 10, 28), QTime(0, 0), Qt::UTC);
    QStringList records;
    records.reserve(hits);
    for (int i = 0; i < hits; ++i) {
        const QDateTime at = first.addSecs(qint64(i) * 7);
        records << QStringLiteral("%1|%2|%3|%4").arg(i % 16 + 1).arg(2 + i % 5).arg(at.toString("yyyy-MM-dd"),
                                                                                     at.toString("hh:mm:ss"));
    }
    return records.join(QLatin1Char(','));
}

QDateTime QtParsedTime(const QString& date, const QString& time)
{
    const QDate day = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    const QTime clock = QTime::fromString(time, QStringLiteral("hh:mm:ss"));
    return day.isValid() && clock.isValid() ? QDateTime(day, clock, Qt::UTC) : QDateTime();
}

// The best of the runs, in milliseconds, of reading every record of the text.
double ReadMs(const QString& text, const std::function<QDateTime(const QString&, const QString&)>& parse, int& read)
{
    double best = -1;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        read = 0;
        for (const QString& record : CSearchResultText::Split(text, QLatin1Char(','))) {
            const QStringList fields = CSearchResultText::Split(record, QLatin1Char('|'));
            const int channel = CSearchResultText::Unescape(fields.value(0)).toInt() - 1;
            const int kind = CSearchResultText::Unescape(fields.value(1)).toInt();
            read += parse(fields.value(2), fields.value(3)).isValid() && channel >= 0 && kind > 0;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    if (CBenchUsage::Asked(argc, argv, "[HITS]  (the result text of an event search of HITS hits, 12000 by default)"))
        return 0;
    QCoreApplication application(argc, argv);
    const int hits = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : kDefaultHits;
    const QString text = ResultText(hits);
    int read = 0;
    int baseline = 0;
    const double ms = ReadMs(text, &CSearchResultText::ParseTime, read);
    const double qtMs = ReadMs(text, &QtParsedTime, baseline);
    std::printf("search results: %d hits, best of %d runs, TZ=%s, load %s\n", hits, kRuns,
                qEnvironmentVariable("TZ", "(the system's)").toUtf8().constData(),
                CSystemFigures::LoadAverage().toUtf8().constData());
    std::printf("  program            %9.1f ms  %7.2f us/hit  (%d read)\n", ms, ms * 1000 / hits, read);
    std::printf("  Qt's date parser   %9.1f ms  %7.2f us/hit  (%d read)\n", qtMs, qtMs * 1000 / hits, baseline);
    return read == hits ? 0 : 1;
}
