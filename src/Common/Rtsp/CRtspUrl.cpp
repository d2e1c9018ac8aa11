/*
 * Splits an address into host, port, path and query, and joins these parts again as an RTSP URL or
 * a tunnel path. Parse works from left to right and cuts off each part before it looks for the
 * next.
 */
#include "CRtspUrl.h"

#include <QUrl>

bool CRtspUrl::Parse(const QByteArray& text, _http_url& url)
{
    url = _http_url();
    QByteArray rest = text.trimmed();
    // The brackets go first, or an IPv6 colon would be taken for the port's: "[::1]:554/a" leaves
    // ":554/a".
    if (rest.startsWith('[')) {
        const int close = rest.indexOf(']');
        if (close < 0)
            return false;
        url.host = QString::fromUtf8(rest.mid(1, close - 1));
        url.bracketed = true;
        rest = rest.mid(close + 1);
    }
    const int slash = rest.indexOf('/');
    const int question = rest.indexOf('?');
    int hostEnd = slash >= 0 ? slash : rest.size();
    // A '?' ahead of the first slash ends the host too: "cam?x=/1" gives host "cam" and query
    // "x=/1".
    if (question >= 0 && question < hostEnd)
        hostEnd = question;
    QByteArray hostPart = rest.left(hostEnd);
    const int colon = hostPart.indexOf(':');
    if (colon >= 0) {
        bool ok = false;
        const uint port = hostPart.mid(colon + 1).toUInt(&ok);
        // A port that is no number or exceeds 65535 counts as none; parsing goes on.
        url.port = ok && port <= 0xFFFF ? quint16(port) : 0;
        hostPart.truncate(colon);
    }
    if (!url.bracketed)
        url.host = QString::fromUtf8(hostPart);
    rest = rest.mid(hostEnd);

    const int queryAt = rest.indexOf('?');
    QByteArray path = queryAt >= 0 ? rest.left(queryAt) : rest;
    if (queryAt >= 0)
        url.query = QString::fromUtf8(rest.mid(queryAt + 1));
    if (!path.isEmpty()) {
        url.path = QUrl(QString::fromUtf8(path), QUrl::TolerantMode).toString();
        // "/live/" becomes "/live", but a lone "/" stays.
        if (url.path.size() > 1 && url.path.endsWith('/'))
            url.path.chop(1);
    }
    return !url.host.isEmpty();
}

QByteArray CRtspUrl::StreamUrl(const _http_url& url, quint16 port)
{
    // Parse stored an IPv6 host without brackets, so they are put back here.
    const QByteArray host = url.host.contains(':') ? '[' + url.host.toUtf8() + ']' : url.host.toUtf8();
    QByteArray text = "rtsp://" + host + ':' + QByteArray::number(port);
    if (!url.path.isEmpty()) {
        text += url.path.toUtf8();
        if (!url.query.isEmpty())
            text += '?' + url.query.toUtf8();
    }
    return text;
}

QByteArray CRtspUrl::TunnelPath(const _http_url& url)
{
    // With no path, the query "x=1" gives "/?x=1".
    QByteArray path = url.path.isEmpty() ? QByteArray("/") : url.path.toUtf8();
    if (!url.query.isEmpty())
        path += '?' + url.query.toUtf8();
    return path;
}
