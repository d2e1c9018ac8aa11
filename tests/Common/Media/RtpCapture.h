#pragma once

#include "CRTP.h"
#include "CSDP.h"
#include "IRTPOwner.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

// A capture under fixtures/: its packets and its session description.
struct RtpCapture
{
    QList<QByteArray> packets;
    QByteArray sdp;

    static RtpCapture Load(const QString& name);
};

// A copy of one delivered frame.
struct CapturedFrame
{
    RTPFrame record;
    QByteArray data;
    QByteArray config;
};

// Plays packets through a depacketiser owned by a stand-in RTSP client.
class RtpPlayer : public IRTPOwner
{
public:
    explicit RtpPlayer(const QByteArray& sdp, int streamType = RTPFrame::StreamLive);

    CSDP* GetSDP() override { return &m_sdp; }
    bool IsOpened() override { return opened; }
    bool UpdateReceivedTime(const RTPFrame::Time* time) override;

    void Play(const QList<QByteArray>& packets);
    int Feed(const QByteArray& packet);

    CSDP m_sdp;
    CRTP rtp;
    bool opened = true;
    bool skipTimedFrames = false;
    QVector<CapturedFrame> frames;
    QVector<RTPFrame::Time> extensionTimes;
    int timeCallsWithoutExtension = 0;
};

// Builds an RTP packet with the given header fields and payload.
QByteArray MakeRtpPacket(int payloadType, int sequence, bool marker, const QByteArray& payload, uint32_t timestamp = 0);
