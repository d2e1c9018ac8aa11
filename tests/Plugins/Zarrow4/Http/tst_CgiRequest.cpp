#include "LoopbackHttpServer.h"
#include "QCgiRequest.h"

#include <QNetworkProxy>
#include <QSignalSpy>
#include <QtTest>

class CgiRequestTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    void sendsRequest_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("authorization");

        QTest::newRow("get") << int(QCgiRequest::HTTP_GET) << "admin" << "se:cret"
                             << QByteArray("GET /cgi-bin/param.cgi?a=1&b=2 HTTP/1.1") << QByteArray()
                             << QByteArray() << "Basic " + QByteArray("admin:se:cret").toBase64();
        QTest::newRow("post") << int(QCgiRequest::HTTP_POST) << "admin" << ""
                              << QByteArray("POST /cgi-bin/param.cgi HTTP/1.1")
                              << QByteArray("application/x-www-form-urlencoded") << QByteArray("a=1&b=2")
                              << "Basic " + QByteArray("admin:").toBase64();
        QTest::newRow("no credentials") << int(QCgiRequest::HTTP_GET) << "" << ""
                                        << QByteArray("GET /cgi-bin/param.cgi?a=1&b=2 HTTP/1.1")
                                        << QByteArray() << QByteArray() << QByteArray();
    }

    void sendsRequest()
    {
        QFETCH(int, method);
        QFETCH(QString, user);
        QFETCH(QString, password);
        LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
            return LoopbackHttpServer::Reply(200, "ok=1");
        });
        const quint16 port = server.Start();
        QCgiRequest cgi;
        QSignalSpy finished(&cgi, &QCgiRequest::signalRequestFinished);
        QUrlQuery query;
        query.addQueryItem("a", "1");
        query.addQueryItem("b", "2");

        QVERIFY(cgi.SendCgiRequest(QString("http://127.0.0.1:%1/cgi-bin/param.cgi").arg(port), user, password,
                                   query, QCgiRequest::HTTP_METHOD(method)));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(0).toInt(), 200);
        QCOMPARE(finished.at(0).at(1).toString(), QString("ok=1"));

        const LoopbackHttpServer::Request request = server.Requests().value(0);
        QTEST(request.Line(), "line");
        QTEST(request.Header("Content-Type"), "contentType");
        QTEST(request.body, "body");
        QTEST(request.Header("Authorization"), "authorization");
        QCOMPARE(request.Header("User-Agent"), QByteArray("JOV v2 Agent"));
        QCOMPARE(request.Header("Application"), QByteArray("text/html"));
        QCOMPARE(request.Header("Accept"), QByteArray("*/*"));
    }

    void rejectsWhatCannotBeSent_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("method");
        QTest::newRow("empty url") << QString() << int(QCgiRequest::HTTP_GET);
        QTest::newRow("unknown method") << QString("http://127.0.0.1:1/x") << 2;
    }

    void rejectsWhatCannotBeSent()
    {
        QFETCH(QString, url);
        QFETCH(int, method);
        QCgiRequest cgi;
        QSignalSpy finished(&cgi, &QCgiRequest::signalRequestFinished);
        QVERIFY(!cgi.SendCgiRequest(url, "u", "p", QUrlQuery("a=1"), QCgiRequest::HTTP_METHOD(method)));
        QVERIFY(!finished.wait(100));
    }

    void refusedConnectionHasNoStatus()
    {
        const quint16 port = LoopbackHttpServer::UnusedPort();
        QVERIFY(port != 0);
        QCgiRequest cgi;
        QSignalSpy finished(&cgi, &QCgiRequest::signalRequestFinished);
        QVERIFY(cgi.SendCgiRequest(QString("http://127.0.0.1:%1/").arg(port), "", "", {}, QCgiRequest::HTTP_GET));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(0).toInt(), -1);
    }

    void bodyEndsAtZeroByte()
    {
        LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
            return LoopbackHttpServer::Reply(404, QByteArray("not\0found", 9));
        });
        const quint16 port = server.Start();
        QCgiRequest cgi;
        QSignalSpy finished(&cgi, &QCgiRequest::signalRequestFinished);
        QVERIFY(cgi.SendCgiRequest(QString("http://127.0.0.1:%1/").arg(port), "", "", {}, QCgiRequest::HTTP_GET));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(0).toInt(), 404);
        QCOMPARE(finished.at(0).at(1).toString(), QString("not"));
    }
};

QTEST_MAIN(CgiRequestTest)
#include "tst_CgiRequest.moc"
