/*
 * Checks the building blocks of an RTSP client on fixed byte strings, without opening a
 * connection. Addresses are parsed and written back as stream URLs, server challenges are turned
 * into Authorization lines, and bytes fed to a reader come out as replies or interleaved frames.
 * The request builder is tested together with the authorisation object because it places that
 * object's line in its output. Each test makes its own objects, so the tests share no state, but
 * within a test the order matters: a challenge has to arrive before a line is expected, and
 * request numbers count up from call to call.
 */
#include "CRtspAuth.h"
#include "CRtspReader.h"
#include "CRtspRequest.h"
#include "CRtspTunnel.h"
#include "CRtspUrl.h"

#include <QtTest>

// Qt Test runs each private slot as a test function, except that a slot ending in _data fills a
// table and the slot of the same name then runs once per row.
class RtspTest : public QObject
{
    Q_OBJECT

private slots:
    void urlParsing_data();
    void urlParsing();
    void noAuthorisationBeforeChallenge();
    void basicLine_data();
    void basicLine();
    void digestLine();
    void digestChallengeCannotBreakTheHeader();
    void replyFields_data();
    void replyFields();
    void transport_data();
    void transport();
    void rtpInfo_data();
    void rtpInfo();
    void refusedReplies_data();
    void refusedReplies();
    void streamDataIsSplit();
    void requestsCountAndCarryTheSession();
    void tunnel();
};

void RtspTest::urlParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("streamUrl");

    // A port of 0 means that the text named none. The parser leaves the default to its caller, and
    // urlParsing() puts in 554.
    QTest::newRow("address and path") << "10.0.0.5/1/stream1" << "10.0.0.5" << 0 << "rtsp://10.0.0.5:554/1/stream1";
    // The slash before the query is dropped: /live/?a=1 becomes /live?a=1.
    QTest::newRow("port, path and query") << "cam:8554/live/?a=1" << "cam" << 8554 << "rtsp://cam:8554/live?a=1";
    // The brackets are not part of the host, but the stream URL needs them back; otherwise the
    // colons of the address would run into the one before the port.
    QTest::newRow("IPv6") << "[fe80::1]:8554/s" << "fe80::1" << 8554 << "rtsp://[fe80::1]:8554/s";
    QTest::newRow("no path") << "cam" << "cam" << 0 << "rtsp://cam:554";
    // The host ends at the question mark, and a query that follows no path is left out of the
    // stream URL.
    QTest::newRow("query without path") << "cam?x=1" << "cam" << 0 << "rtsp://cam:554";
    // An unreadable port does not make parsing fail. It counts as missing, so the port is 0 and
    // the URL gets 554.
    QTest::newRow("port not a number") << "cam:abc/x" << "cam" << 0 << "rtsp://cam:554/x";
}

void RtspTest::urlParsing()
{
    QFETCH(QString, text);
    _http_url url;
    QVERIFY(CRtspUrl::Parse(text.toUtf8(), url));
    QTEST(url.host, "host");
    QTEST(int(url.port), "port");
    QTEST(QString::fromUtf8(CRtspUrl::StreamUrl(url, url.port ? url.port : 554)), "streamUrl");
}

void RtspTest::noAuthorisationBeforeChallenge()
{
    CRtspAuth auth;
    auth.SetCredentials("admin", "pw");
    // An empty line is what lets a request be built the same way before and after a challenge;
    // requestsCountAndCarryTheSession() relies on it for its first request.
    QVERIFY(auth.Line("DESCRIBE", "rtsp://cam:554/s").isEmpty());
    // A scheme that is not supported is refused and must leave nothing behind, so the next line is
    // still empty.
    QVERIFY(!auth.OnChallenge("Negotiate abc"));
    QVERIFY(auth.Line("DESCRIBE", "rtsp://cam:554/s").isEmpty());
}

