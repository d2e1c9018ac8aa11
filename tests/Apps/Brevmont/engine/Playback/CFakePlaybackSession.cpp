/*
 * Stands in for a device session: playback calls are turned into lines of text, kept in order
 * until Take fetches them, and answered with success or a preset value. Record does this for all
 * of them and then runs the duringCall hook.
 */
#include "CFakePlaybackSession.h"

#include <QMutexLocker>

CFakePlaybackSession::CFakePlaybackSession(JV_DEVICE_TYPE type)
    : CYVOManage(1, type, QStringLiteral("{fake}"), 0, nullptr, false)
{
}

void CFakePlaybackSession::Record(const QString& call)
{
    {
        // The lock ends with this block, before the hook runs. QMutex is not recursive, so a hook
        // that called Take under it would deadlock.
        QMutexLocker locker(&m_mutex);
        m_calls << call;
    }
    if (duringCall)
        duringCall();
}

QStringList CFakePlaybackSession::Take()
{
    QMutexLocker locker(&m_mutex);
    QStringList calls;
    calls.swap(m_calls);
    return calls;
}

CYVOPlayback* CFakePlaybackSession::ConnectPlaybackStream(CPBManage*, YVOSearchMessageCallback*, QDateTime time,
                                                          PLAYBACK_DIRECTION direction, unsigned streamFlags, int extra)
{
    Record(QString("Connect %1 %2 %3 %4").arg(time.toString(Qt::ISODate)).arg(int(direction)).arg(streamFlags).arg(extra));
    // Set after Record, so the hook still sees the state from before the connect.
    initialised = initialiseOnConnect;
    return answer;
}

void CFakePlaybackSession::DisconnectPlaybackStream()
{
    Record("Disconnect");
    initialised = false;
}

bool CFakePlaybackSession::TimeJump(int y, int mo, int d, int h, int mi, int s, int overlap)
{
    // Numbers are not padded: 14:07:09 on 5 March 2024 reads "2024-3-5 14:7:9".
    Record(QString("TimeJump %1-%2-%3 %4:%5:%6 %7").arg(y).arg(mo).arg(d).arg(h).arg(mi).arg(s).arg(overlap));
    return true;
}

bool CFakePlaybackSession::Pause(bool flag)
{
    Record(QString("Pause %1").arg(flag));
    return true;
}

bool CFakePlaybackSession::Resume()
{
    Record("Resume");
    return true;
}

bool CFakePlaybackSession::ForwardPlay(int level)
{
    Record(QString("Forward %1").arg(level));
    return true;
}

bool CFakePlaybackSession::BackwardPlay(int level)
{
    Record(QString("Backward %1").arg(level));
    return true;
}

bool CFakePlaybackSession::SetPlaybackSpeed(int level, bool forward)
{
    Record(QString("Speed %1 %2").arg(level).arg(forward));
    return true;
}

bool CFakePlaybackSession::StepForward()
{
    Record("StepForward");
    return true;
}

bool CFakePlaybackSession::StepBackward()
{
    Record("StepBackward");
    return true;
}
