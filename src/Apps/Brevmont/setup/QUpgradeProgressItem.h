#pragma once

#include "QProgressItem.h"

class SvContainer;

// The progress cell of a firmware upgrade row: the export cell's bar and result, fed
// with a percent and whether the upgrade succeeded.
class QUpgradeProgressItem : public QProgressItem
{
public:
    explicit QUpgradeProgressItem(SvContainer* container);

    // Percent limited to 0 .. 100; at 100 the result shows "Completed" or "Failed".
    void setPercent(int percent, bool completed);
};
