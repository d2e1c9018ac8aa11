#pragma once

#include <QObject>

#include <atomic>
#include <memory>

class CLiveManager;
class QTimer;

// Asks the camera for its device status over ONVIF once per period on the thread
// "zarrow4_Checker", reports reachability changes (message 1 reachable, 2 not reachable with
// the reason as its value, each once per change), has dropped RTSP connections reopened and
// keeps the status texts. A camera whose stream delivered data within the period is reachable
// whatever the status query answers; otherwise two failed checks in a row make it not
// reachable. A camera whose RTSP server refuses the credentials is not reachable at once.
// When ONVIF does not answer, the main stream's RTSP server tells the state.
class CDeviceChecker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 5000;
    static constexpr int kFailedChecksForLoss = 2;
    static constexpr int kProbeTimeoutMs = 1500;

    CDeviceChecker(CLiveManager* manager, int periodMs = kPeriodMs, QObject* parent = nullptr);
    ~CDeviceChecker() override;

    // Engine's thread: one check at once, then one per period.
    void Start();
    // Engine's thread: ends the checks; reports message 2 with value 0.
    void Stop();
    // Any thread: one check now besides the periodic ones.
    void CheckSoon() { emit DoCheckDevice(); }
    bool IsRunning() const { return m_started || m_checking; }
    bool IsServiceOk() const { return m_reachable; }

signals:
    void StartTimer();
    void StopTimer();
    void DoCheckDevice();

public slots:
    void OnInitSlot();
    // The checker thread ends: the timer goes with it.
    void OnDestroySlot();

private slots:
    void OnTimer();
    void OnStart();
    void OnStop();

private:
    void CheckDevice();
    void SetReachable(bool reachable, int reason = 0);
    // A check that the device did not answer: not reachable at the second in a row.
    void CheckFailed();
    // ONVIF did not answer: the RTSP server of the main stream, when there is one, answers
    // instead. False when it cannot tell.
    bool CheckStream();

    CLiveManager* m_manager;
    int m_periodMs;
    std::unique_ptr<QTimer> m_timer;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_checking{false};
    std::atomic<bool> m_reachable{false};
    bool m_reported = false; // a reachability message went out since the start
    int m_reason = 0;        // the reason of the last message
    int m_failedChecks = 0;  // checker thread: failed checks in a row
};
