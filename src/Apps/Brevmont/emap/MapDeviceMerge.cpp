#include "MapDeviceMerge.h"

#include <cmath>

namespace MapDeviceMerge {

namespace {

template <class T> void Take(T& mine, const T& theirs, bool& changed)
{
    if (mine != theirs) {
        mine = theirs;
        changed = true;
    }
}

// Doubles differ when unequal or unordered.
void TakeDouble(double& mine, double theirs, bool& changed)
{
    if (!(mine == theirs)) {
        mine = theirs;
        changed = true;
    }
}

void TakePoint(double& mineX, double& mineY, double theirX, double theirY, bool& changed)
{
    if (std::fabs(mineX - theirX) > 1e-12 || std::fabs(mineY - theirY) > 1e-12) {
        mineX = theirX;
        mineY = theirY;
        changed = true;
    }
}

} // namespace

bool TakeChanges(stMapdevice& mine, const stMapdevice& theirs)
{
    bool changed = false;
    Take(mine.map_dev_guid, theirs.map_dev_guid, changed);
    Take(mine.map_guid, theirs.map_guid, changed);
    Take(mine.dev_main_type, theirs.dev_main_type, changed);
    Take(mine.dev_sub_type, theirs.dev_sub_type, changed);
    Take(mine.dev_guid, theirs.dev_guid, changed);
    Take(mine.model_name, theirs.model_name, changed);
    Take(mine.dev_name, theirs.dev_name, changed);
    TakeDouble(mine.gm_point_x, theirs.gm_point_x, changed);
    TakeDouble(mine.gm_point_y, theirs.gm_point_y, changed);
    TakeDouble(mine.gm_point_z, theirs.gm_point_z, changed);
    Take(mine.angle_x, theirs.angle_x, changed);
    Take(mine.angle_y, theirs.angle_y, changed);
    Take(mine.dev_angle_view, theirs.dev_angle_view, changed);
    Take(mine.dev_reach, theirs.dev_reach, changed);
    Take(mine.dev_direction, theirs.dev_direction, changed);
    Take(mine.dev_color, theirs.dev_color, changed);
    Take(mine.dev_op_color, theirs.dev_op_color, changed);
    Take(mine.dev_outline_color, theirs.dev_outline_color, changed);
    Take(mine.dev_outline_op_color, theirs.dev_outline_op_color, changed);
    Take(mine.dev_text_color, theirs.dev_text_color, changed);
    Take(mine.dev_text_bg_color, theirs.dev_text_bg_color, changed);
    Take(mine.dev_text_op_color, theirs.dev_text_op_color, changed);
    Take(mine.dev_link_guid, theirs.dev_link_guid, changed);
    Take(mine.dev_link_type, theirs.dev_link_type, changed);
    return changed;
}

bool TakeFigurePoints(stMapdevice& mine, const stMapdevice& theirs)
{
    bool changed = false;
    TakePoint(mine.line_x, mine.line_y, theirs.line_x, theirs.line_y, changed);
    TakePoint(mine.rect_x, mine.rect_y, theirs.rect_x, theirs.rect_y, changed);
    TakePoint(mine.circle_x, mine.circle_y, theirs.circle_x, theirs.circle_y, changed);
    return changed;
}

} // namespace MapDeviceMerge
