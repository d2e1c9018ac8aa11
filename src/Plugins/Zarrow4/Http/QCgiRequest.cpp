#include "QCgiRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

QCgiRequest::QCgiRequest(QObject*)
    : QObject(nullptr)
{
    init();
}

QCgiRequest::~QCgiRequest()
{
    delete m_manager;
}

void QCgiRequest::init()
{
    m_headers.insert("Accept", "*/*");
    m_headers.insert("Application", "text/html");
    m_headers.insert("User-Agent", "JOV v2 Agent");
    m_headers.insert("Connection", "Keep-Alive");
    if (m_manager)
        return;
    m_manager = new QNetworkAccessManager(this);
    connect(m_manager, &QNetworkAccessManager::finished, this, &QCgiRequest::slotRequestFinished);
}

bool QCgiRequest::SendCgiRequest(const QString& url, QString user, QString password, QUrlQuery query,
                                 HTTP_METHOD method)
{
    if (!m_manager || url.isEmpty() || (method != HTTP_GET && method != HTTP_POST))
        return false;

    QUrl target(url);
    if (method == HTTP_GET)
        target.setQuery(query);
    QNetworkRequest request(target);
    for (auto it = m_headers.cbegin(); it != m_headers.cend(); ++it)
        request.setRawHeader(it.key().toLocal8Bit(), it.value().toLocal8Bit());
    if (method == HTTP_POST)
        request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    if (!user.isEmpty() || !password.isEmpty()) {
        const QByteArray credentials = QString("%1:%2").arg(user, password).toLocal8Bit();
        request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    }

    QNetworkReply* reply = method == HTTP_GET ? m_manager->get(request)
                                              : m_manager->post(request, query.query().toUtf8());
    return reply != nullptr;
}

void QCgiRequest::slotRequestFinished(QNetworkReply* reply)
{
    const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = code.isValid() ? code.toInt() : -1;
    const QByteArray bytes = reply->readAll();
    const int end = bytes.indexOf('\0');
    const QString body = QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
    reply->deleteLater();
    emit signalRequestFinished(status, body);
}
