#pragma once

class CMMTimer;

// What a playback clock calls on every tick while it runs.
class CMMTimerListener
{
public:
    virtual void Update(CMMTimer& timer) = 0;
    virtual void Update(CMMTimer& timer, int key) = 0;

protected:
    ~CMMTimerListener() = default;
};
