#pragma once

// The setup hosts by kind: the change-mask bit of the tab, repeated in the top byte.
enum ESetupClassification : int {
    eSetupDevices = 0x1000001,
    eSetupUsers = 0x2000002,
    eSetupEvents = 0x4000004,
    eSetupMaps = 0x8000008,
};
