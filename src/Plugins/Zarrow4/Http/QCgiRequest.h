#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrlQuery>

class QNetworkAccessManager;
class QNetworkReply;

// Sends HTTP requests to a camera's CGI interface and reports each completion
// through signalRequestFinished. Belongs to the thread that created it.
class QCgiRequest : public QObject
{
    Q_OBJECT
public:
    enum HTTP_METHOD { HTTP_GET = 0, HTTP_POST = 1 };

    // The argument is not used: the creator deletes the object.
    explicit QCgiRequest(QObject* = nullptr);
    ~QCgiRequest() override;

    void init();
    // True when the request was started. Basic authorisation is sent only when
    // a user or a password is given.
    bool SendCgiRequest(const QString& url, QString user, QString password, QUrlQuery query, HTTP_METHOD method);

signals:
    // status is -1 when no HTTP response arrived; body ends at the first zero byte.
    void signalRequestFinished(int status, QString body);

public slots:
    void slotRequestFinished(QNetworkReply* reply);

private:
    QNetworkAccessManager* m_manager = nullptr;
    QMap<QString, QString> m_headers;
};
