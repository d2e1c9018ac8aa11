#pragma once

// Result of a firmware upgrade as a device interface plug-in reports it.
// Other values are a device's own codes, passed on unchanged (any int is a value).
enum YVO_FWUPGRADE_REASON_TYPE : int {
    YVO_FWUPGRADE_NO_FAILURE = 0,
    YVO_FWUPGRADE_NOT_SUPPORT = 1,
    YVO_FWUPGRADE_INVALID_VERSION = 2,
    YVO_FWUPGRADE_NOT_ENOUGH_SPACE = 3,
    YVO_FWUPGRADE_DISCONNECT = 4,
};
