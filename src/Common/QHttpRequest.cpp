#include "QHttpRequest.h"

#include "CStringLineParser.h"

#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <exception>

QHttpRequest::QHttpRequest(QObject* /*parent*/, quint64 flags, quint64 timeoutMs)
    : QObject(nullptr),
      m_pManager(new QNetworkAccessManager(this)),
      m_pRequest(std::make_unique<QNetworkRequest>(QUrl())),
      m_pEventLoop(std::make_unique<QEventLoop>()),
      m_nFlags(flags),
      m_nTimeout(timeoutMs)
{
    // close(), a time-out and a finished reply all end a running wait.
    connect(this, &QHttpRequest::signalReadTimeout, m_pEventLoop.get(), &QEventLoop::quit);
}

QHttpRequest::~QHttpRequest()
{
    DropReply();
}

void QHttpRequest::setConnectInfo(_CONNECTION_INFO_T* connection)
{
    m_pConnection = connection;
    if (!connection)
        return;
    if (connection->bSSL)
        m_nFlags |= kFlagHttps;
    else
        m_nFlags &= ~kFlagHttps;
}

void QHttpRequest::setTimeout(quint64 timeoutMs)
{
    m_nTimeout = timeoutMs;
}

bool QHttpRequest::startHttpRequest(const QString& path)
{
    if (m_bWaiting) {
        qWarning() << "[QHttpRequest::startHttpRequest] ERROR - a request is already running";
        return false;
    }
    if (!m_pConnection) {
        qWarning() << "[QHttpRequest::startHttpRequest] ERROR - no connection record";
        return false;
    }
    const QString scheme = (m_nFlags & kFlagHttps) ? QStringLiteral("https://") : QStringLiteral("http://");
    m_url = QUrl(scheme + m_pConnection->strAddress + QLatin1Char(':') + QString::number(m_pConnection->nPort) + path,
                 QUrl::TolerantMode);
    for (int redirects = 0; SendAndWait(); ++redirects) {
        const QUrl target = m_pReply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (m_bTooLarge || m_pReply->error() != QNetworkReply::NoError || target.isEmpty())
            return ResponseStep();
        if (!FollowRedirect(m_url.resolved(target), redirects)) {
            emit signalReadTimeout();
            return false;
        }
    }
    return false;
}

bool QHttpRequest::SendAndWait()
{
    PrepareRequest();
    if (!m_pManager)
        return false;
    DropReply();
    m_bTooLarge = false;
    m_bLastTimedOut = false;
    try {
        m_pReply = Send();
    } catch (const std::exception&) {
        qDebug() << "Error";
        return false;
    }
    if (!m_pReply) {
        qDebug() << "webfile::open(): network error";
        return false;
    }
    switch (WaitForReply()) {
    case WaitResult::TimedOut:
        qDebug() << "webfile::open(): timeout";
        return false;
    case WaitResult::Closed:
        qWarning() << "[QHttpRequest::startHttpRequest] ERROR - closed before the reply finished";
        return false;
    case WaitResult::Finished:
        break;
    }
    return true;
}

bool QHttpRequest::FollowRedirect(const QUrl& target, int redirectsSoFar)
{
    // The credentials go along, so only the same scheme, host and port are followed.
    if (target.scheme() != m_url.scheme() || target.host() != m_url.host() || target.port() != m_url.port()) {
        qWarning() << "[QHttpRequest::startHttpRequest] ERROR - redirect to another origin refused";
        return false;
    }
    if (redirectsSoFar >= kMaxRedirects) {
        qWarning() << "[QHttpRequest::startHttpRequest] ERROR - more than" << kMaxRedirects << "redirects";
        return false;
    }
    m_url = target;
    return true;
}

void QHttpRequest::PrepareRequest()
{
    *m_pRequest = QNetworkRequest(m_url);
    m_pRequest->setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QByteArray credentials = (m_pConnection->strLoginID + QLatin1Char(':') + m_pConnection->strPassword).toUtf8();
    m_pRequest->setRawHeader("Accept", "*/*");
    m_pRequest->setRawHeader("Application", "text/html");
    m_pRequest->setRawHeader("User-Agent", "Uxa-HTTP Client");
    m_pRequest->setRawHeader("Host", (m_url.host() + QLatin1Char(':') + QString::number(m_url.port())).toUtf8());
    m_pRequest->setRawHeader("Connection", "Keep-Alive");
    m_pRequest->setRawHeader("Authorization", "Basic " + credentials.toBase64());
}

QNetworkReply* QHttpRequest::Send()
{
    if (!(m_nFlags & kFlagFormPost))
        return m_pManager->get(*m_pRequest);
    const QByteArray body = "app=get&user=" + QUrl::toPercentEncoding(m_pConnection->strLoginID)
                            + "&pwd=" + QUrl::toPercentEncoding(m_pConnection->strPassword);
    m_pRequest->setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    m_pRequest->setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    return m_pManager->post(*m_pRequest, body);
}

