#pragma once

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <atomic>

class QThread;

// Runs the queued clip exports one after another on its own thread "ExportExecuter".
class CExportExecuter : public QObject
{
    Q_OBJECT

public:
    CExportExecuter();
    ~CExportExecuter() override;

    // Starts the export thread unless it runs.
    void Start();
    // Ends the export loop and its thread; blocks until both have ended.
    void Stop();
    bool IsRunning() const;

private slots:
    void slotExportLoop();

private:
    void Shutdown();

    QThread* m_pThread = nullptr;
    std::atomic<bool> m_bStop{false};
    QMutex m_mtLoop;
    QWaitCondition m_cvLoop;
    bool m_bLoopRunning = false;
};
