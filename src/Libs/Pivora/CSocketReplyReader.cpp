#include "CSocketReplyReader.h"

#include "CBuffer.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

#include <algorithm>

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

} // namespace

CSocketReplyReader::CSocketReplyReader(int waitMs, int deadlineMs) : m_waitMs(waitMs), m_deadlineMs(deadlineMs)
{
}

int CSocketReplyReader::Read(QTcpSocket& socket, CBuffer& buffer, const Judge& judge) const
{
    buffer.Assign(nullptr, 0);
    const QDeadlineTimer deadline(m_deadlineMs);
    for (;;) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return -1;
        if (socket.bytesAvailable() <= 0) {
            socket.waitForReadyRead(int(std::min<qint64>(left, m_waitMs)));
            if (socket.bytesAvailable() <= 0)
                return -1;
        }
        const QByteArray chunk = socket.read(kChunkBytes);
        buffer.Append(chunk.constData(), static_cast<unsigned int>(chunk.size()));
        if (!buffer.GetPtr())
            return -1;
        const int verdict = judge(reinterpret_cast<char*>(buffer.GetPtr()), buffer.GetSize());
        if (verdict != 1)
            return verdict;
    }
}
