#pragma once

#include <QByteArray>
#include <QtGlobal>

// The requests of the ONVIF replay extension of RTSP that the playback and export
// kinds of the RTSP client send: "URL/path" as request URI, "Require: onvif-replay"
// and the wanted time as an absolute clock range.
class CReplayRequest
{
public:
    // What every request carries. The session and authorisation lines are empty or
    // whole header lines with their CR LF.
    struct Head
    {
        QByteArray url;
        QByteArray path;
        unsigned cseq = 0;
        QByteArray session;
        QByteArray authorization;
        QByteArray userAgent;
    };

    struct PlayParameters
    {
        QByteArray rateControl;
        QByteArray frames;
        QByteArray scale;
        int refresh = 0;
    };

    static PlayParameters ForPlay(int direction, int speed, bool jump, bool preview, bool exportRange);
    // "yyyyMMddThhmmss.000Z" of the time, in UTC.
    static QByteArray Clock(qint64 msecsSinceEpoch);
    // The path of the recording at the time: "1/yyyyMMdd/hhmmss/1/to/recording", in UTC.
    static QByteArray Path(qint64 msecsSinceEpoch);

    static QByteArray Options(const Head& head);
    static QByteArray Describe(const Head& head);
    static QByteArray Play(const Head& head, const PlayParameters& play, const QByteArray& start);
    static QByteArray Preview(const Head& head, const PlayParameters& play, const QByteArray& start);
    static QByteArray Export(const Head& head, const PlayParameters& play, const QByteArray& start,
                             const QByteArray& end);
    static QByteArray Pause(const Head& head, const QByteArray& start);

private:
    static QByteArray RequestLine(const char* method, const Head& head);
    static QByteArray SharedLines(const Head& head, const char* userAgentName);
    static QByteArray RangedPlay(const Head& head, const PlayParameters& play, const QByteArray& range);
};
