#pragma once

#include "CBaseDev.h"
#include "CRtspAuth.h"
#include "CRtspReader.h"
#include "CRtspRequest.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CSDP;

namespace Corvix {

class CBaseRTPStream;
class CRTPCodec;

// The base of every device that speaks RTSP: the reply and description helpers, the Basic
// authorisation value, the tunnel's session cookie and the user agent "NVR". For the cameras
// it also holds one RTSP conversation (requests with their CSeq, replies read within bounds,
// Basic from the first request and Digest after a challenge asking for it), the stream that
// plays, and the reopening of a lost stream after a back-off of 0.5 s doubling to 8 s.
class CBaseRTP : public CBaseDev
{
public:
    static constexpr const char* kUserAgent = "NVR";
    // The last element of the cameras' stream paths.
    static constexpr const char* kStreamName = "stream1";
    // The size of the callers' property buffers.
    static constexpr int kPropertySize = 1024;
    static constexpr int kFirstReopenMs = 500;
    static constexpr int kLastReopenMs = 8000;

    explicit CBaseRTP(const DEV_CREATE_PARAM* param);
    ~CBaseRTP() override;

    // A complete reply head (zero-terminated) with status 200 and, for a cseq above 0, that
    // CSeq. Otherwise false, with the status code written into status when it is given.
    virtual bool CheckReply(const char* reply, int cseq, int* status);
    // Copies what follows name in text up to the terminator into out (size bytes, cut and
    // zero-terminated); false, out untouched, when either is missing.
    virtual bool GetProperty(const char* text, const char* name, char* out, int size, const char* terminator);
    // Base64 of user name, ":" and password: the value of "Authorization: Basic".
    virtual void MakeAuth(QString& out);
    // Appends a session cookie of the tunnel.
    virtual void MakeCookie(QString& out);
    // The resolved control URL of the first media of the kind ("video", "m=video", ...).
    bool ParseSetupUri(const CSDP& sdp, const char* media, QString& out) const;
    // The video and then the audio control URL; false without a video control URL.
    bool ParseDescribe(const CSDP& sdp);
    // A DESCRIBE reply: status 200, Content-Base, the control URLs, the video codec (JPEG,
    // MPEG-4 or H.264), the audio format and the H.264 parameter sets. False when the session
    // cannot be streamed.
    bool TakeDescription(const CRtspReader::Response& response);
    // The H.264 parameter sets of the description; false unless it gives both.
    bool GetSPSPPS(const CSDP& sdp);

    const QString& GetVideoControl() const { return m_videoControl; }
    const QString& GetAudioControl() const { return m_audioControl; }
    const QString& GetContentBase() const { return m_contentBase; }
    int GetVideoCodec() const { return m_nVideoCodec; }
    int GetAudioPayloadType() const { return m_nAudioPayloadType; }
    const QByteArray& GetSps() const { return m_sps; }
    const QByteArray& GetPps() const { return m_pps; }

    bool WorkersEnded() const override;
    // A keep-alive is queued only while a session is open.
    bool SendKA() override;

protected:
    // Where this conversation's requests go and its replies come from, and how long a reply
    // may take; tunnelled requests are Base64-encoded.
    void SetLink(unsigned int sendSocket, unsigned int receiveSocket, bool tunnelled, unsigned long timeout);
    // A new conversation: CSeq 1, no session, description and media forgotten.
    void ResetConversation();
    // The credentials of the device record (Basic until a server asks for Digest), for an open
    // that has not been refused yet.
    void PrepareCredentials(const CORVIX_DEV_INFO& info);
    QByteArray AuthLine(const char* method, const QByteArray& uri);
    // The address text of the device record.
    QString AddressText() const { return AddressOf(GetDeviceInfo()); }
    static QString AddressOf(const CORVIX_DEV_INFO& info);
    bool SendText(unsigned int sock, const QByteArray& text, bool tunnelled);
    // One reply from the socket through the reader, within the time-out; false on time-out,
    // a closed connection, a stop request or a reply beyond the bounds.
    bool ReadReply(unsigned int sock, unsigned long timeout, CRtspReader& reader, CRtspReader::Response* out);
    // One request and its checked reply. After a 401 asking for Digest, or for any
    // credentials when the request carried none, it goes once more with them; a refusal of
    // the credentials is noted (m_bCredentialsRefused).
    bool Transact(const char* method, const QByteArray& uri, const QByteArray& headers, bool withAuth,
                  CRtspReader::Response* reply = nullptr);
    // Learns the challenge of a 401 reply; true when the request is worth sending again.
    bool TakeChallenge(const CRtspReader::Response& reply, bool hadAuth);
    // The session of a SETUP reply (and its time-out, which paces the keep-alives).
    bool GetSession(const CRtspReader::Response& reply);
    std::unique_ptr<CRTPCodec> MakeCodec() const;

