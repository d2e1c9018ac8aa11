#pragma once

#include <QByteArray>
#include <QtGlobal>

// The wake-ups (voluntary context switches) of one thread of this process: a thread that
// waits for work wakes when work comes, a thread that polls wakes all the time.
class CThreadWakeups
{
public:
    // The kernel's id of the calling thread.
    static qint64 CurrentThreadId();
    // The first thread whose name starts with prefix; -1 when none.
    static qint64 FindThread(const QByteArray& prefix);
    // The thread's wake-ups so far; -1 when it is gone.
    static qint64 Count(qint64 threadId);
    // The thread's wake-ups while the calling thread runs its events for ms.
    static qint64 During(qint64 threadId, int ms);
};
