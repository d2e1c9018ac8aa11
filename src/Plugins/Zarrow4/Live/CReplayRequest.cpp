/*
 * Builds the complete text of ONVIF replay requests and keeps no state between calls. ForPlay
 * turns direction, speed and mode into header values, and Clock and Path format a moment in UTC.
 * The request functions join these with the caller's Head and end with the empty line that closes
 * an RTSP header.
 */
#include "CReplayRequest.h"

#include <QDateTime>

namespace {

// Slot 0 is the slow scale used for time jumps; slots 1 to 4 are indexed by the play speed.
const char* const kForwardScale[] = {"0.1", "1.0", "2.0", "3.0", "4.0"};
const char* const kBackwardScale[] = {"-0.1", "-1.0", "-2.0", "-3.0", "-4.0"};

QDateTime Utc(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC);
}

} // namespace

CReplayRequest::PlayParameters CReplayRequest::ForPlay(int direction, int speed, bool jump, bool preview,
                                                       bool exportRange)
{
    // Speeds outside the table are clamped: 0 becomes 1 and 9 becomes 4. Backward play at speed 9
    // thus gives Frames "intra" and Scale "-4.0".
    const int step = qBound(1, speed, 4);
    PlayParameters play;
    // A jump takes precedence here: it gives "yes" even when preview or exportRange is set.
    play.rateControl = !jump && (preview || exportRange) ? "no" : "yes";
    if (preview || (jump && direction == -1))
        play.frames = "intra";
    else if (jump && direction == 1)
        play.frames = "all";
    else
        play.frames = direction == 1 && step == 1 ? "all" : "intra";
    // Any direction other than 1 takes the backward table, not just -1.
    const char* const* table = direction == 1 ? kForwardScale : kBackwardScale;
    // A jump ignores the speed and gives "0.1" or "-0.1"; a preview overrides both with "0".
    play.scale = preview ? "0" : table[jump ? 0 : step];
    play.refresh = preview ? 1 : 0;
    return play;
}

QByteArray CReplayRequest::Clock(qint64 msecsSinceEpoch)
{
    // The quoted parts are literal, so milliseconds are cut off, not rounded: 1500 gives
    // "19700101T000001.000Z".
    return Utc(msecsSinceEpoch).toString(QStringLiteral("yyyyMMdd'T'hhmmss'.000Z'")).toLatin1();
}

QByteArray CReplayRequest::Path(qint64 msecsSinceEpoch)
{
    return "1/" + Utc(msecsSinceEpoch).toString(QStringLiteral("yyyyMMdd/hhmmss")).toLatin1() + "/1/to/recording";
}

QByteArray CReplayRequest::RequestLine(const char* method, const Head& head)
{
    // The slash is added here, so a URL that already ends in one would get two. Digest
    // authorisation covers method and URI, so the head's authorisation line must be made for this
    // same address.
    return QByteArray(method) + ' ' + head.url + '/' + head.path + " RTSP/1.0\r\nCSeq: "
        + QByteArray::number(head.cseq) + "\r\n";
}

// Session, user agent, authorisation and the lines every replay request shares.
QByteArray CReplayRequest::SharedLines(const Head& head, const char* userAgentName)
{
    // The header name is a parameter because its spelling differs: OPTIONS and Preview write
    // "User-Agent", ranged PLAY and PAUSE "User-agent".
    return head.session + userAgentName + ": " + head.userAgent + "\r\n" + head.authorization
        + "Connection: Keep-Alive\r\nContent-Length: 0\r\nRequire: onvif-replay\r\n";
}

QByteArray CReplayRequest::Options(const Head& head)
{
    return RequestLine("OPTIONS", head) + SharedLines(head, "User-Agent") + "\r\n";
}

QByteArray CReplayRequest::Describe(const Head& head)
{
    // DESCRIBE leaves out the shared lines, so it carries neither the session nor the Require
    // header.
    return RequestLine("DESCRIBE", head) + "Accept: application/sdp\r\n" + head.authorization
        + "User-agent: " + head.userAgent + "\r\n\r\n";
}

QByteArray CReplayRequest::Play(const Head& head, const PlayParameters& play, const QByteArray& start)
{
    // The trailing dash leaves the range open, so play has no end time; Export puts the end after
    // it.
    return RangedPlay(head, play, start + '-');
}

QByteArray CReplayRequest::Preview(const Head& head, const PlayParameters& play, const QByteArray& start)
{
    return RequestLine("PLAY", head) + SharedLines(head, "User-Agent") + "Range: clock=" + start
        + "-\r\nRate-Control: " + play.rateControl + "\r\nFrames: " + play.frames + "\r\nScale: " + play.scale
        + "\r\nRefresh: " + QByteArray::number(play.refresh) + "\r\n\r\n";
}

QByteArray CReplayRequest::Export(const Head& head, const PlayParameters& play, const QByteArray& start,
                                  const QByteArray& end)
{
    return RangedPlay(head, play, start + '-' + end);
}

QByteArray CReplayRequest::RangedPlay(const Head& head, const PlayParameters& play, const QByteArray& range)
{
    return RequestLine("PLAY", head) + SharedLines(head, "User-agent") + "Range: clock=" + range
        + "\r\nRate-Control: " + play.rateControl + "\r\nRefresh: " + QByteArray::number(play.refresh)
        + "\r\nFrames: " + play.frames + "\r\nScale: " + play.scale + "\r\n\r\n";
}

QByteArray CReplayRequest::Pause(const Head& head, const QByteArray& start)
{
    return RequestLine("PAUSE", head) + SharedLines(head, "User-agent") + "Range: clock=" + start
        + "-\r\nRate-Control: no\r\n\r\n";
}