void RtspTest::basicLine_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("line");

    // The colon is encoded even when no password follows it. The user and the colon make six
    // bytes, which Base64 turns into eight characters without padding.
    QTest::newRow("empty password") << "admin" << "" << QByteArray("Authorization: Basic YWRtaW46\r\n");
    // Credentials are encoded as UTF-8, where the ü takes two bytes. With the colon and password
    // that makes ten bytes, hence the two padding signs.
    QTest::newRow("non-ASCII user") << QString::fromUtf8("Jürgen") << "pw"
                                    << QByteArray("Authorization: Basic SsO8cmdlbjpwdw==\r\n");
}

void RtspTest::basicLine()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    CRtspAuth auth;
    auth.SetCredentials(user.toUtf8(), password.toUtf8());
    QVERIFY(auth.OnChallenge("Basic realm=\"cam\""));
    QTEST(auth.Line("OPTIONS", "rtsp://cam:554/s"), "line");
}

void RtspTest::digestLine()
{
    // Values of RFC 2617's example without quality of protection; the response was
    // computed apart from this code.
    CRtspAuth auth;
    auth.SetCredentials("Mufasa", "Circle Of Life");
    // Without a qop in the challenge, no client nonce or counter enters the hash, so the response
    // is the same on every run and can be compared with a fixed value.
    QVERIFY(auth.OnChallenge("Digest realm=\"testrealm@host.com\", nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\""));
    // The method and URI are part of the hash, so a line is valid for one kind of request to one
    // address and has to be built anew for the next.
    const QByteArray line = auth.Line("GET", "/dir/index.html");
    QVERIFY(line.startsWith("Authorization: Digest username=\"Mufasa\", realm=\"testrealm@host.com\""));
    QVERIFY(line.contains("uri=\"/dir/index.html\""));
    QVERIFY(line.contains("response=\"670fd8c2df070c60b045671b8b24ff02\""));
    QVERIFY(!line.contains("qop"));
    QVERIFY(line.endsWith("\r\n"));

    // A second challenge on the same object replaces the first. The server offers two kinds of
    // protection here and the line must name just one, auth.
    QVERIFY(auth.OnChallenge("Digest realm=\"r\", nonce=\"n2\", qop=\"auth,auth-int\", opaque=\"op\""));
    const QByteArray withQop = auth.Line("DESCRIBE", "rtsp://cam:554/s");
    // The counter starts at 1 for the new nonce although a line was already built for the old one.
    // The cnonce is checked for presence alone, as its value is not fixed here.
    QVERIFY(withQop.contains(", qop=auth, nc=00000001, cnonce=\""));
    QVERIFY(withQop.contains("opaque=\"op\""));
    // The counter has to rise with each line built for the same nonce, since a server may refuse a
    // count that it has already seen.
    QVERIFY(auth.Line("PLAY", "rtsp://cam:554/s").contains("nc=00000002"));
}

void RtspTest::digestChallengeCannotBreakTheHeader()
{
    CRtspAuth auth;
    auth.SetCredentials("u", "p");
    // The realm holds a real carriage return and line feed. Copied as they are into the answer,
    // they would end the header line early and start another one.
    QVERIFY(auth.OnChallenge("Digest realm=\"a\r\nX-Injected: 1\", nonce=\"n\""));
    const QByteArray line = auth.Line("OPTIONS", "rtsp://cam:554/s");
    // One line feed in total means that the one closing the line is the only one left.
    QCOMPARE(line.count('\n'), 1);
    QVERIFY(line.endsWith("\r\n"));
    // Just the two line-end characters are removed. The text on both sides of them is kept and
    // joined.
    QCOMPARE(auth.GetRealm(), QByteArray("aX-Injected: 1"));
}

