#pragma once

#include "CMessageSender.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QString>

#include <vector>

class CYVOManage;
struct _YVONOTIFYMSG;
struct _YVOSTREAMDATA;

// The clip sink of an export: writes the exported video frames of the chosen
// devices to the export file and reports to its handlers (kind 1, the value in
// the first parameter): 0 export session lost, 1 finished, 2 progress in
// percent, 3 a failure code, 4 the address of the export size.
class CYVOClipStream : public CMessageSender
{
public:
    enum ClipMessage { CLIP_DISCONNECTED = 0, CLIP_FINISHED = 1, CLIP_PROGRESS = 2, CLIP_FAILED = 3, CLIP_SIZE = 4 };
    // Codes of message 3.
    enum ClipFailure { CLIP_FILE_NOT_OPENED = 1, CLIP_FILE_NOT_WRITTEN = 2 };

    CYVOClipStream(CYVOManage& session, unsigned long sessionId, long long modelId, std::vector<QString>* devices);
    ~CYVOClipStream() override;

    // Opens the export file when the format asks the sink to write it (bit 0).
    bool Initialize();
    // Stops writing and closes the file.
    void Uninitialize();
    bool IsInitialized();

    void OnNotifyMessage(_YVONOTIFYMSG* message);
    void OnReceive(_YVOSTREAMDATA* frame);

    void SetDevices(std::vector<QString>& devices);
    std::vector<QString> GetDevices();
    void SetFormat(int format) { m_nFormat = format; }
    void SetStartTime(const QDateTime& time) { m_dtStart = time; }
    void SetEndTime(const QDateTime& time) { m_dtEnd = time; }
    void SetPassword(const QString& password) { m_strPassword = password; }
    void SetFilePath(const QString& path) { m_strFilePath = path; }
    void SetIncludeViewer(bool include) { m_bIncludeViewer = include; }
    CYVOManage& GetSession() const { return m_session; }
    unsigned long GetSessionID() const { return m_nSessionID; }
    long long GetModelID() const { return m_nModelID; }

private:
    void Report(unsigned message, quint64 value);
    void ReportProgress(long long frameSeconds);
    void Finish();

    CYVOManage& m_session;
    const unsigned long m_nSessionID;
    const long long m_nModelID;
    QMutex m_mutex;
    std::vector<QString> m_devices;
    QFile m_file;
    bool m_bInitialized = false;
    int m_nFormat = 0;
    QDateTime m_dtStart;
    QDateTime m_dtEnd;
    QString m_strPassword;
    QString m_strFilePath;
    bool m_bIncludeViewer = false;
    int m_nLastPercent = -1;
};