QHttpRequest::WaitResult QHttpRequest::WaitForReply()
{
    QTimer timer;
    timer.setSingleShot(true);
    const qint32 timeout = static_cast<qint32>(static_cast<quint32>(m_nTimeout));
    if (timeout > 0) {
        connect(&timer, &QTimer::timeout, this, &QHttpRequest::slotWaitTimeout);
        timer.start(timeout);
    }
    connect(m_pReply, &QNetworkReply::finished, this, &QHttpRequest::slotHttpReadyRead);
    connect(m_pReply, &QNetworkReply::downloadProgress, this, &QHttpRequest::slotUpdateDataReadProgress);
    connect(m_pReply, &QNetworkReply::finished, m_pEventLoop.get(), &QEventLoop::quit);
    m_bWaiting = true;
    if (!m_pReply->isFinished())
        m_pEventLoop->exec();
    m_bWaiting = false;
    timer.stop();

    const bool timedOut = m_bTimedOut;
    m_bTimedOut = false;
    m_bLastTimedOut = timedOut;
    if (timedOut || !m_pReply->isFinished()) {
        // The reply is stopped, so it can no longer change the body or the status.
        AbortReply();
        return timedOut ? WaitResult::TimedOut : WaitResult::Closed;
    }
    return WaitResult::Finished;
}

bool QHttpRequest::ResponseStep()
{
    if (m_bTooLarge) {
        emit signalReadTimeout();
        return false;
    }
    if (m_pReply->error() != QNetworkReply::NoError) {
        qDebug().noquote() << QStringLiteral("http res failed: %1.").arg(m_pReply->errorString());
        emit signalReadTimeout();
        return false;
    }
    emit signalReadTimeout();
    return true;
}

void QHttpRequest::AbortReply()
{
    if (!m_pReply)
        return;
    QObject::disconnect(m_pReply, nullptr, this, nullptr);
    QObject::disconnect(m_pReply, nullptr, m_pEventLoop.get(), nullptr);
    if (!m_pReply->isFinished())
        m_pReply->abort();
}

void QHttpRequest::DropReply()
{
    AbortReply();
    delete m_pReply;
    m_pReply = nullptr;
}

bool QHttpRequest::GetResponseCode(int& code, QString& text)
{
    if (!m_pReply)
        return false;
    const QVariant status = m_pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return false;
    code = status.toInt();
    text = m_pReply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    return true;
}

QString QHttpRequest::NoAnswerReason() const
{
    if (m_bLastTimedOut)
        return QStringLiteral("no reply within %1 ms").arg(m_nTimeout);
    if (!m_pReply)
        return QStringLiteral("no request sent");
    if (m_bTooLarge)
        return QStringLiteral("reply larger than %1 bytes").arg(kMaxResponseBytes);
    return m_pReply->errorString();
}

QByteArray QHttpRequest::responseData()
{
    return m_body;
}

void QHttpRequest::close()
{
    emit signalReadTimeout();
}

void QHttpRequest::slotHttpFinished()
{
    emit signalReadTimeout();
}

void QHttpRequest::slotHttpReadyRead()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply && reply != m_pReply)
        return;
    if (m_pReply)
        m_body = m_pReply->readAll();
    emit signalReadTimeout();
}

void QHttpRequest::slotUpdateDataReadProgress(qint64 bytesRead, qint64 totalBytes)
{
    if (!m_pReply || (bytesRead <= kMaxResponseBytes && totalBytes <= kMaxResponseBytes))
        return;
    qWarning() << "[QHttpRequest::slotUpdateDataReadProgress] ERROR - response larger than" << kMaxResponseBytes
               << "bytes";
    // The body is not stored, and the request fails even when the reply already completed.
    m_bTooLarge = true;
    QObject::disconnect(m_pReply, &QNetworkReply::finished, this, &QHttpRequest::slotHttpReadyRead);
    m_pReply->abort();
}

void QHttpRequest::slotWaitTimeout()
{
    m_bTimedOut = true;
    emit signalReadTimeout();
}

bool QHttpRequest::ParseUrl(const QString& url, _http_url& parts)
{
    parts = _http_url();
    const QByteArray bytes = url.toUtf8();
    CStringLineParser parser(bytes.constData());
    if (parser.NumEqualIgnoreCase("https://")) {
        parts.secure = true;
        parser.ConsumeLength(8);
    } else if (parser.NumEqualIgnoreCase("http://")) {
        parser.ConsumeLength(7);
    }
    if (*parser.GetPtr() == '[') {
        parser.ConsumeLength(1);
        parser.ConsumeUntil(']');
        parts.host = QString::fromUtf8(parser.GetString());
        parser.ConsumeLength(1);
        parts.bracketed = true;
    }
    parts.port = parts.secure ? 443 : 80;

    // A port follows when a ':' comes before the first '/' or '?'.
    parser.AddUserMask(':');
    parser.AddUserMask('/');
    parser.AddUserMask('?');
    if (parser.GetPtr()[parser.CopyUntil(nullptr, 0, parser.GetUserMask())] == ':') {
        parser.ConsumeUntil(':');
        if (parts.host.isEmpty())
            parts.host = QString::fromUtf8(parser.GetString());
        parser.ConsumeLength(1);
        parts.port = static_cast<quint16>(parser.ConsumeInteger());
    }
    if (parts.host.isEmpty()) {
        parser.ResetUserMask();
        parser.AddUserMask('/');
        parser.AddUserMask('?');
        parser.ConsumeUntil(parser.GetUserMask());
        parts.host = QString::fromUtf8(parser.GetString());
    }
    parser.ConsumeUntil('?');
    parts.path = QString::fromUtf8(parser.GetString());
    if (!parts.path.isEmpty()) {
        QUrl normalised;
        normalised.setPath(parts.path, QUrl::TolerantMode);
        parts.path = normalised.path();
        if (parts.path.size() >= 2 && parts.path.endsWith(QLatin1Char('/')))
            parts.path.chop(1);
    }
    if (*parser.GetPtr() == '?') {
        parser.ConsumeLength(1);
        parts.query = QString::fromUtf8(parser.GetPtr());
    }
    return !parts.host.isEmpty();
}
