#include "DeviceFailureReason.h"

#include "YVODefine.h"

#include <QCoreApplication>

QString DeviceFailureReason::Text(int reason)
{
    switch (reason) {
    case YVO_FAILURE_UNREACHABLE:
        return QCoreApplication::translate("DeviceFailureReason", "Unreachable");
    case YVO_FAILURE_LOGIN_REFUSED:
        return QCoreApplication::translate("DeviceFailureReason", "Login refused");
    case YVO_FAILURE_CODEC_UNSUPPORTED:
        return QCoreApplication::translate("DeviceFailureReason", "Codec not supported");
    case YVO_FAILURE_STREAM_ENDED:
        return QCoreApplication::translate("DeviceFailureReason", "Stream ended");
    default:
        return QString();
    }
}
