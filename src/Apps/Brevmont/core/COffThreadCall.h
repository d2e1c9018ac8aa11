#pragma once

#include <functional>

// Runs a blocking call (a device probe, a file copy) on a thread of its own while the calling
// thread keeps handling its events in a local loop, so its windows repaint and the wait
// dialog's animation turns; returns when the call has ended. The caller's events run in the
// meantime: it must tolerate that re-entrance, as a modal wait dialog lets it.
class COffThreadCall
{
public:
    static void Run(const std::function<void()>& call);

    template <typename Result>
    static Result Value(const std::function<Result()>& call)
    {
        Result result{};
        Run([&result, &call] { result = call(); });
        return result;
    }
};
