#include "CBrySearchResultText.h"

#include "PACKET_HEADER.h"

#include <QDate>
#include <QTime>

namespace {

constexpr size_t kEventTimeOffset = 8;
constexpr size_t kPosTextOffset = 4;
constexpr size_t kPosTextSize = 256;
constexpr size_t kPosTimeOffset = 260;
constexpr int kYearBase = 1900;

// The calendar-time fields of a record: second, minute, hour, day, month 0..11, years since 1900.
struct Calendar {
    int64_t second, minute, hour, day, month, year;
};

Calendar CalendarAt(const uint8_t* record, size_t offset)
{
    auto field = [&](size_t index) { return int64_t(int32_t(Bry::U32(record, offset + 4 * index))); };
    return {field(0), field(1), field(2), field(3), field(4), field(5)};
}

QString Two(int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

bool InInt(int64_t value)
{
    return value >= -(int64_t(1) << 30) && value <= (int64_t(1) << 30);
}

} // namespace

uint32_t CBrySearchResultText::Channel(const uint8_t* record)
{
    return Bry::U32(record, 0);
}

uint32_t CBrySearchResultText::Number(const uint8_t* record)
{
    return Bry::U32(record, 4);
}

QString CBrySearchResultText::EventLine(const uint8_t* record, uint32_t index)
{
    const Calendar t = CalendarAt(record, kEventTimeOffset);
    return QStringLiteral("%1|%2|%3-%4-%5|%6:%7:%8")
        .arg(uint64_t(Channel(record)) + 1)
        .arg(index)
        .arg(t.year + kYearBase)
        .arg(Two(t.month + 1), Two(t.day), Two(t.hour), Two(t.minute), Two(t.second));
}

bool CBrySearchResultText::PosLine(const uint8_t* record, QString& line)
{
    const Calendar t = CalendarAt(record, kPosTimeOffset);
    const int64_t fields[] = {t.year + kYearBase, t.month + 1, t.day + 1, t.hour + 1, t.minute + 1, t.second + 1};
    for (const int64_t field : fields) {
        if (!InInt(field))
            return false;
    }
    const QDate date{int(fields[0]), int(fields[1]), int(fields[2])};
    if (!date.isValid() || !QTime::isValid(int(fields[3]), int(fields[4]), int(fields[5])))
        return false;
    const auto* text = reinterpret_cast<const char*>(record + kPosTextOffset);
    // Joined field by field: the record text may hold "%" markers of its own.
    line = QString::number(Channel(record)) + QLatin1Char(';')
           + Escape(QString::fromLatin1(text, int(qstrnlen(text, kPosTextSize)))) + QLatin1Char(';')
           + QString::number(fields[0]) + QLatin1Char('-') + Two(fields[1]) + QLatin1Char('-') + Two(fields[2])
           + QLatin1Char(';') + Two(fields[3]) + QLatin1Char(':') + Two(fields[4]) + QLatin1Char(':')
           + Two(fields[5]);
    return true;
}

QString CBrySearchResultText::Escape(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}
