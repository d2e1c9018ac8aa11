/*
 * Sets up a blue rectangle 1 wide and 18 high.
 */
#include "Flag.h"

Flag::Flag() : FilledRectItem(QRectF(0, 0, 1, 18), QColor(59, 135, 192))
{
}
