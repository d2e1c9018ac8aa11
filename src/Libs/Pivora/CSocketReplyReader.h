#pragma once

#include <functional>

class CBuffer;
class QTcpSocket;

// Reads one reply from a socket into a buffer until a judge takes it, the peer closes, no byte
// comes within one wait, or the overall deadline passes (also while bytes keep trickling in).
class CSocketReplyReader
{
public:
    // Answers 1 while the bytes so far are not yet a whole reply, anything else to end reading.
    using Judge = std::function<int(char* reply, unsigned long length)>;

    CSocketReplyReader(int waitMs, int deadlineMs);

    // Empties the buffer first; the judge's final answer, or -1 when reading stopped without one.
    int Read(QTcpSocket& socket, CBuffer& buffer, const Judge& judge) const;

private:
    int m_waitMs;
    int m_deadlineMs;
};
