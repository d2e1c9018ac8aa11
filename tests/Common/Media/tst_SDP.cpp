/*
 * Feeds session description texts to CSDP and compares the fields it leaves in its media records.
 * Most checks are table-driven: a slot ending in _data fills rows, and its partner fetches them by
 * column name, builds a text with Describe, parses it in a fresh CSDP and compares. Codec kinds
 * and codecs are written as plain numbers, so renumbering them in CSDP makes rows fail. The last
 * test also swaps the process-wide message handler and logging rules, which it must put back
 * before it checks anything.
 */
#include "CSDP.h"

#include <QtTest>

namespace {

// The length is given because the literal begins with a zero byte: without it QByteArray would
// measure a C string and come out empty. Expected parameter sets below each start with these four
// bytes.
const QByteArray kStart("\0\0\0\1", 4);

// A description with one media line, its attribute lines and the session part in front.
QByteArray Describe(const QByteArray& media, const QByteArray& session = "a=control:*\r\n")
{
    // The session part goes before the media part because lines after an m= line belong to that
    // media. Both arguments must bring their own CRLF. Callers pass constData() of the returned
    // temporary, which lives only until the end of that full expression.
    return "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=cam\r\nt=0 0\r\n" + session + media;
}

} // namespace

// Qt Test runs the private slots as tests. Each one builds its own CSDP objects, so no parser
// state passes from one row or test to the next.
class TestSDP : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a table with its test by the _data suffix, so the two must be renamed
    // together.
    void mediaCodec_data();
    void mediaCodec();
    void controlUrl_data();
    void controlUrl();
    void parameterSets_data();
    void parameterSets();
    void aacConfig_data();
    void aacConfig();
    void channelsConnectionAndPayloadMap();
    void longFieldsAreCut();
    void parameterSetsAreLoggedAtDebugLevelOnly();
};