void RtspTest::replyFields_data()
{
    // A reply without CSeq is expected to give -1, and one without a usable time-out gives 0.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("cseq");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QByteArray>("contentBase");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("describe") << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 2\r\nContent-Base: rtsp://cam/s/\r\n"
                                            "Content-Length: 4\r\n\r\nv=0\n")
                              << 200 << 2 << QByteArray() << 0 << QByteArray("rtsp://cam/s/") << QByteArray("v=0\n");
    // Header names match in either case and need no space after the colon. The time-out is cut off
    // the session identifier, which later requests send back alone.
    QTest::newRow("session with time-out") << QByteArray("RTSP/1.0 200 OK\r\ncseq:3\r\nSession: 12AB;timeout=60\r\n\r\n")
                                           << 200 << 3 << QByteArray("12AB") << 60 << QByteArray() << QByteArray();
    // The spaces are trimmed from the identifier, but a time-out written with spaces round its
    // name and equals sign is not recognised and stays 0.
    QTest::newRow("time-out written oddly") << QByteArray("RTSP/1.0 200 OK\r\nSession: x ; Timeout = 8 \r\n\r\n")
                                            << 200 << -1 << QByteArray("x") << 0 << QByteArray() << QByteArray();
    QTest::newRow("time-out not a number") << QByteArray("RTSP/1.0 200 OK\r\nSession: x;timeout=-5\r\n\r\n")
                                           << 200 << -1 << QByteArray("x") << 0 << QByteArray() << QByteArray();
    // The explicit length keeps the zero bytes. The four-byte header ($, channel 0, length 2) and
    // its payload xy must be skipped before the status line is found.
    QTest::newRow("interleaved data first") << QByteArray("$\0\0\2xy", 6) + "RTSP/1.0 454 Session Not Found\r\nCSeq: 9\r\n\r\n"
                                            << 454 << 9 << QByteArray() << 0 << QByteArray() << QByteArray();
    // The same reader takes the HTTP answer that opens a tunnel, so its status line has to be
    // accepted as well.
    QTest::newRow("tunnel GET answer") << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: application/x-rtsp-tunnelled\r\n\r\n")
                                       << 200 << -1 << QByteArray() << 0 << QByteArray() << QByteArray();
}

void RtspTest::replyFields()
{
    QFETCH(QByteArray, bytes);
    CRtspReader reader;
    // The last byte is held back to prove that a partial reply is reported as such and stays
    // buffered. In the row with a body that byte belongs to the body, in the others to the blank
    // line ending the head.
    reader.Append(bytes.left(bytes.size() - 1));
    CRtspReader::Response response;
    QCOMPARE(reader.TakeResponse(&response), CRtspReader::Incomplete);
    reader.Append(bytes.right(1));
    QCOMPARE(reader.TakeResponse(&response), CRtspReader::Complete);
    // Taking a reply removes all its bytes, body and any frame before it included, so the next
    // reply starts at the front of the buffer.
    QCOMPARE(reader.Size(), 0);
    QTEST(response.reply.GetStatus(), "status");
    QTEST(response.reply.GetCSeq(), "cseq");
    QTEST(response.reply.GetSession(), "session");
    QTEST(response.reply.GetSessionTimeout(), "timeout");
    QTEST(response.reply.GetContentBase(), "contentBase");
    QTEST(response.body, "body");
}

void RtspTest::transport_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("rtpChannel");
    QTest::addColumn<int>("rtcpChannel");
    QTest::addColumn<int>("serverPort");
    QTest::addColumn<int>("clientPort");
    QTest::addColumn<bool>("hasSsrc");
    QTest::addColumn<uint>("ssrc");

    // The ssrc is read as hexadecimal, so 0A1B2C3D gives 0x0A1B2C3D.
    QTest::newRow("interleaved with ssrc") << QByteArray("RTP/AVP/TCP;unicast;interleaved=2-3;ssrc=0A1B2C3D") << 2 << 3
                                           << 0 << 0 << true << 0x0A1B2C3Du;
    // When one channel is named, RTCP is taken to use the next one: 4 gives 4 and 5.
    QTest::newRow("one channel") << QByteArray("RTP/AVP/TCP;interleaved=4") << 4 << 5 << 0 << 0 << false << 0u;
    // The first port of each pair is the RTP port. Channels are -1 because 0 is a valid channel
    // number.
    QTest::newRow("udp ports") << QByteArray("RTP/AVP;unicast;client_port=8000-8001;server_port=6970-6971") << -1
                               << -1 << 6970 << 8000 << false << 0u;
    // An interleaved frame has one byte for its channel, so 256 cannot occur and both channels
    // stay unset.
    QTest::newRow("channel beyond a byte") << QByteArray("RTP/AVP/TCP;interleaved=256-257") << -1 << -1 << 0 << 0
                                           << false << 0u;
    // 70000 must be refused and not cut to 16 bits, which would give the wrong but plausible port
    // 4464.
    QTest::newRow("port beyond 16 bits") << QByteArray("RTP/AVP;server_port=70000-70001") << -1 << -1 << 0 << 0
                                         << false << 0u;
    // Nine hexadecimal digits do not fit in 32 bits. The ssrc is dropped, while the channels of
    // the same header are still used.
    QTest::newRow("ssrc too long") << QByteArray("RTP/AVP/TCP;interleaved=0-1;ssrc=123456789") << 0 << 1 << 0 << 0
                                   << false << 0u;
    QTest::newRow("ssrc not hexadecimal") << QByteArray("RTP/AVP/TCP;ssrc=xyz") << -1 << -1 << 0 << 0 << false << 0u;
}

