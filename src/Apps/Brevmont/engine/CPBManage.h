#pragma once

#include <QDateTime>
#include <QObject>
#include <QRecursiveMutex>
#include <QtGlobal>

class CYVOManage;

// The playback manager of one playback: state word, position and speed step,
// and the session it plays through.
class CPBManage : public QObject
{
    Q_OBJECT

public:
    // State word: 0 stopped, 2 backward, 4 forward; the paused bit on top.
    enum PBState { PB_STOPPED = 0, PB_BACKWARD = 2, PB_FORWARD = 4, PB_PAUSED = 0x10000 };

    CPBManage();
    ~CPBManage() override;

    int GetPBState();
    void SetPBState(int state);
    QDateTime GetCurrentTime();
    void SetCurrentTime(const QDateTime& time);
    int GetSpeedStep();
    void SetSpeedStep(int step);

    // Makes the session the main session and takes its playback messages.
    void SetMainSession(CYVOManage* session);
    CYVOManage* GetMainSession();

    bool Pause(bool useTime);
    bool Resume();
    bool TimeJump(const QDateTime& time);

    // Session messages: 0 search session connected, 1 playback stream disconnected.
    static void OnSessionMessage(unsigned message, quint64 lparam, quint64 context);
    void OnSessionMessageCore(unsigned message);

signals:
    void PBStateChanged(int state);

private:
    QRecursiveMutex m_mutex;
    int m_nState = PB_STOPPED;
    QDateTime m_dtCurrent;
    int m_nSpeedStep = 1;
    CYVOManage* m_pSession = nullptr;
};
