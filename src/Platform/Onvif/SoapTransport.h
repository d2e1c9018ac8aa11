#pragma once

#include "SoapReply.h"

#include <QByteArray>
#include <QNetworkProxy>
#include <QString>

class QNetworkRequest;

namespace OnvifLib {

class CancelFlag;

// How one request travels: time-out, HTTP credentials, proxy and a cancel flag.
struct TransportSettings {
    int timeoutMs = 3000;
    QString user;
    QString password;
    QNetworkProxy proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    CancelFlag* cancel = nullptr;  // a set flag aborts the request
};

// Posts one SOAP message and waits for the answer on the calling thread. The thread needs no
// event loop of its own: a local one runs while the request is under way. A device that asks
// for HTTP authentication gets one more request that answers its challenge.
class SoapTransport {
public:
    static SoapReply post(const QString& url, const QByteArray& envelope, const QString& action,
                          const TransportSettings& settings);
    // Classifies an HTTP answer: SOAP faults, authentication refusals, non-SOAP peers.
    static SoapReply interpret(int httpStatus, const QByteArray& payload);

private:
    // What one HTTP exchange brought back.
    struct Exchange {
        int status = 0;
        QByteArray payload;
        QByteArray challenge;   // WWW-Authenticate of a 401 answer
        bool stopped = false;   // timed out or cancelled
        bool tooLarge = false;
    };
    static Exchange exchange(QNetworkRequest request, const QByteArray& envelope, const TransportSettings& settings);
    static int faultCode(const QDomElement& fault);
};

}  // namespace OnvifLib
