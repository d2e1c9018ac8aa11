#include "CYVOSetup.h"

#include "CBrySetupUIThread.h"
#include "CXmlSerializer.h"
#include "CYVOSetupConnParam.h"

#include <QDebug>

CYVOSetup::CYVOSetup(const CBrySetupLimits& limits)
    : m_worker(std::make_unique<CBrySetupUIThread>(static_cast<QYVOFWUpgradeStatusCallback*>(this), limits))
{
}

CYVOSetup::~CYVOSetup()
{
    m_worker.reset();
    qDebug("~CYVOSetup");
}

int CYVOSetup::Connect(const QString& connection)
{
    CYVOSetupConnParam param;
    if (!CXmlSerializer::FromXml(connection, &param)) {
        qDebug("[CYVOSetup::Connect] ERROR - the connection parameters cannot be read");
        return 0;
    }
    return m_worker->Connect(param.strAddress, param.nPort, param.strUser, param.strPassword,
                             uint32_t(param.nOemCode))
               ? 1
               : 0;
}

bool CYVOSetup::Connect(const QString& address, unsigned int port, const QString& user, const QString& password)
{
    return m_worker->Connect(address, port > 0xFFFF ? 0 : int(port), user, password, 0);
}

void CYVOSetup::Disconnect()
{
    m_worker->Disconnect();
}

bool CYVOSetup::IsConnected()
{
    return m_worker->IsConnected();
}

bool CYVOSetup::OpenSetup(const QString& connection)
{
    CYVOSetupConnParam param;
    CXmlSerializer::FromXml(connection, &param);
    return true;
}

bool CYVOSetup::UpgradeFirmware(QWidget* parent, unsigned int value, const QString& path)
{
    return m_worker->UpgradeFirmware(parent, value, path);
}

void CYVOSetup::Notify(YVO_MESSAGE_TYPE type, int number)
{
    _YVONOTIFYMSG message;
    message.nType = type;
    message.nParam = uint64_t(int64_t(number));
    NotifyMessage(reinterpret_cast<unsigned long long>(static_cast<CYVOBase*>(this)), &message);
}

void CYVOSetup::OnProgress(int percent)
{
    Notify(YVO_MSG_FWUPGRADE_PROGRESS, percent);
}

void CYVOSetup::OnStatus(YVO_FWUPGRADE_REASON_TYPE reason)
{
    Notify(YVO_MSG_FWUPGRADE_END, reason);
}
