#include "CDiscoverySettings.h"

#include <QMutex>
#include <QMutexLocker>

namespace ScoutraLib {

namespace {
QMutex g_mutex;

CDiscoverySettings::Values& Stored()
{
    static CDiscoverySettings::Values values;
    return values;
}
}  // namespace

CDiscoverySettings::Values CDiscoverySettings::Get()
{
    QMutexLocker lock(&g_mutex);
    return Stored();
}

void CDiscoverySettings::Set(const Values& values)
{
    QMutexLocker lock(&g_mutex);
    Stored() = values;
}

}  // namespace ScoutraLib
