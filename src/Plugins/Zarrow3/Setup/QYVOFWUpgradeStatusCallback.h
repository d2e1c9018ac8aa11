#pragma once

#include "FwUpgradeReason.h"

// What a setup connection reports of a firmware upgrade: a status, then (mostly) a progress.
class QYVOFWUpgradeStatusCallback
{
public:
    virtual ~QYVOFWUpgradeStatusCallback() = default;
    virtual void OnProgress(int percent) = 0;
    virtual void OnStatus(YVO_FWUPGRADE_REASON_TYPE reason) = 0;
};
