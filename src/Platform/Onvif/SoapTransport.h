#pragma once

#include "SoapReply.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QString>

namespace BasisHttp {
class CancelFlag;
}

namespace OnvifLib {

using BasisHttp::CancelFlag;

// How one request travels: time-out, HTTP credentials, proxy and a cancel flag.
struct TransportSettings {
    int timeoutMs = 3000;
    QDeadlineTimer deadline{QDeadlineTimer::Forever};  // of the call the request belongs to, if sooner
    QString user;
    QString password;
    QNetworkProxy proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    CancelFlag* cancel = nullptr;  // a set flag ends the request
};

// Posts one SOAP message and waits for the answer on the calling thread, over a connection of
// that thread (no event loop needed). A device that asks for HTTP authentication gets one more
// request that answers its challenge.
class SoapTransport {
public:
    static SoapReply post(const QString& url, const QByteArray& envelope, const QString& action,
                          const TransportSettings& settings);
    // Classifies an HTTP answer: SOAP faults, authentication refusals, non-SOAP peers.
    static SoapReply interpret(int httpStatus, const QByteArray& payload);

private:
    // The request's own time-out from now, or the call's deadline when that comes first.
    static QDeadlineTimer deadlineOf(const TransportSettings& settings);
    static int faultCode(const QDomElement& fault);
};

}  // namespace OnvifLib
