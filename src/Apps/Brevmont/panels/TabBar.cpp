#include "TabBar.h"

TabBar::TabBar(QWidget* parent, SvContainer*)
    : QTabBar(parent)
{
}
