#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <cstddef>

// The head of one HTTP or RTSP reply at the start of the bytes received so far: the status
// line, the header fields and the length of the body announced by Content-Length. Bounded:
// a head (with its empty line) over 64 KiB or a body over 1 MiB is refused, and so is a head
// holding a NUL byte or a Content-Length that is not a decimal number.
class CReplyHead
{
public:
    static constexpr int kMaxHeadBytes = 64 * 1024;
    static constexpr int kMaxBodyBytes = 1024 * 1024;

    enum State { Incomplete, Complete, Refused };

    // Judges the reply at the start of data; the fields below describe the last call.
    State Read(const char* data, std::size_t size);

    State GetState() const { return m_state; }
    // The three-digit code of a "HTTP/x.y" or "RTSP/x.y" status line; 0 for any other first line.
    int GetStatus() const { return m_status; }
    // Bytes up to and including the empty line that ends the head.
    int GetHeadLength() const { return m_headLength; }
    int GetContentLength() const { return m_contentLength; }
    int GetReplyLength() const { return m_headLength + m_contentLength; }
    // The value of the first field of that name (compared ignoring case), blanks around it removed.
    QByteArray GetValue(const QByteArray& name) const;
    QList<QByteArray> GetValues(const QByteArray& name) const;

private:
    State ReadFields(const char* head);
    static int StatusOf(const QByteArray& line);

    State m_state = Incomplete;
    int m_status = 0;
    int m_headLength = 0;
    int m_contentLength = 0;
    QList<QPair<QByteArray, QByteArray>> m_fields;
};
