#include "CBryDstEnd.h"

namespace {

constexpr int kValueLength = 8;   // MM-DD-HH

uint8_t TwoDigits(const QString& value, int from)
{
    bool ok = false;
    const uint number = value.midRef(from, 2).toUInt(&ok);
    return ok && number <= 0xFF ? uint8_t(number) : 0;
}

} // namespace

CBryDstEnd CBryDstEnd::Parse(const QString& text)
{
    static const QString kKey = QStringLiteral("DST_END=");
    CBryDstEnd end;
    const int at = text.indexOf(kKey);
    if (at < 0)
        return end;
    const int start = at + kKey.size();
    const int space = text.indexOf(QLatin1Char(' '), start);
    const QString value = text.mid(start, space < 0 ? -1 : space - start);
    if (value.size() != kValueLength)
        return end;
    end.month = TwoDigits(value, 0);
    end.day = TwoDigits(value, 3);
    end.hour = TwoDigits(value, 6);
    return end;
}

QDateTime CBryDstEnd::EndHour(int year) const
{
    if (!Known())
        return QDateTime();
    const QDate date(year, month, day);
    if (!date.isValid() || hour > 23)
        return QDateTime();
    return QDateTime(date, QTime(hour, 0), Qt::UTC);
}

QDateTime CBryDstEnd::RepeatedHour(int year) const
{
    const QDateTime end = EndHour(year);
    return end.isValid() ? end.addSecs(-3600) : QDateTime();
}
