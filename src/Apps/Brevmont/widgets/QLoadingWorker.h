#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class QLoaderCallback;

// Ticks its callback at once and then every 150 ms until it is stopped.
class QLoadingWorker : public QThread
{
public:
    static constexpr int kTickMsec = 150;

    QLoadingWorker(QObject* parent, QLoaderCallback* callback);

    // A stop also ends the current pause.
    void SetStop(bool stop);

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
    QLoaderCallback* m_pCallback;
    QMutex m_mutex;
    QWaitCondition m_wake;
};
