#pragma once

// Connection state of a device as the device trees show it.
enum TREE_CAMERA_STATUS {
    TREE_CAMERA_DISCONNECTED = 0,
    TREE_CAMERA_CONNECTED = 1,
    TREE_CAMERA_LOGIN_REFUSED = 2,
    TREE_CAMERA_CONNECT_FAILED = 3,
    TREE_CAMERA_RECORDING = 4,
};
