#include "SoapTransport.h"

#include "CancelFlag.h"
#include "DomQuery.h"
#include "HttpAuthorization.h"
#include "OnvifRecords.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThreadStorage>
#include <QTimer>
#include <QUrl>

namespace OnvifLib {

namespace {
constexpr int kMaxReplyBytes = 4 * 1024 * 1024;

// One manager per calling thread, made on its first request and deleted when the thread ends:
// a manager set up for every request costs far more than the request.
QNetworkAccessManager& threadManager()
{
    static QThreadStorage<QNetworkAccessManager*> managers;
    if (!managers.hasLocalData())
        managers.setLocalData(new QNetworkAccessManager());
    return *managers.localData();
}
}  // namespace

SoapReply SoapTransport::post(const QString& url, const QByteArray& envelope,
                              const QString& action, const TransportSettings& settings)
{
    const QUrl target(url);
    if (!target.isValid() || (target.scheme() != QLatin1String("http") &&
                              target.scheme() != QLatin1String("https")) ||
        target.host().isEmpty()) {
        return SoapReply{ONVIF_ERR_ARGUMENT, {}, {}};
    }
    QNetworkRequest request(target);
    QString contentType = QStringLiteral("application/soap+xml; charset=utf-8");
    if (!action.isEmpty())
        contentType += QStringLiteral("; action=\"%1\"").arg(action);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Every request stands alone, as with a manager of its own: no cookies kept or sent.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    Exchange answer = exchange(request, envelope, settings);
    if (answer.status == 401 && !settings.user.isEmpty() && !answer.stopped) {
        QByteArray authorization;
        const QByteArray uri = target.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        const int code =
            HttpAuthorization::answer(answer.challenge, settings.user, settings.password, "POST", uri, &authorization);
        if (code != ONVIF_OK)
            return SoapReply{code, {}, {}};
        request.setRawHeader("Authorization", authorization);
        answer = exchange(request, envelope, settings);
    }
    if (answer.tooLarge)
        return SoapReply{ONVIF_ERR_INCOMPATIBLE, {}, {}};
    if (answer.status == 401)
        return SoapReply{ONVIF_ERR_AUTH, {}, {}};
    if (answer.stopped || answer.status == 0)
        return SoapReply{ONVIF_ERR_NETWORK, {}, {}};
    return interpret(answer.status, answer.payload);
}

SoapTransport::Exchange SoapTransport::exchange(QNetworkRequest request, const QByteArray& envelope,
                                                const TransportSettings& settings)
{
    QNetworkAccessManager& manager = threadManager();
    manager.setProxy(settings.proxy);
    Exchange answer;
    QEventLoop loop;
    QNetworkReply* reply = manager.post(request, envelope);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > kMaxReplyBytes) {
            answer.tooLarge = true;
            reply->abort();
        }
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&]() {
        answer.stopped = true;
        reply->abort();
    });
    deadline.start(settings.timeoutMs);
    if (settings.cancel)
        settings.cancel->watch(reply);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (settings.cancel) {
        settings.cancel->unwatch();
        answer.stopped = answer.stopped || settings.cancel->isSet();
    }

    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.challenge = reply->rawHeader("WWW-Authenticate");
    if (!answer.stopped && !answer.tooLarge)
        answer.payload = reply->readAll();
    delete reply;
    // No HTTP answer: the next request connects afresh, with the TLS settings of its time.
    if (answer.status == 0)
        manager.clearConnectionCache();
    return answer;
}

SoapReply SoapTransport::interpret(int httpStatus, const QByteArray& payload)
{
    SoapReply result;
    QDomDocument& doc = result.document;
    if (!doc.setContent(payload, true)) {
        result.code = ONVIF_ERR_INCOMPATIBLE;
        return result;
    }
    const QDomElement envelope = doc.documentElement();
    const QDomElement body = DomQuery::child(envelope, QStringLiteral("Body"));
    if (envelope.localName() != QLatin1String("Envelope") || body.isNull()) {
        result.code = ONVIF_ERR_INCOMPATIBLE;
        return result;
    }
    const QDomElement first = body.firstChildElement();
    if (first.localName() == QLatin1String("Fault")) {
        result.code = faultCode(first);
        return result;
    }
    if (httpStatus != 200 || first.isNull()) {
        result.code = ONVIF_ERR_INCOMPATIBLE;
        return result;
    }
    result.body = first;
    return result;
}

int SoapTransport::faultCode(const QDomElement& fault)
{
    // SOAP 1.2 nests subcodes; SOAP 1.1 peers put the code into faultcode.
    QStringList codes;
    for (QDomElement code = DomQuery::child(fault, QStringLiteral("Code")); !code.isNull();
         code = DomQuery::child(code, QStringLiteral("Subcode"))) {
        codes << DomQuery::text(code, QStringLiteral("Value"));
    }
    codes << DomQuery::text(fault, QStringLiteral("faultcode"));
    for (const QString& code : codes) {
        const QString name = code.section(QLatin1Char(':'), -1);
        if (name == QLatin1String("NotAuthorized") || name == QLatin1String("FailedAuthentication") ||
            name == QLatin1String("InvalidSecurity") || name == QLatin1String("InvalidSecurityToken"))
            return ONVIF_ERR_AUTH;
        if (name == QLatin1String("ActionNotSupported") || name == QLatin1String("VersionMismatch"))
            return ONVIF_ERR_INCOMPATIBLE;
    }
    return ONVIF_ERR_FAULT;
}

}  // namespace OnvifLib
