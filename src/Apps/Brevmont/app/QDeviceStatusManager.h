#pragma once

#include <QMutex>
#include <QObject>

// Polls the status of the connected devices while somebody is logged in.
class QDeviceStatusManager : public QObject
{
    Q_OBJECT

public:
    static QDeviceStatusManager* GetInstance();

    bool IsPaused() const;

public slots:
    // Logging in resumes the polling; logging out pauses it.
    void slotChangeLogginStatus(bool bLogin);

private:
    QDeviceStatusManager() = default;

    mutable QMutex m_mtPause;
    bool m_bPause = true;
};
