#pragma once

#include "CRtspReply.h"

#include <QByteArray>

#include <functional>

// Reads what an RTSP server sends: one response at a time during the handshake (head and
// a body of its Content-Length, bounded by the reply-head reader), and while streaming
// interleaved frames mixed with responses. Bytes that are neither are skipped up to the
// next '$' or "RTSP".
class CRtspReader
{
public:
    static constexpr int kMaxHeaderBytes = CReplyHead::kMaxHeadBytes;
    static constexpr int kMaxBodyBytes = CReplyHead::kMaxBodyBytes;

    enum Outcome { Complete, Incomplete, Malformed };

    struct Response
    {
        CRtspReply reply;
        // The head as received, up to and including its empty line.
        QByteArray head;
        QByteArray body;
    };

    // Receives an interleaved frame: its channel and its payload.
    using FrameFunction = std::function<void(int channel, const char* data, int length)>;
    // Learns of a whole response read while streaming.
    using ResponseFunction = std::function<void(const CRtspReply& reply)>;

    void Append(const QByteArray& bytes) { m_bytes.append(bytes); }
    void Clear() { m_bytes.clear(); }
    int Size() const { return m_bytes.size(); }

    // The response at the front; bytes before its status line (interleaved data sent ahead
    // of the answer) are dropped. Malformed: a head or body beyond the bounds, a NUL in
    // the head or a Content-Length that is no number.
    Outcome TakeResponse(Response* response);
    // Hands out every complete frame and response; stops early when stop answers true.
    void TakeStreamData(const FrameFunction& frame, const ResponseFunction& response,
                        const std::function<bool()>& stop);

private:
    int SkipGarbage(int at);

    QByteArray m_bytes;
    unsigned long long m_skippedBytes = 0;
};
