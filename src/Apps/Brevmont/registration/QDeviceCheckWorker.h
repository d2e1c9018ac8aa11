#pragma once

#include <QRunnable>
#include <QtGlobal>

#include <atomic>

class QEasyInstall;
struct _DEVICE_INFO_T;

// One probing worker of a search: takes found records from the engine's queue, tries the
// engine's login on each and reports the outcome, until the search is over or it is stopped.
// The pool deletes it when run returns.
class QDeviceCheckWorker : public QRunnable
{
public:
    QDeviceCheckWorker(QEasyInstall* engine, quint64 run);
    ~QDeviceCheckWorker() override;

    void run() override;
    void stop() { m_bStop.store(true); }

private:
    // Tries the login on the zero-configuration address first, then on the IP address.
    void Probe(const _DEVICE_INFO_T& found);
    bool Stopped() const { return m_bStop.load(); }

    std::atomic<bool> m_bStop{false};
    QEasyInstall* m_pEngine;
    quint64 m_run;
};
