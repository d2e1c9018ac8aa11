#pragma once

#include "DeviceInfo.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class Brevmont;
class CYVOManager;
class CYVORecManage;
class CYVORecordStream;
class QGlobalConfig;

// What the main window does for emergency recording: starting one for a camera, and
// answering the reports of the record streams.
class CERecordRig : public QObject
{
    Q_OBJECT

public:
    struct Report {
        int code;
        QString key;
        QString text;
    };

    explicit CERecordRig(Brevmont& window);

    // Starts recording the camera on a recording session of its device (the one already
    // recording another channel of it, else a new one connected with the values given)
    // and registers it; the session, null when the registry did not take it, and the
    // record stream when asked.
    static QSharedPointer<CYVORecManage> Start(CYVOManager& registry, QGlobalConfig* config,
                                               const TySpDeviceInfo& camera, const QString& address, int port,
                                               int webPort, const QString& user, const QString& password,
                                               QSharedPointer<CYVORecordStream>* stream = nullptr);
    // Waits until no frame job is queued or running on the record pool.
    static bool WaitUntilWritten(int timeoutMs = 20000);

    QList<Report> Reports() const;
    void ClearReports();

private slots:
    // Every report removes the recording from the registry.
    void slotERecordError(int code, QString key, QString text);

private:
    mutable QMutex m_mutex;
    QList<Report> m_reports;
};
