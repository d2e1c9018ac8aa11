/*
 * Sends a SOAP envelope over HTTP and turns what comes back into a SoapReply. post checks the
 * address, sends, repeats the request once with credentials if the peer answers 401, and sorts out
 * transport failures before interpret parses the payload. interpret in turn maps SOAP faults to
 * result codes through faultCode. No state is kept between calls.
 */
#include "SoapTransport.h"

#include "CXmlDepthLimit.h"
#include "DomQuery.h"
#include "HttpAuthorization.h"
#include "HttpExchange.h"
#include "OnvifRecords.h"

#include <QUrl>

namespace OnvifLib {

SoapReply SoapTransport::post(const QString& url, const QByteArray& envelope,
                              const QString& action, const TransportSettings& settings)
{
    const QUrl target(url);
    if (!target.isValid() || (target.scheme() != QLatin1String("http") &&
                              target.scheme() != QLatin1String("https")) ||
        target.host().isEmpty()) {
        return SoapReply{ONVIF_ERR_ARGUMENT, {}, {}};
    }
    QByteArray contentType = "application/soap+xml; charset=utf-8";
    if (!action.isEmpty())
        contentType += "; action=\"" + action.toUtf8() + '"';
    BasisHttp::HttpExchange::Request request;
    request.url = target;
    request.fields = {{"Content-Type", contentType}, {"Connection", "keep-alive"}};
    request.body = envelope;
    request.proxy = settings.proxy;
    request.cancel = settings.cancel;

    BasisHttp::HttpExchange::Result answer = BasisHttp::HttpExchange::send(request, deadlineOf(settings));
    if (answer.status == 401 && !settings.user.isEmpty() && !answer.stopped) {
        QByteArray authorization;
        // Only path and query remain, the form used in a request line: a URL ending in
        // host/onvif/device?x=1 gives /onvif/device?x=1.
        const QByteArray uri = target.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        const int code = HttpAuthorization::answer(answer.header("WWW-Authenticate"), settings.user, settings.password,
                                                   "POST", uri, &authorization);
        if (code != ONVIF_OK)
            return SoapReply{code, {}, {}};
        request.fields.insert(1, qMakePair(QByteArray("Authorization"), authorization));
        // deadlineOf is evaluated again, so the repeat gets a fresh timeoutMs, while
        // settings.deadline still bounds both requests together.
        answer = BasisHttp::HttpExchange::send(request, deadlineOf(settings));
    }
    if (answer.tooLarge)
        return SoapReply{ONVIF_ERR_INCOMPATIBLE, {}, {}};
    // A 401 is still here when no user was set, the first answer was stopped, or the credentials
    // were refused. It is tested before stopped, so it wins over ONVIF_ERR_NETWORK.
    if (answer.status == 401)
        return SoapReply{ONVIF_ERR_AUTH, {}, {}};
    if (answer.stopped || answer.status == 0)
        return SoapReply{ONVIF_ERR_NETWORK, {}, {}};
    return interpret(answer.status, answer.payload);
}

QDeadlineTimer SoapTransport::deadlineOf(const TransportSettings& settings)
{
    return qMin(QDeadlineTimer(settings.timeoutMs), settings.deadline);
}

SoapReply SoapTransport::interpret(int httpStatus, const QByteArray& payload)
{
    SoapReply result;
    QDomDocument& doc = result.document;
    // The depth check comes before the parser builds a tree. Namespace processing (true) must stay
    // on: without it localName() is empty and the name checks below fail.
    if (!CXmlDepthLimit::Fault(payload).isEmpty() || !doc.setContent(payload, true)) {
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
    // Faults are read before the HTTP status is judged, because they usually arrive with 400 or
    // 500 and would otherwise end as ONVIF_ERR_INCOMPATIBLE.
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
    // Codes run from the outermost inwards and the first known name wins. For s:Sender holding
    // ter:NotAuthorized, Sender matches nothing and NotAuthorized gives ONVIF_ERR_AUTH.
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
