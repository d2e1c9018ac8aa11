#pragma once

// Receives the ticks of a loading worker.
class QLoaderCallback
{
public:
    // Called once per tick on the worker's thread.
    virtual void onDrawIcon() = 0;

protected:
    ~QLoaderCallback() = default;
};
