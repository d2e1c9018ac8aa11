#pragma once

#include "CThreadPool.h"

#include <QObject>
#include <QString>

// The program's main window.
class Brevmont : public QObject
{
    Q_OBJECT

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

signals:
    // An emergency recording ended or failed: the code, the camera's GUID and a text.
    void signalERecordError(int code, QString key, QString text);

private:
    CThreadPool m_threadPool;
};
