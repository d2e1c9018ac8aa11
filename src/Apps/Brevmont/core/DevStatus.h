#pragma once

#include "DeviceInfo.h"
#include "Timeb64.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QSharedPointer>
#include <QString>

#include <atomic>

// Live status of one device for the status views. Device sessions write it from their
// threads while the views read it; the texts are guarded, the numbers and flags are atomic.
class _DEVSTATUS
{
public:
    static constexpr int MaxTexts = 41;
    typedef QList<QPair<__timeb64, QString>> TextList;

    _DEVSTATUS() = default;
    virtual ~_DEVSTATUS() = default;
    _DEVSTATUS(const _DEVSTATUS&) = delete;
    _DEVSTATUS& operator=(const _DEVSTATUS&) = delete;

    void SetDevice(QSharedPointer<DEVICE_INFO>& spDevice);
    QSharedPointer<DEVICE_INFO> GetDevice() const;
    QString GetDeviceID() const;

    void SetConnected(bool bConnected) { bConnectedFlag = bConnected; }
    bool IsConnected() const { return bConnectedFlag; }
    void SetFPSMon(int nValue) { nFPSMon = nValue; }
    int GetFPSMon() const { return nFPSMon; }
    void SetBPSMon(int nValue) { nBPSMon = nValue; }
    int GetBPSMon() const { return nBPSMon; }
    void SetFPSRec(int nValue) { nFPSRec = nValue; }
    int GetFPSRec() const { return nFPSRec; }
    void SetBPSRec(int nValue) { nBPSRec = nValue; }
    int GetBPSRec() const { return nBPSRec; }
    void SetRecordVideo(bool bRecording) { bRecordingVideo = bRecording; }
    bool IsRecordingVideo() const { return bRecordingVideo; }
    void SetRecordAudio(bool bRecording) { bRecordingAudio = bRecording; }
    bool IsRecordingAudio() const { return bRecordingAudio; }
    bool IsRecording() const { return bRecordingVideo || bRecordingAudio; }
    // The combined state is always derived from the two flags; nothing is stored.
    void SetRecord(bool) {}
    void SetWidth(int nValue) { nWidth = nValue; }
    int GetWidth() const { return nWidth; }
    void SetHeight(int nValue) { nHeight = nValue; }
    int GetHeight() const { return nHeight; }
    void MakeResolution();
    void SetResolutionStr(const QString& strText);
    QString GetResolutionStr() const;
    void SetVideoCodec(const QString& strCodec);
    QString GetVideoCodec() const;
    void SetAudioCodec(const QString& strCodec);
    QString GetAudioCodec() const;
    void SetEventStatus(bool bStatus) { bEventStatus = bStatus; }
    bool GetEventStatus() const { return bEventStatus; }
    void UpdateEventTime();
    __timeb64 GetEventTime() const;
    void SetAvailablePTZ(bool bAvailable) { bAvailablePTZ = bAvailable; }
    bool IsAvailablePTZ() const { return bAvailablePTZ; }
    void SetRecordingError(bool bError) { bRecordingError = bError; }
    bool IsRecordingError() const { return bRecordingError; }
    // Why the device or its stream last failed (YVO_FAILURE_REASON); 0 once it works again.
    void SetFailureReason(int nReason) { nFailureReason = nReason; }
    int GetFailureReason() const { return nFailureReason; }

    void AddText(__timeb64* pTime, QString strText);
    void UpdateTextTime();
    void ClearText();
    // A copy of the texts, oldest first; ReleaseTextList has nothing left to do.
    TextList GetTextList() const;
    void ReleaseTextList() {}
    bool IsOvertimeTextEvent(__timeb64& now, int nMs) const;
    // The test of the free function TimeLag.
    bool TimeLag(__timeb64* pFrom, __timeb64* pTo, int nMs) const;

private:
    std::atomic<int> nFPSMon{0};
    std::atomic<int> nBPSMon{0};
    std::atomic<int> nFPSRec{0};
    std::atomic<int> nBPSRec{0};
    std::atomic<int> nWidth{0};
    std::atomic<int> nHeight{0};
    std::atomic<bool> bRecordingVideo{false};
    std::atomic<bool> bRecordingAudio{false};
    std::atomic<bool> bEventStatus{false};
    std::atomic<bool> bConnectedFlag{false};
    std::atomic<bool> bAvailablePTZ{true};
    std::atomic<bool> bRecordingError{false};
    std::atomic<int> nFailureReason{0};

    mutable QMutex mutexStatus;  // guards the texts below and the device
    QString strDeviceID;
    QString strVideoCodec;
    QString strAudioCodec;
    QString strResolution{QStringLiteral("-")};
    __timeb64 tmEvent{};
    QSharedPointer<DEVICE_INFO> spDevice;

    mutable QMutex mutexText;  // guards the text list and its time
    __timeb64 tmText{};
    TextList listText;
};
