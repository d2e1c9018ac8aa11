/*
 * Loads recorded RTP sessions, plays packets through CRTP and builds single packets by hand.
 * RtpPlayer collects what its callback delivers, so tests feed packets first and then read its
 * frames.
 */
#include "RtpCapture.h"

#include <QFile>
#include <QtEndian>

RtpCapture RtpCapture::Load(const QString& name)
{
    const QString dir = qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/tests/Common/Media/fixtures/";
    RtpCapture capture;
    QFile sdp(dir + name + ".sdp");
    if (sdp.open(QIODevice::ReadOnly))
        capture.sdp = sdp.readAll();
    QFile rtp(dir + name + ".rtp");
    if (!rtp.open(QIODevice::ReadOnly))
        return capture;
    const QByteArray all = rtp.readAll();
    // A record is a four-byte big-endian length and then the packet: a length of 20 moves pos from
    // 0 to 24.
    for (int pos = 0; pos + 4 <= all.size();) {
        const int length = int(qFromBigEndian<quint32>(all.constData() + pos));
        capture.packets.append(all.mid(pos + 4, length));
        pos += 4 + length;
    }
    return capture;
}

RtpPlayer::RtpPlayer(const QByteArray& sdp, int streamType) : rtp(this, streamType)
{
    m_sdp.SetSDP(sdp.constData());
    rtp.SetNotifyStreamFunction([this](const RTPFrame* frame) {
        CapturedFrame copy;
        // This copies the pointers in the frame as they are; the bytes to read later are the
        // copies in data and config.
        copy.record = *frame;
        copy.data = QByteArray(reinterpret_cast<const char*>(frame->data), frame->length);
        copy.config = QByteArray(reinterpret_cast<const char*>(frame->audio.config), frame->audio.configLength);
        frames.append(copy);
    });
}

bool RtpPlayer::UpdateReceivedTime(const RTPFrame::Time* time)
{
    if (!time) {
        ++timeCallsWithoutExtension;
        return false;
    }
    extensionTimes.append(*time);
    // True makes the depacketiser drop the frame.
    return skipTimedFrames;
}

void RtpPlayer::Play(const QList<QByteArray>& packets)
{
    for (const QByteArray& packet : packets)
        Feed(packet);
}

int RtpPlayer::Feed(const QByteArray& packet)
{
    return rtp.OnReceive(packet.constData(), unsigned(packet.size()));
}

QByteArray MakeRtpPacket(int payloadType, int sequence, bool marker, const QByteArray& payload, uint32_t timestamp)
{
    QByteArray packet(12, 0);
    // 0x80 is version 2 with no padding, extension or CSRC entries; tests overwrite this byte to
    // set those bits.
    packet[0] = char(0x80);
    packet[1] = char((marker ? 0x80 : 0) | payloadType);
    qToBigEndian<quint16>(quint16(sequence), packet.data() + 2);
    qToBigEndian<quint32>(timestamp, packet.data() + 4);
    qToBigEndian<quint32>(0x12345678, packet.data() + 8);
    return packet + payload;
}
