#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <functional>

// Runs a blocking call (a device request, a file copy) on a thread of its own while the calling
// thread keeps handling its events in a local loop, so its windows repaint and the wait
// dialog's animation turns; returns when the call has ended. The caller's events run in the
// meantime: it must tolerate that re-entrance, as a modal wait dialog lets it.
class COffThreadCall
{
public:
    static void Run(const std::function<void()>& call);

    // Same; a signal of sender meanwhile asks the call's thread to stop
    // (QThread::requestInterruption), which ends the device requests it waits for at once.
    template <typename Sender, typename Signal>
    static void Run(const std::function<void()>& call, const Sender* sender, Signal signal)
    {
        RunStoppable(call, [sender, signal](QThread* thread) {
            if (sender)
                QObject::connect(sender, signal, thread, [thread] { thread->requestInterruption(); });
        });
    }

    template <typename Result>
    static Result Value(const std::function<Result()>& call)
    {
        Result result{};
        Run([&result, &call] { result = call(); });
        return result;
    }

private:
    // stopOn wires what stops the call's thread before it starts.
    static void RunStoppable(const std::function<void()>& call, const std::function<void(QThread*)>& stopOn);
};
