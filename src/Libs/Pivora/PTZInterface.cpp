#include "PTZInterface.h"

#include "HeaderText.h"

#include <QStringList>

namespace {

const QString kSmartFocusWord = QStringLiteral("SMART_FOCUS");

} // namespace

PTZInterface::PTZInterface(QObject* parent) : QThread(parent)
{
}

PTZInterface::~PTZInterface() = default;

void PTZInterface::SetBase64String(QString user, QString password)
{
    if (user.isEmpty() || password.isEmpty())
        return;
    const QByteArray token = Pivora::BasicToken((user + QLatin1Char(':') + password).toUtf8());
    if (!token.isEmpty())
        m_param.strAuthorization = QStringLiteral("Authorization: Basic %1\r\n").arg(QString::fromLatin1(token));
}

void PTZInterface::SetConnectInfo(_PTZ_CONNECT_PARAM record)
{
    record.bSmartFocus = m_param.bSmartFocus;
    record.nProtocolID = m_param.nProtocolID;
    m_param = record;
    DeriveSmartFocus();
}

void PTZInterface::SetBaseUrl()
{
    const QStringList words = m_param.strModelParam.split(QLatin1Char(' '));
    DeriveSmartFocus();
    if (!words.contains(QStringLiteral("BUILTIN_PTZ")) && words.contains(QStringLiteral("M_PTZ")))
        m_param.strBaseUrl = QStringLiteral("/mptz/control.php");
    else
        m_param.strBaseUrl = QStringLiteral("/ptz/control.php");
}

void PTZInterface::SetLiveControlUrl()
{
    m_param.strBaseUrl = QStringLiteral("/live/live_control.php");
}

void PTZInterface::SetPanSpeed(int speed)
{
    m_param.nPanSpeed = speed;
}

void PTZInterface::SetTiltSpeed(int speed)
{
    m_param.nTiltSpeed = speed;
}

void PTZInterface::DeriveSmartFocus()
{
    if (m_param.strModelParam.split(QLatin1Char(' ')).contains(kSmartFocusWord))
        m_param.bSmartFocus = true;
}