// In these rows kind is 0 for video, 1 for audio and 2 for application. Kind, codec and
// codecPayloadType are all -1 when the encoding name is not recognised, whatever the m= line says.
// The payload type is otherwise that of the format which decided the codec.
void TestSDP::mediaCodec_data()
{
    QTest::addColumn<QByteArray>("media");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("clockRate");
    QTest::addColumn<int>("codecPayloadType");

    // No rtpmap line is needed here: payload type 0 alone gives the codec and 8000 Hz. The
    // parameter is 16 on this path but 8000 in the next row, where an rtpmap line names the same
    // codec.
    QTest::newRow("static PCMU") << QByteArray("m=audio 0 RTP/AVP 0\r\n") << 1 << 101 << 16 << 8000 << 0;
    QTest::newRow("static PCMU then rtpmap") << QByteArray("m=audio 0 RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\n") << 1
                                             << 101 << 8000 << 8000 << 0;
    QTest::newRow("static PCMA") << QByteArray("m=audio 0 RTP/AVP 8\r\n") << 1 << 102 << 16 << 8000 << 8;
    // The codec comes from the static payload type, but without an rtpmap line the clock rate
    // stays 0.
    QTest::newRow("static JPEG") << QByteArray("m=video 0 RTP/AVP 26\r\n") << 0 << 0 << 0 << 0 << 26;
    QTest::newRow("H264") << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n") << 0 << 2 << 0 << 90000
                          << 96;
    QTest::newRow("h264 lower case") << QByteArray("m=video 0 RTP/AVP 96\r\na=RTPMAP:96 h264/90000\r\n") << 0 << 2 << 0
                                     << 90000 << 96;
    QTest::newRow("H265") << QByteArray("m=video 0 RTP/AVP 98\r\na=rtpmap:98 H265/90000\r\n") << 0 << 3 << 0 << 90000
                          << 98;
    QTest::newRow("MP4V-ES") << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 MP4V-ES/90000\r\n") << 0 << 1 << 0
                             << 90000 << 96;
    QTest::newRow("MPEG4-GENERIC upper case")
        << QByteArray("m=audio 0 RTP/AVP 97\r\na=rtpmap:97 MPEG4-GENERIC/44100/2\r\n") << 1 << 104 << 0 << 44100 << 97;
    // The bitrate from the fmtp line becomes the codec parameter, 32000; the row above has no fmtp
    // line and keeps 0.
    QTest::newRow("AAC bit rate") << QByteArray("m=audio 0 RTP/AVP 97\r\na=rtpmap:97 mpeg4-generic/16000\r\n"
                                                "a=fmtp:97 bitrate=32000;config=1408\r\n")
                                  << 1 << 104 << 32000 << 16000 << 97;
    // The parameter is taken from the name's suffix: 24 becomes 24000.
    QTest::newRow("G726-24") << QByteArray("m=audio 0 RTP/AVP 98\r\na=rtpmap:98 G726-24/8000\r\n") << 1 << 103 << 24000
                             << 8000 << 98;
    QTest::newRow("L16") << QByteArray("m=audio 0 RTP/AVP 97\r\na=rtpmap:97 L16/16000/1\r\n") << 1 << 100 << 16
                         << 16000 << 97;
    // The name shares its first letter with L16 but must not match it. The clock rate is still
    // read from the rtpmap line although the codec is refused.
    QTest::newRow("LPC is not linear PCM") << QByteArray("m=audio 0 RTP/AVP 97\r\na=rtpmap:97 LPC/8000\r\n") << -1 << -1
                                           << 0 << 8000 << -1;
    QTest::newRow("ONVIF metadata") << QByteArray("m=application 0 RTP/AVP 107\r\n"
                                                  "a=rtpmap:107 vnd.onvif.metadata/90000\r\n")
                                    << 2 << 200 << 0 << 90000 << 107;
    QTest::newRow("unknown name") << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 VP8/90000\r\n") << -1 << -1 << 0
                                  << 90000 << -1;
    // Format 97 is missing from the m= line, so its mapping is skipped even though it comes first.
    // If it counted, the codec would be 0, as for JPEG.
    QTest::newRow("rtpmap of a format not listed")
        << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:97 JPEG/90000\r\na=rtpmap:96 H264/90000\r\n") << 0 << 2 << 0
        << 90000 << 96;
    // Both formats are listed, so the later JPEG mapping must not overwrite what format 96
    // settled.
    QTest::newRow("first listed format decides")
        << QByteArray("m=video 0 RTP/AVP 96 97\r\na=rtpmap:96 H264/90000\r\na=rtpmap:97 JPEG/90000\r\n") << 0 << 2
        << 0 << 90000 << 96;
    // Format 0 has a built-in meaning, yet 97 is listed first and wins. Otherwise the result would
    // be codec 101 at 8000 Hz.
    QTest::newRow("rtpmap before a static format")
        << QByteArray("m=audio 0 RTP/AVP 97 0\r\na=rtpmap:97 L16/16000\r\n") << 1 << 100 << 16 << 16000 << 97;
}

void TestSDP::mediaCodec()
{
    QFETCH(QByteArray, media);
    QFETCH(int, kind);
    QFETCH(int, codec);
    QFETCH(int, parameter);
    QFETCH(int, clockRate);
    QFETCH(int, codecPayloadType);

    CSDP sdp(Describe(media).constData());
    // This comes before the record is used: a failed QCOMPARE leaves the function, so a missing
    // media, for which GetMedia returns null, is not dereferenced below.
    QCOMPARE(sdp.GetMediaCount(), 1ul);
    const CSDP::_media_t* m = sdp.GetMedia(0);
    QCOMPARE(m->kind, kind);
    QCOMPARE(m->codec, codec);
    QCOMPARE(m->codecParameter, parameter);
    QCOMPARE(m->clockRate, clockRate);
    QCOMPARE(m->codecPayloadType, codecPayloadType);
}

