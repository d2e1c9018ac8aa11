/*
 * Fills a device tree once, during construction, in two passes over one list: everything except
 * NVR channels first, then the channels, so that a recorder's row already exists when its channels
 * are inserted under it.
 */
#include "QEventDeviceTree.h"

#include "DeviceType.h"
#include "QGlobalConfig.h"
#include "SvSetupContainer.h"

namespace UI {

QEventDeviceTree::QEventDeviceTree(QWidget* parent, unsigned char mode, bool allDevices)
    : QSetupDeviceTreeView(parent, mode, SvSetupContainer::Get()->mainContainer)
{
    QGlobalConfig* config = SvSetupContainer::Get()->setupConfig;
    // Without a setup configuration the tree stays empty.
    if (!config)
        return;
    const QList<TySpDeviceInfo> devices = config->GetAllDevice(allDevices);
    BeginFill();
    for (const TySpDeviceInfo& device : devices) {
        if (device && !IsNVRCamera(device->GetDeviceType()))
            insertItem(device, 0);
    }
    for (const TySpDeviceInfo& device : devices) {
        if (device && IsNVRCamera(device->GetDeviceType()))
            insertItem(config->GetDevice(device->GetParentGuid()), device);
    }
    EndFill();
}

} // namespace UI
