/*
 * Fills the hub with the devices, groups and favorite that the user setup tests pick from, and
 * builds a second configuration over the same data. Store has to run first, because SetupCopy
 * loads what is stored by then; the copy belongs to the caller.
 */
#include "UserSetupFixture.h"

#include "QGlobalConfig.h"
#include "StatusTabRows.h"

namespace UserSetupFixture {

bool Store()
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    if (!StatusTabRows::Store(StatusTabRows::NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("Door"), 1))
        || !StatusTabRows::StoreRecorder(QStringLiteral("NVR"), 4, 1))
        return false;
    // Null in the first pass, so A becomes a top-level group; then B goes under A and C under B.
    TySpDeviceGroupInfo parent;
    for (const char* name : {"A", "B", "C"}) {
        TySpDeviceGroupInfo group(new _DEVICE_GROUP_INFO);
        group->device_group_name = QString::fromLatin1(name);
        if (parent) {
            // Read from the parent's record after CreateDeviceGroup has taken it, which is why the
            // groups are created from the top down.
            group->parent_device_group_guid = parent->device_group_guid;
            group->parent_device_group_index = parent->device_group_index;
        }
        if (!hub->CreateDeviceGroup(group, true))
            return false;
        parent = group;
    }
    TySpFavoriteInfo favorite(new tagFavoriteStruct);
    favorite->favorite_name = QStringLiteral("Night view");
    return hub->CreateFavorite(favorite, true);
}

std::unique_ptr<QGlobalConfig> SetupCopy()
{
    auto config = std::make_unique<QGlobalConfig>();
    config->SetSkinLibrary(QGlobalConfig::GetInstance()->GetSkinLibrary());
    config->initCopy();
    config->Set_LoginUser(QStringLiteral("qorvy"), QStringLiteral("qorvy"), false);
    return config;
}

} // namespace UserSetupFixture
