#pragma once

namespace ScoutraLib {

// The front's search types, each the index of its worker.
enum SearchType : unsigned short {
    BroadcastSearch = 0,
    OnvifSearch = 1,
};

// Codes of IDeviceInfo::RequestMaintenance.
enum MaintenanceCode : unsigned short {
    MaintenanceReboot = 1,
    MaintenanceReset = 2,
    MaintenanceFactoryDefault = 3,
};

}  // namespace ScoutraLib
