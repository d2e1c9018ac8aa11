#pragma once

// Values of a firmware upgrade's status reports.
enum YVO_FWUPGRADE_REASON_TYPE : int {
    YVO_FWUPGRADE_OK = 0,                // the accompanying progress tells how far it is
    YVO_FWUPGRADE_NOT_SUPPORTED = 1,     // a reply that does not fit the upgrade's course
    YVO_FWUPGRADE_INVALID_VERSION = 2,
    YVO_FWUPGRADE_NO_SPACE = 3,          // the recorder acknowledged another size
    YVO_FWUPGRADE_DISCONNECTED = 4,
};

// What a setup connection reports of a firmware upgrade: a status, then (mostly) a progress.
class QYVOFWUpgradeStatusCallback
{
public:
    virtual ~QYVOFWUpgradeStatusCallback() = default;
    virtual void OnProgress(int percent) = 0;
    virtual void OnStatus(YVO_FWUPGRADE_REASON_TYPE reason) = 0;
};
