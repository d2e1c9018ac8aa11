#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

// Reads what an RTSP server sends: one response at a time during the handshake (status
// line, header lines and a body of its Content-Length, each bounded), and while streaming
// interleaved frames mixed with responses. Bytes that are neither are skipped up to the
// next '$' or "RTSP".
class CRtspReader
{
public:
    static constexpr int kMaxHeaderBytes = 64 * 1024;
    static constexpr int kMaxBodyBytes = 1024 * 1024;

    enum Outcome { Complete, Incomplete, Malformed };

    struct Response
    {
        int status = 0;
        QList<QByteArray> headerLines; // as received, without the status line
        QByteArray body;
    };

    // Receives an interleaved frame: its channel and its payload.
    using FrameFunction = std::function<void(int channel, const char* data, int length)>;
    // Learns the CSeq of a response read while streaming (-1 when it has none).
    using ResponseFunction = std::function<void(int cseq)>;

    void Append(const QByteArray& bytes) { m_bytes.append(bytes); }
    void Clear() { m_bytes.clear(); }
    int Size() const { return m_bytes.size(); }

    // The response at the front; bytes before its status line (interleaved data sent ahead
    // of the answer) are dropped. Malformed: too long a header or body.
    Outcome TakeResponse(Response* response);
    // Hands out every complete frame and response; stops early when stop answers true.
    void TakeStreamData(const FrameFunction& frame, const ResponseFunction& response,
                        const std::function<bool()>& stop);

private:
    // The Content-Length of a header block, -1 when it is negative or beyond the bound.
    static qint64 BodyLength(const QList<QByteArray>& lines);
    int SkipResponse(int at, int* cseq) const;
    int SkipGarbage(int at);

    QByteArray m_bytes;
    unsigned long long m_skippedBytes = 0;
};
