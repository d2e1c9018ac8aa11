#pragma once

#include "CThreadPool.h"
#include "DeviceInfo.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

// The program's main window.
class Brevmont : public QObject
{
    Q_OBJECT

public:
    // Workers of the pool that decode the live streams.
    static constexpr int m_nThreadCount = 16;
    // Free bytes the record path needs beyond this to start an emergency recording.
    static constexpr qint64 kMinRecordSpace = 104857600;
    // The stream flags of an emergency record stream.
    static constexpr unsigned long long kRecordStreamFlags = 7;
    // Error codes of the emergency recordings.
    enum ERecordError : int {
        ERECORD_FILE_FAILED = 1,
        ERECORD_NO_SPACE = 2,
        ERECORD_DISCONNECTED = 3,
        ERECORD_MAX_COUNT = 4,
        ERECORD_TIMEOUT = 5,
        ERECORD_STOPPED = 6,
    };
    // The free bytes of a folder.
    using FreeSpaceProbe = std::function<qint64(const QString& path)>;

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

    // Until the first successful login of the process.
    void SetFirstLogin(bool bFirst) { m_bFirstLogin = bFirst; }
    bool IsFirstLogin() const { return m_bFirstLogin; }

    // Starts the emergency recording of a camera that is not recording; true when it records.
    // With showError the refusals for the count and the space are reported to the operator.
    bool AddERecord(TySpDeviceInfo spCamera, bool showError);
    // Replaces the free-space look-up of the record path; null restores the file system's.
    void SetFreeSpaceProbe(FreeSpaceProbe probe);

signals:
    // An emergency recording ended or failed: the code, the camera's GUID and a text.
    void signalERecordError(int nError, QString sDeviceID, QString sMsg);

public slots:
    // Set while the changes of the setup window are merged into the running configuration.
    void SetDoingSetupApply(bool bDoing) { m_bDoingSetupApply = bDoing; }
    bool IsDoingSetupApply() { return m_bDoingSetupApply; }

private:
    CThreadPool m_threadPool;
    std::atomic<bool> m_bDoingSetupApply{false};
    bool m_bFirstLogin = true;
    FreeSpaceProbe m_freeSpace;
};
