/*
 * Hands out pairs of local UDP ports from one static table and keeps their sockets. Binding
 * reserves a pair with GetRTPPort, opens both sockets and records them with SetRTPPort; releasing
 * closes the sockets and then frees the slots. The table is shared by all devices, so its slots
 * are accessed under s_lock, while binding and closing happen outside it.
 */
#include "CBaseUDP.h"

#include "CSockUtil.h"

#include <utility>

namespace Corvix {

namespace {

constexpr int kPairs = CBaseUDP::kSlots / 2;

} // namespace

CRTPPortInfo CBaseUDP::s_rtp_map[CBaseUDP::kSlots];
unsigned short CBaseUDP::s_rtp_port = CBaseUDP::kFirstPort;
std::mutex CBaseUDP::s_lock;

int CBaseUDP::GetRTPPort()
{
    std::lock_guard<std::mutex> lock(s_lock);
    // Clearing the low bit rounds down to an even slot: port 8003 gives 3, then 2.
    int index = (s_rtp_port - kFirstPort) & ~1;
    if (index < 0 || index >= kSlots)
        index = 0;
    for (int tried = 0; tried < kPairs; ++tried) {
        if (s_rtp_map[index].status == CRTPPortInfo::STATUS_FREE) {
            s_rtp_map[index].Reserve();
            // The next search starts behind this pair, so a pair just freed is not the first to be
            // tried again. After slot 998 it wraps to 0, port 8000.
            s_rtp_port = static_cast<unsigned short>(kFirstPort + (index + 2) % kSlots);
            return index;
        }
        index = (index + 2) % kSlots;
    }
    return -1;
}

void CBaseUDP::SetRTPPort(int index, unsigned int socket, unsigned short port, unsigned short secondPort)
{
    if (index < 0 || index >= kSlots)
        return;
    std::lock_guard<std::mutex> lock(s_lock);
    s_rtp_map[index].Assign(socket, port, secondPort);
}

void CBaseUDP::FreePair(int index)
{
    std::lock_guard<std::mutex> lock(s_lock);
    s_rtp_map[index].Set(CRTPPortInfo::STATUS_FREE, 0, 0, 0);
    s_rtp_map[index + 1].Set(CRTPPortInfo::STATUS_FREE, 0, 0, 0);
}

bool CBaseUDP::BindRTP(unsigned short& port, unsigned int& rtpSocket, unsigned int& rtcpSocket)
{
    // Pairs still held are given back first; otherwise their index would be overwritten and the
    // slots would stay taken.
    ReleaseRTP();
    return BindPair(m_nRtpIndex, port, rtpSocket, rtcpSocket);
}

bool CBaseUDP::BindAudioRTP(unsigned short& port, unsigned int& rtpSocket, unsigned int& rtcpSocket)
{
    ReleasePair(DetachAudioRTP());
    return BindPair(m_nAudioRtpIndex, port, rtpSocket, rtcpSocket);
}

bool CBaseUDP::BindPair(int& pair, unsigned short& port, unsigned int& rtpSocket, unsigned int& rtcpSocket)
{
    // GetRTPPort moves on with each call, so a pair that failed is not simply offered again, and
    // the bound of 500 tries ends the search when no port can be bound.
    for (int tried = 0; tried < kPairs; ++tried) {
        const int index = GetRTPPort();
        if (index < 0)
            return false;
        const auto rtpPort = static_cast<unsigned short>(kFirstPort + index);
        const unsigned int rtp = BindUdp(rtpPort);
        const unsigned int rtcp = rtp ? BindUdp(static_cast<unsigned short>(rtpPort + 1)) : 0;
        // This one test covers both failures, as the second bind is skipped with 0 when the first
        // gives 0.
        if (rtcp == 0) {
            // Taken by another program: this pair is skipped.
            CloseSocket(rtp);
            FreePair(index);
            continue;
        }
        SetRTPPort(index, rtp, rtpPort, 0);
        SetRTPPort(index + 1, rtcp, static_cast<unsigned short>(rtpPort + 1), 0);
        pair = index;
        port = rtpPort;
        rtpSocket = rtp;
        rtcpSocket = rtcp;
        return true;
    }
    return false;
}

void CBaseUDP::ReleaseRTP()
{
    ReleasePair(DetachRTP());
    ReleasePair(DetachAudioRTP());
}

int CBaseUDP::DetachRTP()
{
    // After the exchange ReleaseRTP finds -1 and leaves the pair alone; whoever took the index has
    // to pass it to ReleasePair.
    return std::exchange(m_nRtpIndex, -1);
}

int CBaseUDP::DetachAudioRTP()
{
    return std::exchange(m_nAudioRtpIndex, -1);
}

void CBaseUDP::ReleasePair(int index)
{
    if (index < 0 || index + 1 >= kSlots)
        return;
    unsigned int sockets[2];
    {
        // The sockets are copied under the lock and closed outside it. The slots are freed last,
        // or another device could reserve the pair while its ports are still bound.
        std::lock_guard<std::mutex> lock(s_lock);
        sockets[0] = s_rtp_map[index].socket;
        sockets[1] = s_rtp_map[index + 1].socket;
    }
    for (unsigned int sock : sockets)
        CloseSocket(sock);
    FreePair(index);
}

void CBaseUDP::ShutdownPair(int index)
{
    if (index < 0 || index + 1 >= kSlots)
        return;
    // The slots stay reserved and keep their sockets, so ReleasePair is still needed afterwards.
    std::lock_guard<std::mutex> lock(s_lock);
    CSockUtil::Shutdown(s_rtp_map[index].socket);
    CSockUtil::Shutdown(s_rtp_map[index + 1].socket);
}

} // namespace Corvix
