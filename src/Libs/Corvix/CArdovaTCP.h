#pragma once

#include "CBaseTCP.h"

namespace Corvix {

// An IP camera whose main stream is RTSP carried through an HTTP tunnel: a GET connection
// brings the replies and the interleaved media, a POST connection takes the requests, each
// Base64-encoded. Commands run on the device's worker: open and close the video (a lost
// stream is opened again after a back-off), keep-alive, frame-rate step, disconnect.
class CArdovaTCP : public CBaseTCP
{
public:
    static constexpr unsigned long kTimeoutMs = 10000;

    explicit CArdovaTCP(const DEV_CREATE_PARAM* param);
    ~CArdovaTCP() override;

    // Opens the stream; status (preset 200) receives 401 when the credentials were refused.
    bool OpenVideo(int tag, int channel, int* status);
    // Closes the stream; with reconnect it is opened again after the back-off. Always true.
    bool CloseVideo(int tag, int channel, bool reconnect);
    bool SetFpsInfo(int step);

    bool SendGet(unsigned int getSocket, CRtspReader::Response* reply, int* status);
    bool SendPost(unsigned int postSocket, unsigned int getSocket);
    bool SendOption(unsigned int postSocket, unsigned int getSocket);
    bool SendDescribe(unsigned int postSocket, unsigned int getSocket);
    bool SendSetupVideo(unsigned int postSocket, unsigned int getSocket);
    bool SendSetupAudio(unsigned int postSocket, unsigned int getSocket);
    bool SendPlay(unsigned int postSocket, unsigned int getSocket);
    // An OPTIONS with the session on the POST connection; its reply is skipped by the stream.
    bool SendKA(unsigned int postSocket);
    using CBaseRTP::SendKA;

    void MakeVideoURL(QString& out) const;
    void MakeAudioURL(QString& out) const;
    // Protocol state back to the start; both connections closed.
    void Init();

protected:
    bool DoJob() override;
    CORVIX_ERR OpenVideoCommand(int tag, int channel) override;
    void CloseVideoCommand(int tag, int channel, bool reconnect) override;
    void KeepAliveCommand() override;
    CORVIX_ERR OtherCommand(const _CORVIX_CMD_DATA& cmd) override;

private:
    bool OpenSession(int tag, int channel, int* status);
    bool OpenTunnel(const CORVIX_DEV_INFO& info, int* status);
    void CloseSession();
    QByteArray StreamUrl() const;
    QByteArray TunnelPath() const;

    QString m_streamName;
    QString m_cookie;
    unsigned int m_get = 0;
    unsigned int m_post = 0;
};

} // namespace Corvix
