#pragma once

#include "RTSPConnParam.h"
#include "YVODefine.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

class CRTSP;
class NOTIFY_CALLBACK;
class QThread;

// One RTSP client and the thread "zarrow4_CRTSPManager" it lives on. The thread starts
// with the manager and ends with it; destruction closes the client's connection.
// The kind (CRTSP::Kind) is fixed: live, playback (search) or export; the playback and
// export operations answer false on another kind or a client that is not open, and set
// the play state when the client sent the request.
class CRTSPManager : public QObject
{
    Q_OBJECT
public:
    explicit CRTSPManager(int kind = 0, QObject* parent = nullptr);
    ~CRTSPManager() override;

    bool Open(const YVO_RTSP::_RTSP_CONN_PARAM* param);
    void Close();
    bool RetryOpen();
    bool IsOpened() const;
    bool IsConnected() const;
    bool IsConnecting() const;
    // True once the client has set itself up on its thread.
    bool IsInitialized() const;
    // Set before Open; runs on the manager's thread for every frame.
    void SetNotifyStreamFunction(const std::function<void(_YVOSTREAMDATA*)>& function);
    // Set before Open: messages of the playback and export kinds.
    void SetNotifyMsgFunction(NOTIFY_CALLBACK* callback);
    // Set before Open: runs on the manager's thread with the reason when the server refuses the
    // credentials or sends video that cannot be played.
    void SetRefusalFunction(const std::function<void(int reason)>& function);
    bool IsCredentialsRefused() const;
    bool HasDataWithin(int seconds) const;
    // The first sequence number of a media of the session, as the PLAY reply's RTP-Info
    // names it (0 when it names none, -1 without that media); for tests.
    int GetFirstSequence(int media) const;

    int GetPbStatus() const;
    void SetPlayDateTime(const QDateTime& time);
    void SetPlayDateTime(const QDateTime& from, const QDateTime& to);

    bool ForwardPlay(int speed);
    bool PreviewPlay();
    bool BackwardPlay(int speed);
    // When time is given and setTime is true, the play start becomes *time.
    bool Pause(const QDateTime* time, bool setTime);
    bool StepFowardPlay(const QDateTime& at);
    bool StepBackwardPlay(const QDateTime& at);
    bool TimeJump();
    bool ExportPlay(const QDateTime& from, const QDateTime& to);
    bool ExportStop();

private:
    void DestroyRTSP();
    bool IsPlayback() const;
    bool IsExport() const;
    bool Apply(int result, int state);

    std::unique_ptr<CRTSP> m_rtsp;
    std::unique_ptr<QThread> m_thread;
};