void RtspTest::transport()
{
    QFETCH(QByteArray, value);
    const QByteArray bytes = "RTSP/1.0 200 OK\r\nCSeq: 3\r\nTransport: " + value + "\r\n\r\n";
    CRtspReply reply;
    QCOMPARE(reply.Read(bytes.constData(), size_t(bytes.size())), CReplyHead::Complete);
    // The header counts as present even in the rows where some of its values are unusable.
    QVERIFY(reply.HasTransport());
    const CRtspReply::Transport transport = reply.GetTransport();
    QTEST(transport.rtpChannel, "rtpChannel");
    QTEST(transport.rtcpChannel, "rtcpChannel");
    // QTEST needs the same type as the table column, hence the casts here and below.
    QTEST(int(transport.serverRtpPort), "serverPort");
    QTEST(int(transport.clientRtpPort), "clientPort");
    QTEST(transport.hasSsrc, "hasSsrc");
    QTEST(uint(transport.ssrc), "ssrc");
}

void RtspTest::rtpInfo_data()
{
    QTest::addColumn<QByteArray>("value");
    // Each entry naming a URL: "url seq", or "url -" without a sequence number.
    QTest::addColumn<QStringList>("entries");
    // Commas part the entries and semicolons the fields within one. The second entry has sequence
    // number 0, which is a real value, so a separate flag must tell it from a missing one.
    QTest::newRow("two media") << QByteArray("url=rtsp://cam/s/stream=0;seq=29161;rtptime=3450012, "
                                             "url=rtsp://cam/s/stream=1;seq=0;rtptime=1")
                               << QStringList{"rtsp://cam/s/stream=0 29161", "rtsp://cam/s/stream=1 0"};
    // The fields may come in another order, and 65535 is the highest number that fits.
    QTest::newRow("seq after rtptime") << QByteArray("url=rtsp://cam/a;rtptime=7;seq=65535")
                                       << QStringList{"rtsp://cam/a 65535"};
    QTest::newRow("no seq") << QByteArray("url=rtsp://cam/a;rtptime=7") << QStringList{"rtsp://cam/a -"};
    // 65536 must not wrap to 0. The entry keeps its URL and just loses the sequence number.
    QTest::newRow("seq beyond 16 bits") << QByteArray("url=rtsp://cam/a;seq=65536") << QStringList{"rtsp://cam/a -"};
    QTest::newRow("seq not a number") << QByteArray("url=rtsp://cam/a;seq=-3") << QStringList{"rtsp://cam/a -"};
    // An entry without a URL cannot be matched to a stream and is left out, but the entry after it
    // is still read.
    QTest::newRow("entry without url") << QByteArray("seq=5;rtptime=7, url=rtsp://cam/b;seq=6")
                                       << QStringList{"rtsp://cam/b 6"};
    QTest::newRow("none") << QByteArray() << QStringList();
}

void RtspTest::rtpInfo()
{
    QFETCH(QByteArray, value);
    QFETCH(QStringList, entries);
    // An empty value leaves the whole header out, so the last row tests a reply without RTP-Info
    // and not one with an empty field.
    const QByteArray bytes = "RTSP/1.0 200 OK\r\nCSeq: 5\r\n" + (value.isEmpty() ? QByteArray() : "RTP-Info: " + value + "\r\n")
                             + "\r\n";
    CRtspReply reply;
    QCOMPARE(reply.Read(bytes.constData(), size_t(bytes.size())), CReplyHead::Complete);
    QStringList read;
    // Turning each entry into text lets a single comparison cover the number, order and content of
    // the entries.
    for (const CRtspReply::RtpInfo& info : reply.GetRtpInfo())
        read << QString::fromLatin1(info.url) + (info.hasSeq ? QStringLiteral(" %1").arg(info.seq) : QStringLiteral(" -"));
    QCOMPARE(read, entries);
}

