/*
 * Measures how fast CRTP turns received packets into frames, with packets from files in place of a
 * network. For each fixture the .rtp file is cut into packets, the .sdp file goes to an Owner, and
 * a CRTP built on that Owner is handed the whole list 2000 times. A notify function counts the
 * frames that come out, and the rates are printed on one line per fixture.
 */
#include "CBenchUsage.h"
#include "CRTP.h"
#include "CSDP.h"
#include "IRTPOwner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QtEndian>

#include <cstdio>

namespace {

class Owner : public IRTPOwner
{
public:
    explicit Owner(const QByteArray& sdp) : m_sdp(sdp.constData()) {}
    CSDP* GetSDP() override { return &m_sdp; }
    bool IsOpened() override { return true; }
    bool UpdateReceivedTime(const RTPFrame::Time*) override { return false; }

private:
    CSDP m_sdp;
};

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The packets of a capture, renumbered so that repeated plays stay in sequence.
QList<QByteArray> Packets(const QByteArray& all)
{
    QList<QByteArray> packets;
    // A record is a 4-byte big-endian length and then that many bytes: a length of 12 takes 12
    // bytes and moves pos on by 16. Fewer than 4 bytes left end the loop, so an empty file gives
    // an empty list.
    for (int pos = 0; pos + 4 <= all.size();) {
        const int length = int(qFromBigEndian<quint32>(all.constData() + pos));
        packets.append(all.mid(pos + 4, length));
        pos += 4 + length;
    }
    return packets;
}

} // namespace

int main(int argc, char** argv)
{
    if (CBenchUsage::Asked(argc, argv, "   (no options)"))
        return 0;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const int rounds = 2000;
    for (const char* name : {"h264_fua", "h264_stapa", "jpeg_tables", "mpeg4", "aac"}) {
        const QString base = QString(FIXTURE_DIR) + "/" + name;
        QList<QByteArray> packets = Packets(ReadFile(base + ".rtp"));
        Owner owner(ReadFile(base + ".sdp"));
        CRTP rtp(&owner, RTPFrame::StreamLive);
        long long frames = 0, bytes = 0;
        rtp.SetNotifyStreamFunction([&frames](const RTPFrame*) { ++frames; });
        quint16 sequence = 0;
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; round < rounds; ++round) {
            for (QByteArray& packet : packets) {
                // Bytes 2 and 3 of an RTP header hold the sequence number. The counter runs on
                // over the rounds and goes from 65535 back to 0, as RTP numbers do.
                qToBigEndian<quint16>(sequence++, packet.data() + 2);
                rtp.OnReceive(packet.constData(), unsigned(packet.size()));
                bytes += packet.size();
            }
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("%-12s %8.1f MB/s %10.0f packets/s %9.0f frames/s\n", name, bytes / seconds / 1e6,
                    rounds * packets.size() / seconds, frames / seconds);
    }
    return 0;
}
