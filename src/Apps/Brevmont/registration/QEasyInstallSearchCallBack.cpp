#include "QEasyInstallSearchCallBack.h"

#include "QEasyInstall.h"

void QEasyInstallSearchCallBack::onDeviceInfo(unsigned char /*status*/, QDeviceInfo* /*description*/)
{
}

void QEasyInstallSearchCallBack::onDiscovery(_DEVICE_INFO_T* device)
{
    if (!m_pEngine || !device)
        return;
    m_pEngine->insertDiscoveryItem(QSharedPointer<_DEVICE_INFO_T>::create(*device));
}
