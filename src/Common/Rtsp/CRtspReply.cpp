/*
 * Reads typed values out of the header fields of an RTSP reply. Nothing is cached: each getter
 * looks its header up and parses it anew. Text that is missing or malformed becomes a neutral
 * value (-1, 0 or empty) and not an error, so callers must check for that value.
 */
#include "CRtspReply.h"

namespace {

// A decimal number of 1 to 9 digits; -1 otherwise.
int SmallNumber(const QByteArray& text)
{
    // Nine digits stay below the int limit, so the conversion cannot overflow.
    if (text.isEmpty() || text.size() > 9)
        return -1;
    for (char c : text) {
        // Signs are refused too, which leaves -1 free to mean "no number".
        if (c < '0' || c > '9')
            return -1;
    }
    return text.toInt();
}

uint16_t Port(const QByteArray& text)
{
    const int port = SmallNumber(text);
    // Port 0 stands for "none", so a 0 in the text and a number above 65535 end up the same.
    return port > 0 && port <= 0xFFFF ? uint16_t(port) : 0;
}

int Channel(const QByteArray& text)
{
    const int channel = SmallNumber(text);
    // A failed parse is already -1 and passes through this test unchanged.
    return channel <= 255 ? channel : -1;
}

// "a-b" or "a": the two interleaved channels, the second being a + 1 when it is missing.
void ReadChannels(const QByteArray& text, int* first, int* second)
{
    // "2-3" and "2" both give 2 and 3; "255" gives 255 and -1, as no channel follows it.
    const int dash = text.indexOf('-');
    *first = Channel(dash < 0 ? text : text.left(dash));
    *second = dash < 0 ? (*first < 0 || *first == 255 ? -1 : *first + 1) : Channel(text.mid(dash + 1));
}

void ReadPortPair(const QByteArray& text, uint16_t* first, uint16_t* second)
{
    // "5000" gives 5000 and 5001; "65535" leaves the second port at 0 instead of wrapping around.
    const int dash = text.indexOf('-');
    *first = Port(dash < 0 ? text : text.left(dash));
    *second = dash < 0 ? (*first && *first < 0xFFFF ? uint16_t(*first + 1) : 0) : Port(text.mid(dash + 1));
}

QList<QByteArray> SessionParts(const QByteArray& value)
{
    // Splitting yields at least one part even for an empty value, so first() in GetSession has an
    // element to return.
    QList<QByteArray> parts = value.split(';');
    for (QByteArray& part : parts)
        part = part.trimmed();
    return parts;
}

} // namespace

int CRtspReply::GetCSeq() const
{
    return SmallNumber(m_head.GetValue("CSeq"));
}

QByteArray CRtspReply::GetSession() const
{
    return SessionParts(m_head.GetValue("Session")).first();
}

int CRtspReply::GetSessionTimeout() const
{
    const QList<QByteArray> parts = SessionParts(m_head.GetValue("Session"));
    // Part 0 is the session id, so the search starts behind it: "12ab;timeout=60" gives 60. An
    // unreadable number gives 0, as if no time-out were named.
    for (int i = 1; i < parts.size(); ++i) {
        if (parts[i].toLower().startsWith("timeout="))
            return qMax(0, SmallNumber(parts[i].mid(8).trimmed()));
    }
    return 0;
}

QByteArray CRtspReply::GetContentBase() const
{
    return m_head.GetValue("Content-Base");
}

CRtspReply::Transport CRtspReply::GetTransport() const
{
    Transport transport;
    // Parameters may come in any order, and unknown ones are passed over.
    for (const QByteArray& parameter : m_head.GetValue("Transport").split(';')) {
        const QByteArray item = parameter.trimmed();
        const int equals = item.indexOf('=');
        const QByteArray name = item.left(equals).trimmed().toLower();
        const QByteArray value = equals < 0 ? QByteArray() : item.mid(equals + 1).trimmed();
        if (name == "interleaved") {
            ReadChannels(value, &transport.rtpChannel, &transport.rtcpChannel);
        } else if (name == "server_port") {
            ReadPortPair(value, &transport.serverRtpPort, &transport.serverRtcpPort);
        } else if (name == "client_port") {
            ReadPortPair(value, &transport.clientRtpPort, &transport.clientRtcpPort);
        } else if (name == "ssrc" && !value.isEmpty() && value.size() <= 8) {
            // Eight hex digits are the full 32 bits. The separate flag is needed because 0 is
            // itself a possible value.
            bool ok = false;
            transport.ssrc = value.toUInt(&ok, 16);
            transport.hasSsrc = ok;
        }
    }
    return transport;
}

QList<CRtspReply::RtpInfo> CRtspReply::GetRtpInfo() const
{
    QList<RtpInfo> entries;
    // Commas separate the streams and semicolons the parameters: "url=a;seq=5,url=b" gives a with
    // sequence number 5 and b without one. A missing header gives one empty entry, which is
    // skipped, and so an empty list.
    for (const QByteArray& entry : m_head.GetValue("RTP-Info").split(',')) {
        const QList<QByteArray> parameters = entry.trimmed().split(';');
        if (!parameters.first().startsWith("url="))
            continue;
        RtpInfo info;
        info.url = parameters.first().mid(4).trimmed();
        for (int i = 1; i < parameters.size(); ++i) {
            const QByteArray parameter = parameters[i].trimmed();
            const int seq = parameter.startsWith("seq=") ? SmallNumber(parameter.mid(4).trimmed()) : -1;
            // Sequence numbers have 16 bits; anything larger is treated as absent, while 0 is
            // valid and is marked by hasSeq.
            if (seq >= 0 && seq <= 0xFFFF) {
                info.hasSeq = true;
                info.seq = uint16_t(seq);
            }
        }
        entries.append(info);
    }
    return entries;
}
