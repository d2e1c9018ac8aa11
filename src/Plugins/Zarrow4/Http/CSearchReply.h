#pragma once

#include "CORVIX_PARAM_CALENDAR.h"
#include "CORVIX_PARAM_FL.h"
#include "_EVENT_RECORD_DATA.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>

// Reads the HTTP responses of "/playback/search.php": the response framing and
// the "key=value&key=value" bodies.
class CSearchReply
{
public:
    // The largest response taken; a longer one fails.
    static constexpr int kMaxResponse = 476410;

    enum { Complete = 0, Incomplete = 1, Failed = -1 };
    // Incomplete until the header and Content-Length body bytes are there;
    // Complete for status 200; Failed for another status or an unusable length.
    static int Check(const QByteArray& response);
    // The body of a complete response.
    static QByteArray Body(const QByteArray& response);

    using Fields = QList<QPair<QByteArray, QByteArray>>;
    static Fields Split(const QByteArray& body);

    // False for an empty body.
    static bool ReadCalendar(const QByteArray& body, CORVIX_PARAM_CALENDAR& calendar);
    static void ReadFirstLast(const QByteArray& body, CORVIX_PARAM_FL& record);
    // False when the size is missing, -1 or not a number (size becomes 0).
    static bool ReadClipSize(const QByteArray& body, unsigned long long& size);
    // The events of the listed codes whose times lie within from and to (both included).
    static QList<_EVENT_RECORD_DATA> ReadEvents(const QByteArray& body, const QList<int>& codes,
                                                const QDateTime& from, const QDateTime& to);

    struct Thumbnail {
        QDateTime time; // minute precision, UTC
        QByteArray data;
    };
    // False when the picture is missing or "stream_len" does not fit the bytes received.
    static bool ReadThumbnail(const QByteArray& body, Thumbnail& thumbnail);

private:
    struct Header {
        int end = -1;        // offset of the body
        int status = 0;
        long long length = -1; // Content-Length, -1 when absent
        bool valid = true;
    };
    static Header ReadHeader(const QByteArray& response);
};
