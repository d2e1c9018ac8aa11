#pragma once

#include "CThreadPool.h"

// The program's main window.
class Brevmont
{
public:
    // Workers of the pool that decodes the live streams.
    static constexpr int m_nThreadCount = 16;

    Brevmont();
    ~Brevmont();
    Brevmont(const Brevmont&) = delete;
    Brevmont& operator=(const Brevmont&) = delete;

    // The main window; null before it is built and after it is gone.
    static Brevmont* GetInstance();
    // The live streams' decode pool.
    CThreadPool* GetThreadPool() { return &m_threadPool; }

    // Connects the session of every recorder and camera that the logged-in user may use.
    static void ConnectDeviceAll();

private:
    CThreadPool m_threadPool;
};