// An empty session leaves out the session control line altogether, and an empty control leaves out
// the media one. The expected URL then depends on which of base, session control and media control
// are present.
void TestSDP::controlUrl_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("relative, base ends in slash") << QByteArray("rtsp://cam/stream/") << QByteArray()
                                                  << QByteArray("trackID=1") << QByteArray("rtsp://cam/stream/trackID=1");
    // A slash is inserted when the base lacks one, giving the same URL as the row above.
    QTest::newRow("relative, base without slash") << QByteArray("rtsp://cam/stream") << QByteArray()
                                                  << QByteArray("trackID=1") << QByteArray("rtsp://cam/stream/trackID=1");
    QTest::newRow("relative, no base") << QByteArray() << QByteArray() << QByteArray("trackID=1")
                                       << QByteArray("trackID=1");
    QTest::newRow("absolute") << QByteArray("rtsp://cam/stream/") << QByteArray()
                              << QByteArray("rtsp://other:554/live/track2") << QByteArray("rtsp://other:554/live/track2");
    QTest::newRow("absolute upper case") << QByteArray("rtsp://cam/") << QByteArray()
                                         << QByteArray("RTSP://CAM/x") << QByteArray("RTSP://CAM/x");
    // A value with a leading slash is kept as it stands and is not joined to the base.
    QTest::newRow("path") << QByteArray("rtsp://cam/") << QByteArray() << QByteArray("/media/1")
                          << QByteArray("/media/1");
    // The session control takes the place of the base. At media level the star is handled like any
    // relative name, so it is appended after a slash.
    QTest::newRow("star behind session control") << QByteArray("rtsp://cam/")
                                                 << QByteArray("a=control:rtsp://cam/s\r\n") << QByteArray("*")
                                                 << QByteArray("rtsp://cam/s/*");
    QTest::newRow("star behind session control with slash")
        << QByteArray() << QByteArray("a=control:rtsp://cam/s/\r\n") << QByteArray("*") << QByteArray("rtsp://cam/s/*");
    // With no control line of its own, the media takes the session URL with nothing appended.
    QTest::newRow("no control attribute") << QByteArray("rtsp://cam/") << QByteArray("a=control:rtsp://cam/all\r\n")
                                          << QByteArray() << QByteArray("rtsp://cam/all");
}

void TestSDP::controlUrl()
{
    QFETCH(QByteArray, base);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, control);
    QFETCH(QByteArray, expected);

    CSDP sdp;
    // The base is set before the text is parsed, and this is the order the expected URLs rely on.
    // For rows without a base, constData() of an empty array still points to a terminated empty
    // string, not null.
    sdp.SetControlAddr(base.constData());
    QByteArray media = "m=video 0 RTP/AVP 96\r\n";
    if (!control.isEmpty())
        media += "a=control:" + control + "\r\n";
    sdp.SetSDP(Describe(media, session).constData());
    QCOMPARE(QByteArray(sdp.GetMedia(0)->controlUrl.c_str()), expected);
    // Looking a media up by its resolved URL must return the very same record, not an equal copy.
    // The row without a control line skips this.
    if (!control.isEmpty())
        QCOMPARE(sdp.GetMedia(expected.constData()), sdp.GetMedia(0));
}

