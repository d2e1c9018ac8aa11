/*
 * Finds the cameras behind placed map devices that the current user may watch live; the list form
 * runs the single check on each entry.
 */
#include "MapLiveDevices.h"

#include "LivePanel.h"
#include "MapCtrlManager.h"
#include "UserAuthority.h"

#include <QDebug>

namespace {

constexpr int kLastCameraType = 5;

} // namespace

namespace MapLiveDevices {

TySpDeviceInfo Playable(MapCtrlManager* manager, const TySpMapDevice& placed)
{
    // Main type 5 still passes; 6 ends here, before any camera is looked up.
    if (!placed || placed->dev_main_type > kLastCameraType)
        return {};
    const TySpDeviceInfo device = manager->GetDeviceByUniqueKey(placed->dev_guid);
    if (!device)
        return {};
    // Both rights are needed: live view in general and this very camera.
    if (!UserAuthority::CurrentGrants(UserAuthority::Live) || !SELVANTAV2::LivePanel::MayUse(device)) {
        qInfo().noquote() << QStringLiteral("[MapLiveDevices::Playable] %1 not played: no live right")
                                 .arg(placed->dev_name);
        return {};
    }
    return device;
}

QList<TySpDeviceInfo> Playable(MapCtrlManager* manager, const QList<TySpMapDevice>& placed)
{
    QList<TySpDeviceInfo> devices;
    for (const TySpMapDevice& one : placed) {
        if (const TySpDeviceInfo device = Playable(manager, one))
            devices << device;
    }
    return devices;
}

} // namespace MapLiveDevices