void RtspTest::refusedReplies_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The digits before the x must not be taken as a length of 1, or the reader would lose its
    // place in the stream.
    QTest::newRow("length not a number") << QByteArray("RTSP/1.0 200 OK\r\nContent-Length: 1x\r\n\r\n");
    // The announced length is enough for a refusal; the row holds no body bytes, so the reader
    // must not wait for them.
    QTest::newRow("body over 1 MiB") << QByteArray("RTSP/1.0 200 OK\r\nContent-Length: 2000000\r\n\r\n");
    // The explicit length carries the bytes behind the NUL. Without it the array would end at the
    // NUL and look like a head still to be completed.
    QTest::newRow("NUL in the head") << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 1\0\r\n\r\n", 30);
    // 70000 bytes are more than 64 KiB (65536). Without this limit an endless head would be
    // reported as incomplete for ever and the buffer would keep growing.
    QTest::newRow("no head end in 64 KiB") << QByteArray("RTSP/1.0 200 OK\r\n") + QByteArray(70000, 'a');
    QTest::newRow("garbage without status line") << QByteArray(70000, 'x');
}

void RtspTest::refusedReplies()
{
    QFETCH(QByteArray, bytes);
    CRtspReader reader;
    reader.Append(bytes);
    CRtspReader::Response response;
    QCOMPARE(reader.TakeResponse(&response), CRtspReader::Malformed);
}

// Frames and answers while streaming, with bytes that are neither between them.
void RtspTest::streamDataIsSplit()
{
    // The literal is split because a, b and c are hexadecimal digits and would otherwise be read
    // as part of the escape before them. Four header bytes and three of payload make 7.
    const QByteArray frame1("$\x00\x00\x03" "abc", 7);
    const QByteArray rtcp("$\x01\x00\x01" "r", 5);
    // The body consists of frame markers. They must be passed over by Content-Length and not be
    // taken for the start of a frame.
    const QByteArray answer("RTSP/1.0 200 OK\r\nCSeq: 7\r\nContent-Length: 4\r\n\r\n$$$$");
    // This length is unreadable, so the reply must not be handed out, yet the frame behind it
    // still has to be found.
    const QByteArray refusedAnswer("RTSP/1.0 200 OK\r\nCSeq: 8\r\nContent-Length: zz\r\n\r\n");
    const QByteArray frame2("$\x00\x00\x02" "de", 6);
    const QByteArray stream = QByteArray(100, char(0xAA)) + frame1 + rtcp + answer + QByteArray(5, 'x') + refusedAnswer
        + frame2;
    CRtspReader reader;
    QList<QByteArray> frames;
    QList<int> cseqs;
    // Byte by byte: nothing is handed out twice or before it is whole.
    for (char byte : stream) {
        // With one byte per call, every header, length field and body is cut at each possible
        // place.
        reader.Append(QByteArray(1, byte));
        reader.TakeStreamData(
            [&](int channel, const char* data, int length) {
                // The payload comes with a length and no promise of a closing zero, so it is
                // copied by that length.
                frames.append(QByteArray::number(channel) + ':' + QByteArray(data, length));
            },
            [&](const CRtspReply& reply) { cseqs.append(reply.GetCSeq()); }, [] { return false; });
    }
    QCOMPARE(frames, QList<QByteArray>({"0:abc", "1:r", "0:de"}));
    QCOMPARE(cseqs, QList<int>({7}));
    // Fewer bytes than a frame header may be left over. More would mean that skipped or delivered
    // data stays in the buffer.
    QVERIFY(reader.Size() < 4);
}

