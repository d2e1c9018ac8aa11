#include "QUpgradeProgressItem.h"

#include "ExportTaskInfo.h"
#include "SetupSkin.h"

QUpgradeProgressItem::QUpgradeProgressItem(SvContainer* container)
    : QProgressItem(SetupSkin::Of(container))
{
}

void QUpgradeProgressItem::setPercent(int percent, bool completed)
{
    setStatus(percent, completed ? ExportTaskInfo::StateCompleted : ExportTaskInfo::StateFailed);
}
