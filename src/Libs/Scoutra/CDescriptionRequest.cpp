#include "CDescriptionRequest.h"

#include "QHttpRequest.h"

namespace ScoutraLib {

namespace {
const QString kPath = QStringLiteral("/config.txt");
constexpr int kHttpOk = 200;
}  // namespace

bool CDescriptionRequest::Fetch(_CONNECTION_INFO_T* connection, quint64 waitMs, QByteArray* body)
{
    QHttpRequest request(nullptr, kFlags, kFirstWaitMs);
    request.setTimeout(waitMs);
    request.setConnectInfo(connection);
    if (!request.startHttpRequest(kPath))
        return false;
    int code = 0;
    QString reason;
    if (!request.GetResponseCode(code, reason) || code != kHttpOk)
        return false;
    if (body)
        *body = request.responseData();
    request.disconnect();
    return true;
}

}  // namespace ScoutraLib