void RtspTest::requestsCountAndCarryTheSession()
{
    CRtspAuth auth;
    auth.SetCredentials("admin", "pw");
    CRtspRequest request("S2-RTSP-Agent");
    // The authorisation object is passed but has no challenge yet, so the request carries no
    // Authorization line.
    QCOMPARE(request.Build("OPTIONS", "rtsp://cam:554/s", QByteArray(), &auth),
             QByteArray("OPTIONS rtsp://cam:554/s RTSP/1.0\r\nCSeq: 1\r\nUser-Agent: S2-RTSP-Agent\r\n\r\n"));
    QVERIFY(auth.OnChallenge("Basic realm=\"cam\""));
    request.SetSession("12AB");
    // An empty session must not erase the one already known, because replies without a Session
    // header yield an empty value.
    request.SetSession(QByteArray());
    // The extra text has to bring its own line end, as it is placed directly behind CSeq. Session
    // and authorisation follow it.
    QCOMPARE(request.Build("SETUP", "rtsp://cam:554/s/track1", "Transport: RTP/AVP/TCP;interleaved=0-1\r\n", &auth),
             QByteArray("SETUP rtsp://cam:554/s/track1 RTSP/1.0\r\nCSeq: 2\r\n"
                        "Transport: RTP/AVP/TCP;interleaved=0-1\r\nSession: 12AB\r\n"
                        "Authorization: Basic YWRtaW46cHc=\r\nUser-Agent: S2-RTSP-Agent\r\n\r\n"));
    // Taking a number by hand uses it up: the two requests had 1 and 2, so this is 3.
    QCOMPARE(request.TakeCSeq(), 3u);
    // A reset forgets the session and starts counting again, so the next request is number 1.
    request.Reset();
    QVERIFY(request.GetSessionLine().isEmpty());
    // The authorisation object is optional; with a null pointer the User-Agent follows CSeq
    // directly.
    QVERIFY(request.Build("PLAY", "rtsp://cam:554/s", QByteArray(), nullptr).startsWith(
        "PLAY rtsp://cam:554/s RTSP/1.0\r\nCSeq: 1\r\nUser-Agent: "));
}

void RtspTest::tunnel()
{
    const QByteArray cookie = CRtspTunnel::NewCookie();
    QCOMPARE(cookie.size(), CRtspTunnel::kCookieLength);
    QVERIFY(QRegularExpression("^[0-9a-f]{17}$").match(QString::fromLatin1(cookie)).hasMatch());
    // Each tunnel needs its own cookie, since a server uses it to pair the GET connection with the
    // POST connection.
    QVERIFY(CRtspTunnel::NewCookie() != cookie);

    const QByteArray get = CRtspTunnel::GetRequest("/s", QByteArray(), "UA", cookie);
    // An empty authorisation adds no blank line, which would end the head too early.
    QVERIFY(get.startsWith("GET /s HTTP/1.0\r\nUser-Agent: UA\r\nx-sessioncookie: " + cookie + "\r\n"));
    QVERIFY(get.endsWith("Accept: application/x-rtsp-tunnelled\r\nPragma: no-cache\r\nCache-Control: no-cache\r\n\r\n"));
    const QByteArray post = CRtspTunnel::PostRequest("/s", "Authorization: Basic YQ==\r\n", "UA", cookie);
    QVERIFY(post.startsWith("POST /s HTTP/1.0\r\nAuthorization: Basic YQ==\r\nUser-Agent: UA\r\nx-sessioncookie: "));
    // PostRequest() is given no body, so this length is a fixed figure and not measured from the
    // requests sent later.
    QVERIFY(post.contains("\r\nContent-Length: 32767\r\n"));

    const QByteArray request = "OPTIONS rtsp://cam:80/s RTSP/1.0\r\nCSeq: 3\r\n\r\n";
    const QByteArray encoded = CRtspTunnel::Encode(request);
    // The encoded request must be one unbroken run of Base64, without the line breaks that some
    // encoders add.
    QVERIFY(!encoded.contains('\n'));
    QCOMPARE(QByteArray::fromBase64(encoded), request);
}

// The guiless main creates a core application without a window system. The moc output is included
// below because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(RtspTest)
#include "tst_Rtsp.moc"
