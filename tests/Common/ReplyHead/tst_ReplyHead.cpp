#include "CReplyHead.h"

#include <QtTest>

Q_DECLARE_METATYPE(CReplyHead::State)

class TestReplyHead : public QObject
{
    Q_OBJECT

private slots:
    void judgesReplies_data();
    void judgesReplies();
    void headBoundIsSixtyFourKiB();
    void fieldsAreFoundIgnoringCase();
};

void TestReplyHead::judgesReplies_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<CReplyHead::State>("state");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("contentLength");

    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    QTest::newRow("whole with body") << ok + "Content-Length: 3\r\n\r\nabc" << CReplyHead::Complete << 200 << 3;
    QTest::newRow("body still coming") << ok + "Content-Length: 10\r\n\r\nabcd" << CReplyHead::Incomplete << 200 << 10;
    QTest::newRow("head still coming") << ok + "Content-Len" << CReplyHead::Incomplete << 0 << 0;
    QTest::newRow("no length, whole at empty line") << ok + "Server: x\r\n\r\n" << CReplyHead::Complete << 200 << 0;
    QTest::newRow("no blank after colon") << ok + "Content-Length:123\r\n\r\n" << CReplyHead::Incomplete << 200 << 123;
    QTest::newRow("blanks and tab after colon") << ok + "Content-Length: \t 2\r\n\r\nab" << CReplyHead::Complete
                                                << 200 << 2;
    QTest::newRow("lower-case name") << ok + "content-length: 2\r\n\r\nab" << CReplyHead::Complete << 200 << 2;
    QTest::newRow("other names ending alike") << ok + "X-Content-Length: 9\r\nContent-Length-2: 9\r\n\r\n"
                                              << CReplyHead::Complete << 200 << 0;
    QTest::newRow("rtsp") << QByteArray("RTSP/1.0 401 Unauthorized\r\nCSeq: 3\r\n\r\n") << CReplyHead::Complete << 401
                          << 0;
    QTest::newRow("not found") << QByteArray("HTTP/1.0 404 Not Found\r\n\r\n") << CReplyHead::Complete << 404 << 0;
    QTest::newRow("status without reason") << QByteArray("http/1.1 204\r\n\r\n") << CReplyHead::Complete << 204 << 0;
    QTest::newRow("no status line") << QByteArray("GARBAGE 200\r\n\r\n") << CReplyHead::Complete << 0 << 0;
    QTest::newRow("two-digit status") << QByteArray("HTTP/1.1 20 OK\r\n\r\n") << CReplyHead::Complete << 0 << 0;
    QTest::newRow("four-digit status") << QByteArray("HTTP/1.1 2000 OK\r\n\r\n") << CReplyHead::Complete << 0 << 0;
    QTest::newRow("largest body") << ok + "Content-Length: 1048576\r\n\r\n" << CReplyHead::Incomplete << 200
                                  << 1048576;
    QTest::newRow("body over 1 MiB") << ok + "Content-Length: 1048577\r\n\r\n" << CReplyHead::Refused << 200 << 0;
    QTest::newRow("huge length") << ok + "Content-Length: 99999999999999999999\r\n\r\n" << CReplyHead::Refused
                                 << 200 << 0;
    QTest::newRow("negative length") << ok + "Content-Length: -5\r\n\r\n" << CReplyHead::Refused << 200 << 0;
    QTest::newRow("length not a number") << ok + "Content-Length: ten\r\n\r\n" << CReplyHead::Refused << 200 << 0;
    QTest::newRow("empty length") << ok + "Content-Length:\r\n\r\n" << CReplyHead::Refused << 200 << 0;
    QTest::newRow("NUL in head") << ok + QByteArray("X: a\0b\r\n\r\n", 10) << CReplyHead::Refused << 0 << 0;
    QTest::newRow("nothing") << QByteArray() << CReplyHead::Incomplete << 0 << 0;
}

void TestReplyHead::judgesReplies()
{
    QFETCH(QByteArray, bytes);
    QFETCH(CReplyHead::State, state);
    QFETCH(int, status);
    QFETCH(int, contentLength);

    CReplyHead head;
    QCOMPARE(head.Read(bytes.constData(), std::size_t(bytes.size())), state);
    QCOMPARE(head.GetStatus(), status);
    QCOMPARE(head.GetContentLength(), contentLength);
    if (state == CReplyHead::Complete) {
        QCOMPARE(head.GetHeadLength(), bytes.indexOf("\r\n\r\n") + 4);
        QCOMPARE(head.GetReplyLength(), bytes.size());
    }
}

void TestReplyHead::headBoundIsSixtyFourKiB()
{
    const QByteArray start = "HTTP/1.1 200 OK\r\nX: ";
    const QByteArray end = "\r\n\r\n";
    const QByteArray largest = start + QByteArray(CReplyHead::kMaxHeadBytes - start.size() - end.size(), 'a') + end;
    CReplyHead head;
    QCOMPARE(head.Read(largest.constData(), std::size_t(largest.size())), CReplyHead::Complete);
    QCOMPARE(head.GetStatus(), 200);

    const QByteArray tooLong = start + 'a' + largest.mid(start.size());
    QCOMPARE(head.Read(tooLong.constData(), std::size_t(tooLong.size())), CReplyHead::Refused);

    const QByteArray endless(CReplyHead::kMaxHeadBytes, 'x');
    QCOMPARE(head.Read(endless.constData(), std::size_t(endless.size() - 1)), CReplyHead::Incomplete);
    QCOMPARE(head.Read(endless.constData(), std::size_t(endless.size())), CReplyHead::Refused);
}

void TestReplyHead::fieldsAreFoundIgnoringCase()
{
    const QByteArray bytes = "RTSP/1.0 401 Unauthorized\r\nCSeq:  7 \r\nWWW-Authenticate: Basic realm=\"a\"\r\n"
                             "www-authenticate: Digest realm=\"a\", nonce=\"n\"\r\nno colon here\r\n\r\n";
    CReplyHead head;
    QCOMPARE(head.Read(bytes.constData(), std::size_t(bytes.size())), CReplyHead::Complete);
    QCOMPARE(head.GetValue("cseq"), QByteArray("7"));
    QCOMPARE(head.GetValues("WWW-AUTHENTICATE"),
             (QList<QByteArray>{"Basic realm=\"a\"", "Digest realm=\"a\", nonce=\"n\""}));
    QVERIFY(head.GetValue("Session").isNull());
}

QTEST_GUILESS_MAIN(TestReplyHead)
#include "tst_ReplyHead.moc"