    bool StartStream(std::unique_ptr<CBaseRTPStream> stream);
    CBaseRTPStream* GetStream() const { return m_stream.get(); }
    // Ends the stream; false when its worker is still running: the stream is then kept with
    // release, which frees what it still uses once it has ended.
    bool CloseStream(const std::function<void()>& release);
    // For the destructors of the devices: waits for kept streams and frees what they used.
    void ReleaseLingering();

    // Reopening after a loss: the open-video command is queued once the back-off has passed.
    void ScheduleReopen(int tag, int channel);
    void CancelReopen() { m_reopen.pending = false; }
    void ResetBackoff() { m_nReopenDelayMs = kFirstReopenMs; }
    // The next command, queuing a due reopen first.
    _CORVIX_CMD_DATA* NextCommand();

    // One pass of a camera's worker: the next command, handled and reported as the camera
    // tables say (disconnect and keep-alive unreported, an unknown code failed); false after
    // the disconnect, which ends the worker.
    bool DoCameraJob();
    virtual CORVIX_ERR OpenVideoCommand(int, int) { return CORVIX_FAILED; }
    virtual void CloseVideoCommand(int, int, bool) {}
    virtual void KeepAliveCommand() {}
    // Any other code: its result.
    virtual CORVIX_ERR OtherCommand(const _CORVIX_CMD_DATA&) { return CORVIX_FAILED; }

    CRtspRequest m_request{kUserAgent};
    CRtspAuth m_rtspAuth;
    CRtspReader m_reader;
    bool m_bCredentialsRefused = false;
    // The video the device offers cannot be played: not tried again until the next open command.
    bool m_bVideoRefused = false;
    // The caller's stream tag and channel of the open stream; -1 when closed.
    int m_nTag = -1;
    int m_nChannel = -1;
    QString m_address;
    QString m_videoControl;
    QString m_audioControl;
    QString m_contentBase; // without "rtsp://"
    QByteArray m_session;
    int m_nVideoPayloadType = -1;
    int m_nAudioPayloadType = -1;
    QByteArray m_sps;
    QByteArray m_pps;

private:
    struct Lingering
    {
        std::unique_ptr<CBaseRTPStream> stream;
        std::function<void()> release;
    };
    struct Reopen
    {
        bool pending = false;
        int tag = -1;
        int channel = -1;
        std::chrono::steady_clock::time_point due;
    };

    void ReapLingering();
    bool TakeVideo(const CSDP& sdp);
    void TakeAudio(const CSDP& sdp);

    unsigned int m_sendSocket = 0;
    unsigned int m_receiveSocket = 0;
    bool m_bTunnelled = false;
    unsigned long m_replyTimeout = 10000;

    mutable std::mutex m_streamMutex; // the stream pointers, read by WorkersEnded
    std::unique_ptr<CBaseRTPStream> m_stream;
    std::vector<Lingering> m_lingering;

    Reopen m_reopen;
    int m_nReopenDelayMs = kFirstReopenMs;
};

} // namespace Corvix
