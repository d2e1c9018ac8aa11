/*
 * Gives a new record its style, a placeholder text and opaque black.
 */
#include "QPirelDroplistItemData.h"

QPirelDroplistItemData::QPirelDroplistItemData(DropListItemStyle itemStyle)
    : style(itemStyle), text(QString::fromUtf8("TEXT")), color(0, 0, 0, 255)
{
}
