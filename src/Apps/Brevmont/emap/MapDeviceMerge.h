#pragma once

#include "MapDevice.h"

// Takes a changed placed-item record over into an item's own record, field by field.
namespace MapDeviceMerge {

// Copies every differing field an item shows (not the figure points); true when any did.
bool TakeChanges(stMapdevice& mine, const stMapdevice& theirs);
// Copies each figure point that differs by more than 1e-12; true when any did.
bool TakeFigurePoints(stMapdevice& mine, const stMapdevice& theirs);

} // namespace MapDeviceMerge
