#include "CSearchReply.h"

#include <QTime>

namespace {

void SetFlags(char* flags, int count, const QByteArray& list)
{
    const QList<QByteArray> values = list.split(',');
    for (int i = 0; i < values.size() && i < count; ++i) {
        if (!values[i].isEmpty())
            flags[i] = values[i].toInt() > 0 ? '1' : '0';
    }
}

QDateTime MinuteOf(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

} // namespace

CSearchReply::Header CSearchReply::ReadHeader(const QByteArray& response)
{
    Header header;
    const int end = response.indexOf("\r\n\r\n");
    if (end < 0)
        return header;
    header.end = end + 4;
    for (const QByteArray& line : response.left(end).split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.startsWith("HTTP")) {
            const int blank = text.indexOf(' ');
            header.status = blank < 0 ? 0 : text.mid(blank + 1).split(' ').value(0).toInt();
        } else if (text.toLower().startsWith("content-length:")) {
            bool ok = false;
            header.length = text.mid(15).trimmed().toLongLong(&ok);
            header.valid = ok && header.length >= 0 && header.length <= kMaxResponse;
        }
    }
    return header;
}

int CSearchReply::Check(const QByteArray& response)
{
    const Header header = ReadHeader(response);
    if (header.end < 0)
        return Incomplete;
    if (!header.valid)
        return Failed;
    if (header.length >= 0 && header.end + header.length > response.size())
        return Incomplete;
    return header.status == 200 ? Complete : Failed;
}

QByteArray CSearchReply::Body(const QByteArray& response)
{
    const Header header = ReadHeader(response);
    if (header.end < 0 || !header.valid)
        return {};
    return header.length < 0 ? response.mid(header.end) : response.mid(header.end, int(header.length));
}

CSearchReply::Fields CSearchReply::Split(const QByteArray& body)
{
    Fields fields;
    for (const QByteArray& part : body.split('&')) {
        if (part.isEmpty() || part == "=")
            continue;
        const int equals = part.indexOf('=');
        if (equals < 0)
            fields.append({part, QByteArray()});
        else
            fields.append({part.left(equals), part.mid(equals + 1)});
    }
    return fields;
}

bool CSearchReply::ReadCalendar(const QByteArray& body, CORVIX_PARAM_CALENDAR& calendar)
{
    if (body.isEmpty())
        return false;
    for (const auto& field : Split(body)) {
        const QByteArray& key = field.first;
        if (key == "year")
            calendar.year = static_cast<uint16_t>(field.second.toInt());
        else if (key == "month")
            calendar.month = static_cast<uint8_t>(field.second.toInt());
        else if (key == "day")
            calendar.day = static_cast<uint8_t>(field.second.toInt());
        else if (key == "hour")
            calendar.hour = static_cast<uint8_t>(field.second.toInt());
        else if (key == "minute")
            calendar.minute = static_cast<uint8_t>(field.second.toInt());
        else if (key == "day_list")
            SetFlags(calendar.dayFlags, CORVIX_PARAM_CALENDAR::kDays, field.second);
        else if (key == "hour_list")
            SetFlags(calendar.hourFlags, CORVIX_PARAM_CALENDAR::kHours, field.second);
        else if (key == "minute_list")
            SetFlags(calendar.minuteFlags, CORVIX_PARAM_CALENDAR::kMinutes, field.second);
    }
    return true;
}

void CSearchReply::ReadFirstLast(const QByteArray& body, CORVIX_PARAM_FL& record)
{
    for (const auto& field : Split(body)) {
        const QByteArray& key = field.first;
        const int value = field.second.toInt();
        if (key == "year")
            record.year = value;
        else if (key == "month")
            record.month = value;
        else if (key == "day")
            record.day = value;
        else if (key == "hour")
            record.hour = value;
        else if (key == "minute")
            record.minute = value;
        else if (key == "time_index")
            record.timeIndex = value;
    }
}

bool CSearchReply::ReadClipSize(const QByteArray& body, unsigned long long& size)
{
    size = 0;
    for (const auto& field : Split(body)) {
        if (field.first != "clipcopy_size")
            continue;
        bool ok = false;
        const unsigned long long value = field.second.toULongLong(&ok);
        if (!ok)
            return false;
        size = value;
        return true;
    }
    return false;
}

QList<_EVENT_RECORD_DATA> CSearchReply::ReadEvents(const QByteArray& body, const QList<int>& codes,
                                                   const QDateTime& from, const QDateTime& to)
{
    QList<_EVENT_RECORD_DATA> events;
    for (const auto& field : Split(body)) {
        if (field.first != "event_list")
            continue;
        for (const QByteArray& entry : field.second.split(',')) {
            const QList<QByteArray> parts = entry.split('|');
            if (parts.size() < 4)
                continue;
            _EVENT_RECORD_DATA event;
            bool ok = false;
            event.type = parts[0].toInt(&ok);
            event.value = parts[3].toInt();
            event.time = QDateTime(QDate::fromString(QString::fromLatin1(parts[1]), "yyyy-MM-dd"),
                                   QTime::fromString(QString::fromLatin1(parts[2]), "hh:mm:ss"), Qt::UTC);
            if (ok && event.time.isValid() && codes.contains(event.type) && event.time >= from
                && event.time <= to)
                events.append(event);
        }
    }
    return events;
}

bool CSearchReply::ReadThumbnail(const QByteArray& body, Thumbnail& thumbnail)
{
    static const QByteArray kStream = "stream=";
    int start = body.startsWith(kStream) ? 0 : body.indexOf("&" + kStream);
    if (start < 0)
        return false;
    if (start > 0)
        ++start;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    long long length = -1;
    for (const auto& field : Split(body.left(start))) {
        const QByteArray& key = field.first;
        if (key == "year")
            year = field.second.toInt();
        else if (key == "month")
            month = field.second.toInt();
        else if (key == "day")
            day = field.second.toInt();
        else if (key == "hour")
            hour = field.second.toInt();
        else if (key == "minute")
            minute = field.second.toInt();
        else if (key == "stream_len")
            length = field.second.toLongLong();
    }
    const int data = start + kStream.size();
    if (length <= 0 || length > body.size() - data)
        return false;
    thumbnail.time = MinuteOf(year, month, day, hour, minute);
    thumbnail.data = body.mid(data, int(length));
    return true;
}
