#pragma once

#include "CBryExportLimits.h"
#include "CCameraHandlerManager.h"
#include "CYVOExportCamera.h"
#include "IBryExportOwner.h"

#include <QDateTime>

#include <atomic>
#include <memory>

class CBryExportCmdManager;
class CBryExportUIThread;

// The export object of the recorder plug-in: downloads a range of a recorder's
// recording for the selected channels over its export connection, asks for export
// sizes, and hands the frames to the registered stream callbacks. Times cross it as
// wall-clock date-times labelled UTC, never converted between zones.
//
// Message 70 marks the start, 71 the end of an export (by Stop or by the recorder
// closing the connection at the end of the range); a failed connection gives 2.
class CYVOExport : public CYVOExportCamera, public CCameraHandlerManager, private IBryExportOwner
{
public:
    explicit CYVOExport(const CBryExportLimits& limits = CBryExportLimits());
    ~CYVOExport() override;

    int Connect(QString connection) override;
    void Disconnect() override;
    bool IsConnected() override;
    int OpenStream(QString stream) override;
    void CloseStream(QString stream) override;
    void CloseStreamAll(QString stream) override;
    bool IsStreamOpened(QString stream) override;
    int Start(QString request) override;
    void Stop() override;
    bool IsStarted() override { return m_started.load(); }
    long long CalcDataSize(QString request) override;

private:
    void OnExportStream(const RECEIVE_BUF& frame) override;
    void OnExportMessage(_YVONOTIFYMSG& message) override;
    void OnExportEnd(bool endOfFile) override;

    unsigned long long Source() const;
    void Notify(YVO_MESSAGE_TYPE type);
    void DeliverVideo(const RECEIVE_BUF& frame);
    void DeliverAudio(const RECEIVE_BUF& frame);

    std::unique_ptr<CBryExportUIThread> m_worker;
    std::shared_ptr<CBryExportCmdManager> m_connection;
    std::atomic<bool> m_started{false};
    QDateTime m_start;
    QDateTime m_end;
};
