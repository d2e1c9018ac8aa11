#include "Scoutra/IDeviceInfo.h"

IDeviceInfo::IDeviceInfo(QObject* parent) : QThread(parent) {}

IDeviceInfo::~IDeviceInfo() = default;

unsigned short IDeviceInfo::GetSearchType()
{
    return m_nSearchType;
}