// The config column holds the accepted sets joined in order, each behind its own start code, while
// set1 and set2 hold the first two separately.
void TestSDP::parameterSets_data()
{
    QTest::addColumn<QByteArray>("media");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("set1");
    QTest::addColumn<QByteArray>("set2");
    QTest::addColumn<bool>("donFlag");

    // The expected bytes are decoded by Qt from the same texts that the fmtp lines carry, so
    // CSDP's decoder is measured against an independent one.
    const QByteArray sps = QByteArray::fromBase64("Z0LADNoFBn58BEAAAAMAQAAADIPFCqg=");
    const QByteArray pps = QByteArray::fromBase64("aM4PyA==");
    QTest::newRow("H.264 SPS and PPS")
        << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=fmtp:96 packetization-mode=1;"
                      "profile-level-id=42c00c;sprop-parameter-sets=Z0LADNoFBn58BEAAAAMAQAAADIPFCqg=,aM4PyA==\r\n")
        << kStart + sps + kStart + pps << kStart + sps << kStart + pps << false;
    QTest::newRow("upper-case parameter name")
        << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                      "a=fmtp:96 Sprop-Parameter-Sets=Z0LADNoFBn58BEAAAAMAQAAADIPFCqg=,aM4PyA==\r\n")
        << kStart + sps + kStart + pps << kStart + sps << kStart + pps << false;
    QTest::newRow("third set not taken")
        << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                      "a=fmtp:96 sprop-parameter-sets=Z0LADNoFBn58BEAAAAMAQAAADIPFCqg=,aM4PyA==,aM4PyA==\r\n")
        << kStart + sps + kStart + pps << kStart + sps << kStart + pps << false;
    // The star is outside the base64 alphabet. One bad set discards the whole list: the valid
    // second set is not kept either.
    QTest::newRow("SPS that does not decode")
        << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=fmtp:96 sprop-parameter-sets=Z0L*,aM4PyA==\r\n")
        << QByteArray() << QByteArray() << QByteArray() << false;
    // The fmtp line names format 97 while the media lists only 96, so its sets must not be
    // applied.
    QTest::newRow("fmtp of another format") << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                                                          "a=fmtp:97 sprop-parameter-sets=aM4PyA==,aM4PyA==\r\n")
                                            << QByteArray() << QByteArray() << QByteArray() << false;
    // All three sets enter the config, 3 x (4 + 2) = 18 bytes, but the two separate slots hold
    // just VPS and SPS. A sprop-max-don-diff above zero means packets carry decoding order
    // numbers, hence the true flag.
    QTest::newRow("H.265 sets") << QByteArray("m=video 0 RTP/AVP 98\r\na=rtpmap:98 H265/90000\r\n"
                                              "a=fmtp:98 sprop-vps=QAE=;sprop-sps=QgE=;sprop-pps=RAE=;"
                                              "sprop-max-don-diff=2\r\n")
                                << kStart + QByteArray("\x40\x01") + kStart + QByteArray("\x42\x01") + kStart
                                       + QByteArray("\x44\x01")
                                << kStart + QByteArray("\x40\x01") << kStart + QByteArray("\x42\x01") << true;
}

void TestSDP::parameterSets()
{
    QFETCH(QByteArray, media);
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, set1);
    QFETCH(QByteArray, set2);
    QFETCH(bool, donFlag);

    CSDP sdp(Describe(media).constData());
    const CSDP::_media_t* m = sdp.GetMedia(0);
    QCOMPARE(m->decoderConfig, config);
    QCOMPARE(m->parameterSets[0], set1);
    QCOMPARE(m->parameterSets[1], set2);
    QCOMPARE(m->decodingOrderNumbers, donFlag);
}

void TestSDP::aacConfig_data()
{
    QTest::addColumn<QByteArray>("fmtp");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<int>("objectType");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");

    // Bits of 12 10 are 00010 0100 0010 000: object type 2, rate index 4 for 44100 Hz, 2 channels.
    QTest::newRow("1210") << QByteArray("config=1210") << QByteArray("\x12\x10") << 2 << 44100 << 2;
    QTest::newRow("upper-case hex") << QByteArray("CONFIG=1408") << QByteArray("\x14\x08") << 2 << 16000 << 1;
    // Rate index 15 says that the rate follows as a 24-bit number. After 00010 1111 those bits
    // give 6000, and the next four give 1 channel.
    QTest::newRow("explicit rate") << QByteArray("config=17800bb808") << QByteArray("\x17\x80\x0b\xb8\x08", 5) << 2
                                   << 6000 << 1;
    // A missing last digit counts as zero, so 121 yields the same bytes as 1210.
    QTest::newRow("odd digit count") << QByteArray("config=121") << QByteArray("\x12\x10") << 2 << 44100 << 2;
    // Reading ends at the x and keeps the one full byte. Its first five bits give object type 2;
    // the three left are too few for the four-bit rate index, so rate and channels stay 0.
    QTest::newRow("stops at a bad digit") << QByteArray("config=12x0") << QByteArray("\x12") << 2 << 0 << 0;
}

