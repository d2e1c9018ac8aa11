#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace BasisHttp {

// Reads one HTTP/1.x reply from bytes as they arrive: status line, header fields, then a body
// of Content-Length bytes, in chunks, or up to the peer's close. Bounded: a head over 32 KiB
// or with more than 100 fields is bad input, a body over the given size is too large.
class HttpReplyParser {
public:
    static constexpr int kMaxHeadBytes = 32 * 1024;
    static constexpr int kMaxFields = 100;

    enum class State { Reading, Done, TooLarge, Bad };

    explicit HttpReplyParser(int maxBodyBytes);

    // Takes the next bytes of the reply; bytes past its end make the connection unusable.
    State feed(const char* data, int size);
    // The peer closed: a body read up to the close is complete, any other reply is cut short.
    State close();

    State state() const { return m_state; }
    bool headComplete() const { return m_status != 0; }
    int status() const { return m_status; }
    const QByteArray& reason() const { return m_reason; }
    const QList<QPair<QByteArray, QByteArray>>& fields() const { return m_fields; }
    // The values of the fields of that name (any case), joined by commas.
    QByteArray header(const QByteArray& name) const { return join(m_fields, name); }
    static QByteArray join(const QList<QPair<QByteArray, QByteArray>>& fields, const QByteArray& name);
    const QByteArray& body() const { return m_body; }
    // The connection may carry the next request: a persistent reply read to its end, nothing after it.
    bool reusable() const;

private:
    enum class Stage { Head, Length, ChunkSize, ChunkData, ChunkEnd, Trailer, ToClose, Finished };

    bool step();   // false when the bytes at hand do not finish the stage
    bool readHead();
    bool readChunkSize();
    bool readTrailer();
    bool takeLine(QByteArray* line);
    void startBody();
    bool appendBody(int size);
    void fail(State state) { m_state = state; }

    const int m_maxBody;
    State m_state = State::Reading;
    Stage m_stage = Stage::Head;
    int available() const { return m_pending.size() - m_offset; }

    QByteArray m_pending;   // received; consumed up to m_offset
    int m_offset = 0;
    int m_status = 0;
    QByteArray m_reason;
    bool m_persistent = false;
    bool m_trailing = false;   // bytes came after the end of the reply
    QList<QPair<QByteArray, QByteArray>> m_fields;
    QByteArray m_body;
    qint64 m_left = 0;   // of the body or of the current chunk
    int m_trailerBytes = 0;
};

}  // namespace BasisHttp
