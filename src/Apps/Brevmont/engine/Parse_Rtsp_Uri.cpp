#include "Parse_Rtsp_Uri.h"

#include <QByteArray>

namespace {

bool IsHex(QChar c)
{
    return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
}

bool IsHostCharacter(QChar c)
{
    return (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == QLatin1Char('.') || c == QLatin1Char('-')
           || c == QLatin1Char('_');
}

// "host" or "[v6 address]", then an optional ":port" of 1 to 65535.
bool SplitHostPort(const QString& text, int& port)
{
    int end = 0;
    if (text.startsWith(QLatin1Char('['))) {
        end = text.indexOf(QLatin1Char(']'));
        if (end < 2)
            return false;
        for (int i = 1; i < end; ++i) {
            const QChar c = text.at(i);
            if (!IsHex(c) && c != QLatin1Char(':') && c != QLatin1Char('.'))
                return false;
        }
        ++end;
    } else {
        while (end < text.size() && IsHostCharacter(text.at(end)))
            ++end;
        if (end == 0)
            return false;
    }
    if (end == text.size())
        return true;
    if (text.at(end) != QLatin1Char(':'))
        return false;
    const QStringRef number = text.midRef(end + 1);
    bool ok = false;
    const uint value = number.toUInt(&ok);
    if (!ok || number.isEmpty() || !number.at(0).isDigit() || value == 0 || value > 65535)
        return false;
    port = int(value);
    return true;
}

// A path goes into request lines: control characters, blanks and other bytes outside
// printable ASCII are written as percent escapes.
QString RequestPath(const QString& path)
{
    QByteArray out;
    for (const char byte : path.toUtf8()) {
        const auto value = static_cast<unsigned char>(byte);
        if (value > 0x20 && value < 0x7f)
            out += byte;
        else
            out += '%' + QByteArray::number(value, 16).rightJustified(2, '0').toUpper();
    }
    return QString::fromLatin1(out);
}

// Decodes "%XX" escapes; a '%' not followed by two hex digits stays as it is.
QString DecodeEscapes(const QString& text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    QByteArray bytes;
    const QByteArray raw = text.toUtf8();
    for (int i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == '%' && i + 2 < raw.size() && IsHex(QLatin1Char(raw.at(i + 1)))
            && IsHex(QLatin1Char(raw.at(i + 2)))) {
            bytes += char(raw.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            bytes += raw.at(i);
        }
    }
    return QString::fromUtf8(bytes);
}

// The end of the host that follows position from: the next '/' or '?', or the end.
int HostEnd(const QString& rest, int from)
{
    for (int i = from; i < rest.size(); ++i) {
        if (rest.at(i) == QLatin1Char('/') || rest.at(i) == QLatin1Char('?'))
            return i;
    }
    return int(rest.size());
}

// Reads host, port and path behind position at (-1: no credentials).
bool ReadFrom(const QString& rest, int at, _RTSP_URI_PARTS& parts)
{
    const int end = HostEnd(rest, at + 1);
    if (!SplitHostPort(rest.mid(at + 1, end - at - 1), parts.port))
        return false;
    if (at >= 0) {
        const QString credentials = rest.left(at);
        const int colon = credentials.indexOf(QLatin1Char(':'));
        parts.user = DecodeEscapes(credentials.left(colon));
        parts.password = colon < 0 ? QString() : DecodeEscapes(credentials.mid(colon + 1));
    }
    parts.path = RequestPath(rest.mid(end));
    if (!parts.path.startsWith(QLatin1Char('/')))
        parts.path.prepend(QLatin1Char('/'));
    parts.valid = true;
    return true;
}

} // namespace

_RTSP_URI_PARTS SplitRtspUri(const QString& uri)
{
    _RTSP_URI_PARTS parts;
    const int scheme = uri.indexOf(QLatin1String("://"));
    if (scheme <= 0)
        return parts;
    const QString rest = uri.mid(scheme + 3);
    // The credentials run to the last '@' that a readable host follows: a password may hold
    // '@', '/' and '?', a user name holds no '/' or '?' (which a path with an '@' has).
    for (int at = int(rest.lastIndexOf(QLatin1Char('@'))); at >= 0;
         at = at > 0 ? int(rest.lastIndexOf(QLatin1Char('@'), at - 1)) : -1) {
        const QString user = rest.left(at).section(QLatin1Char(':'), 0, 0);
        if (user.contains(QLatin1Char('/')) || user.contains(QLatin1Char('?')))
            continue;
        parts = _RTSP_URI_PARTS();
        if (ReadFrom(rest, at, parts))
            return parts;
    }
    parts = _RTSP_URI_PARTS();
    if (ReadFrom(rest, -1, parts))
        return parts;
    return _RTSP_URI_PARTS();
}

QString Parse_Rtsp_Uri(const QString& uri)
{
    return SplitRtspUri(uri).path;
}
