#pragma once

#include "CBaseRTP.h"
#include "CRTPPortInfo.h"

#include <mutex>

namespace Corvix {

// A device that receives RTP over UDP: it reserves a pair of local ports (RTP on an even
// port from 8000, RTCP on the next) from a pool shared by every UDP device of the process.
class CBaseUDP : public CBaseRTP
{
public:
    static constexpr int kFirstPort = 8000;
    static constexpr int kSlots = 1000;

    // The pool: slot i stands for port 8000 + i; pairs start at even slots.
    static CRTPPortInfo s_rtp_map[kSlots];
    static unsigned short s_rtp_port; // the next port to try
    static std::mutex s_lock;

    explicit CBaseUDP(const DEV_CREATE_PARAM* param) : CBaseRTP(param) {}
    ~CBaseUDP() override { CBaseUDP::ReleaseRTP(); }

    // Reserves a pair and binds its two sockets; a pair whose ports cannot be bound is
    // skipped for the next free one. False when no pair can be bound.
    virtual bool BindRTP(unsigned short& port, unsigned int& rtpSocket, unsigned int& rtcpSocket);
    // The same for a second pair, the audio's own.
    bool BindAudioRTP(unsigned short& port, unsigned int& rtpSocket, unsigned int& rtcpSocket);
    // Closes the sockets of both pairs and frees them.
    virtual void ReleaseRTP();

    // Reserves the next free even slot: its index, or -1 when every pair is taken.
    static int GetRTPPort();
    static void SetRTPPort(int index, unsigned int socket, unsigned short port, unsigned short secondPort);

protected:
    // The reserved pair is handed over: the device forgets it. Its index, -1 when none.
    int DetachRTP();
    int DetachAudioRTP();
    // Closes the sockets of the pair at index and frees it; nothing for -1.
    void ReleasePair(int index);
    // Ends the sockets of the pair at index for a reader that still waits on them.
    static void ShutdownPair(int index);

private:
    static void FreePair(int index);
    // Reserves and binds a pair into index (its first slot).
    bool BindPair(int& index, unsigned short& port, unsigned int& rtpSocket, unsigned int& rtcpSocket);

    int m_nRtpIndex = -1;      // the reserved pair's first slot
    int m_nAudioRtpIndex = -1; // the audio pair's, -1 when audio shares the first
};

} // namespace Corvix
