/*
 * Tests how H.264 frames in Annex B form are classified by their NAL units and slice headers. The
 * frames are joined from the small units below, whose header byte holds the NAL type in its low
 * five bits (0x67 gives 7, an SPS). Further tests check the reported parameter set positions and
 * the detection of gaps in RTP sequence numbers.
 */
#include "H264FrameKind.h"
#include "RTPFrame.h"

#include <QtTest>

namespace {

// The length is given because the text starts with zero bytes. The units below are built from this
// constant, so it must stay ahead of them.
const QByteArray kStart("\0\0\0\1", 4);
// NAL units behind their start codes: an SPS and a PPS long enough to be kept, an IDR slice,
// an I slice and a P slice (first_mb_in_slice 0, slice_type 7 or 5).
const QByteArray kSps = kStart + QByteArray("\x67\x42\x00\x1e\xab\xcd", 6);
const QByteArray kPps = kStart + QByteArray("\x68\xce\x38\x80", 4);
const QByteArray kIdr = kStart + QByteArray("\x65\x88\x84", 3);
const QByteArray kISlice = kStart + QByteArray("\x41\x88\x84", 3);
const QByteArray kPSlice = kStart + QByteArray("\x41\x98\x84", 3);

} // namespace

class H264FrameKindTest : public QObject
{
    Q_OBJECT

private slots:
    void classify_data();
    void classify();
    void parameterSets();
    void sequenceGaps();
};

void H264FrameKindTest::classify_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("frameType");
    QTest::addColumn<int>("nalType");
    QTest::addColumn<bool>("keyPoint");
    QTest::addColumn<bool>("parameterSetsLead");
    QTest::addColumn<bool>("stray");

    QTest::newRow("IDR") << kIdr << int(RTPFrame::FrameKey) << 5 << true << false << false;
    QTest::newRow("I slice") << kISlice << int(RTPFrame::FrameKey) << 1 << true << false << false;
    QTest::newRow("P slice") << kPSlice << int(RTPFrame::FrameSliceBase) + 5 << 1 << false << false << false;
    QTest::newRow("delimiter of I slices") << kStart + QByteArray("\x09\x10", 2) + kPSlice << int(RTPFrame::FrameKey)
                                           << 9 << true << false << false;
    QTest::newRow("delimiter, then P") << kStart + QByteArray("\x09\x30", 2) + kPSlice
                                       << int(RTPFrame::FrameSliceBase) + 5 << 1 << false << false << false;
    QTest::newRow("parameter sets, then IDR") << kSps + kPps + kIdr << int(RTPFrame::FrameKey) << 7 << true << true
                                              << false;
    QTest::newRow("parameter sets alone") << kSps + kPps << int(RTPFrame::FramePps) << 7 << false << true << false;
    // Behind the first start code comes another one, so the type is read from a zero byte.
    QTest::newRow("stray start code") << kStart + kSps + kPps + kIdr << int(RTPFrame::FrameKey) << 0 << true << false
                                      << true;
    QTest::newRow("no start code") << QByteArray("\x65\x88", 2) << int(RTPFrame::FrameUnknown) << -1 << false << false
                                   << false;
    // Type 31 (0x1f) doesn't replace the SEI found before it.
    QTest::newRow("unknown unit behind SEI") << kStart + QByteArray("\x06\x05\x01\x00\x80", 5) + kStart
            + QByteArray("\x1f\x00\x00\x00", 4)
                                             << int(RTPFrame::FrameSei) << 6 << false << false << false;
}

void H264FrameKindTest::classify()
{
    QFETCH(QByteArray, frame);
    const H264FrameKind kind = ClassifyH264Frame(frame);
    QTEST(kind.frameType, "frameType");
    QTEST(kind.nalType, "nalType");
    QTEST(kind.keyPoint, "keyPoint");
    QTEST(kind.parameterSetsLead, "parameterSetsLead");
    QTEST(kind.strayStartCode, "stray");
}

void H264FrameKindTest::parameterSets()
{
    const QByteArray frame = kSps + kPps + kIdr;
    const H264FrameKind kind = ClassifyH264Frame(frame);
    // Positions and lengths take in the start code: the SPS is at 0 with length 10, the PPS at 10
    // with length 8.
    QCOMPARE(frame.mid(kind.spsAt, kind.spsLength), kSps);
    QCOMPARE(frame.mid(kind.ppsAt, kind.ppsLength), kPps);
    QCOMPARE(H264AnnexBUnits(frame, 0).size(), 3);
    QCOMPARE(H264ParameterSetId(kPps), 0);
    QCOMPARE(ClassifyH264Frame(kIdr).spsAt, -1);
}

void H264FrameKindTest::sequenceGaps()
{
    QVERIFY(!IsRtpSequenceGap(10, 11));
    QVERIFY(!IsRtpSequenceGap(65535, 0));
    QVERIFY(IsRtpSequenceGap(10, 12));
    // A repeated number counts as a gap too.
    QVERIFY(IsRtpSequenceGap(10, 10));
}

QTEST_GUILESS_MAIN(H264FrameKindTest)
#include "tst_H264FrameKind.moc"
