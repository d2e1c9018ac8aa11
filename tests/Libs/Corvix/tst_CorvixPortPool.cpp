// The process-wide pool of RTP and RTCP port pairs from 8000 that UDP cameras bind.
#include "CArdovaUDP.h"

#include <QUdpSocket>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace Corvix;

namespace {

std::unique_ptr<CArdovaUDP> Camera()
{
    DEV_CREATE_PARAM param{};
    std::strcpy(param.info.szDevId, "cam");
    return std::make_unique<CArdovaUDP>(&param);
}

bool Free(int slot)
{
    std::lock_guard<std::mutex> lock(CBaseUDP::s_lock);
    return CBaseUDP::s_rtp_map[slot].status == CRTPPortInfo::STATUS_FREE;
}

void Restart()
{
    std::lock_guard<std::mutex> lock(CBaseUDP::s_lock);
    for (CRTPPortInfo& slot : CBaseUDP::s_rtp_map)
        slot = CRTPPortInfo();
    CBaseUDP::s_rtp_port = CBaseUDP::kFirstPort;
}

} // namespace

class CorvixPortPoolTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { Restart(); }
    void reservesEvenSlotsInTurn();
    void twoCamerasTakeTwoPairs();
    void takenPairsAreSkipped();
};

void CorvixPortPoolTest::reservesEvenSlotsInTurn()
{
    QCOMPARE(CBaseUDP::GetRTPPort(), 0);
    QCOMPARE(CBaseUDP::GetRTPPort(), 2);
    QVERIFY(!Free(0) && !Free(2) && Free(1));
    CBaseUDP::s_rtp_port = 8998;
    QCOMPARE(CBaseUDP::GetRTPPort(), 998);
    QCOMPARE(CBaseUDP::GetRTPPort(), 4); // wraps, passing the reserved slots 0 and 2
    CBaseUDP::SetRTPPort(4, 0, 8004, 0);
    QCOMPARE(int(CBaseUDP::s_rtp_map[4].status), int(CRTPPortInfo::STATUS_BOUND));
}

void CorvixPortPoolTest::twoCamerasTakeTwoPairs()
{
    auto first = Camera(), second = Camera();
    unsigned short port = 0;
    unsigned int rtp = 0, rtcp = 0;
    QVERIFY(first->BindRTP(port, rtp, rtcp));
    QCOMPARE(int(port), 8000);
    QVERIFY(rtp != 0 && rtcp != 0 && rtp != rtcp);
    QVERIFY(second->BindRTP(port, rtp, rtcp));
    QCOMPARE(int(port), 8002);
    QVERIFY(!Free(0) && !Free(1) && !Free(2) && !Free(3));
    // Released pairs go back to the pool with their sockets closed.
    first->ReleaseRTP();
    second.reset();
    QVERIFY(Free(0) && Free(1) && Free(2) && Free(3));
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress::AnyIPv4, 8001));
}

// A pair of which either port is taken by another program is passed over and stays free.
void CorvixPortPoolTest::takenPairsAreSkipped()
{
    QUdpSocket rtpTaken, rtcpTaken;
    QVERIFY(rtpTaken.bind(QHostAddress::AnyIPv4, 8000));
    QVERIFY(rtcpTaken.bind(QHostAddress::AnyIPv4, 8003));
    auto camera = Camera();
    unsigned short port = 0;
    unsigned int rtp = 0, rtcp = 0;
    QVERIFY(camera->BindRTP(port, rtp, rtcp));
    QCOMPARE(int(port), 8004);
    QVERIFY(Free(0) && Free(1) && Free(2) && Free(3));
}

QTEST_GUILESS_MAIN(CorvixPortPoolTest)
#include "tst_CorvixPortPool.moc"
