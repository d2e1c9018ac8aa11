#pragma once

#include <QThread>

#include <atomic>

class CCommonThreadPool;

// One worker of a CCommonThreadPool: runs the jobs of its key until stopped.
class CCommonWorkerThread : public QThread
{
public:
    void Initialize(int key, CCommonThreadPool* pool);
    void RequestStop();

protected:
    void run() override;

private:
    int m_key = 0;
    CCommonThreadPool* m_pool = nullptr;
    std::atomic<bool> m_stopRequest{true};
};