void TestSDP::aacConfig()
{
    QFETCH(QByteArray, fmtp);
    QFETCH(QByteArray, config);
    QFETCH(int, objectType);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);

    // The rtpmap line says 44100/2 for every row, so the rows with other rates show that the AAC
    // fields come from config. The tested parameter sits mid-list, with spaces after the
    // semicolons and mixed-case names around it.
    const QByteArray media = "m=audio 0 RTP/AVP 97\r\na=rtpmap:97 mpeg4-generic/44100/2\r\n"
                             "a=fmtp:97 streamtype=5; profile-level-id=15; mode=AAC-hbr; "
                             + fmtp + "; SizeLength=13; IndexLength=3; IndexDeltaLength=3\r\n";
    CSDP sdp(Describe(media).constData());
    const CSDP::_media_t* m = sdp.GetMedia(0);
    QCOMPARE(m->decoderConfig, config);
    QCOMPARE(m->aacObjectType, objectType);
    QCOMPARE(m->aacSampleRate, sampleRate);
    QCOMPARE(m->aacChannels, channels);
    QCOMPARE(QByteArray(m->aacMode), QByteArray("AAC-hbr"));
    QCOMPARE(m->aacSizeLength, 13);
    QCOMPARE(m->aacIndexLength, 3);
    QCOMPARE(m->aacIndexDeltaLength, 3);
}

void TestSDP::channelsConnectionAndPayloadMap()
{
    CSDP sdp(Describe("m=video 554/2 RTP/AVP 96 26\r\na=rtpmap:96 H264/90000\r\n"
                      "c=IN IP4 224.2.1.1/127/3\r\n"
                      "m=audio 0 RTP/AVP 0 96\r\n"
                      "m=application 0 RTP/AVP 107\r\n",
                      "c=IN IP4 10.0.0.1/5\r\n")
                 .constData());
    QCOMPARE(sdp.GetMediaCount(), 3ul);
    // Each media takes two channels, so the bases run 0, 2, 4 in the order of the m= lines.
    QCOMPARE(sdp.GetMedia(0)->channelBase, 0);
    QCOMPARE(sdp.GetMedia(1)->channelBase, 2);
    QCOMPARE(sdp.GetMedia(2)->channelBase, 4);
    // An index equal to the count yields null rather than a record.
    QCOMPARE(sdp.GetMedia(3), nullptr);
    QCOMPARE(QByteArray(sdp.GetMedia(0)->mediaType), QByteArray("video"));
    QCOMPARE(QByteArray(sdp.GetMedia(0)->protocol), QByteArray("RTP/AVP"));
    QCOMPARE(sdp.GetMedia(0)->port, 554);
    QCOMPARE(sdp.GetMedia(0)->portCount, 2);
    QCOMPARE(QByteArray(sdp.GetMedia(0)->connectionAddress), QByteArray("224.2.1.1"));
    QCOMPARE(sdp.GetMedia(0)->ttl, 127);
    QCOMPARE(sdp.GetMedia(0)->addressCount, 3);
    QCOMPARE(QByteArray(sdp.GetMedia(1)->connectionAddress), QByteArray("10.0.0.1"));
    QCOMPARE(sdp.GetMedia(1)->ttl, 5);
    // A payload type listed by two media belongs to the first.
    QCOMPARE(sdp.GetMediaFmt(96), sdp.GetMedia(0));
    QCOMPARE(sdp.GetMediaFmt(26), sdp.GetMedia(0));
    // The argument is a payload type, not an index: 0 finds the second media, which lists it.
    QCOMPARE(sdp.GetMediaFmt(0), sdp.GetMedia(1));
    QCOMPARE(sdp.GetMediaFmt(107), sdp.GetMedia(2));
    // Type 8 is a known static format, but no media lists it, so nothing is found.
    QCOMPARE(sdp.GetMediaFmt(8), nullptr);

    // A new description replaces everything but the base URL.
    sdp.SetControlAddr("rtsp://cam/");
    // The text starts directly at an m= line, so the parser has to manage without the session
    // lines that Describe adds.
    sdp.SetSDP("m=video 0 RTP/AVP 26\r\na=control:track1\r\n");
    QCOMPARE(sdp.GetMediaCount(), 1ul);
    QCOMPARE(sdp.GetMediaFmt(96), nullptr);
    QCOMPARE(QByteArray(sdp.GetMedia(0)->controlUrl.c_str()), QByteArray("rtsp://cam/track1"));
}

void TestSDP::longFieldsAreCut()
{
    // At 400 characters the text exceeds every limit checked below. The cut copies must still be
    // terminated, since qstrlen counts up to the zero byte.
    const QByteArray longText(400, 'x');
    CSDP sdp(Describe("m=" + longText + " 0 " + longText + " 96\r\nc=IN IP4 " + longText + "\r\na=rtpmap:96 "
                          + longText + "/90000\r\na=fmtp:96 mode=" + longText + "\r\n",
                      "c=IN IP4 " + longText + "\r\n")
                 .constData());
    const CSDP::_media_t* m = sdp.GetMedia(0);
    QCOMPARE(qstrlen(m->mediaType), 11u);
    QCOMPARE(qstrlen(m->protocol), 19u);
    QCOMPARE(qstrlen(m->connectionAddress), 255u);
    QCOMPARE(qstrlen(m->encodingName), 31u);
    // The session address is cut at 15 characters, while the same text in the media's own c= line
    // keeps 255.
    QCOMPARE(qstrlen(sdp.GetSessionAddress()), 15u);
}

namespace {
// A Qt message handler is a plain function and cannot carry state, so the captured lines are kept
// at file level.
QStringList g_lines;
// Lines of every level are kept, so a parameter text logged as a warning or info would be caught
// as well.
void KeepLine(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_lines.append(text);
}
} // namespace

// Every open reads the session description: its parameter texts reach the log only when
// debug output is switched on for them.
void TestSDP::parameterSetsAreLoggedAtDebugLevelOnly()
{
    const char sdp[] = "v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                       "a=fmtp:96 packetization-mode=1;sprop-parameter-sets=Z0LADNoFBn58BEAAAAMAQAAADIPFCqg=,aM4PyA==\r\n";
    g_lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepLine);
    CSDP quiet;
    quiet.SetSDP(sdp);
    // The lines are copied here because the list is cleared and filled again by the second run.
    const QStringList quietLines = g_lines;
    QLoggingCategory::setFilterRules(QStringLiteral("zarrow4.sdp.debug=true"));
    g_lines.clear();
    CSDP verbose;
    verbose.SetSDP(sdp);
    // Rules and handler are restored before the checks: a failing QVERIFY returns at once and
    // would leave both changed for whatever runs next.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    // This shows that the quiet run did parse the sets, so the absence of their text in its log
    // means something.
    QVERIFY(!quiet.GetMedia(0)->decoderConfig.isEmpty());
    QVERIFY(quietLines.filter(QStringLiteral("Z0LADNoFBn58")).isEmpty());
    // The same search must succeed with debug on; otherwise the check above could pass merely
    // because the text is never logged.
    QVERIFY(!g_lines.filter(QStringLiteral("Z0LADNoFBn58")).isEmpty());
}

// The guiless form creates a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestSDP)
#include "tst_SDP.moc"
