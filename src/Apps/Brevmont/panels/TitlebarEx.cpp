#include "TitlebarEx.h"

namespace SELVANTAV2 {

TitlebarEx::TitlebarEx(QWidget* parent, SvContainer* container, unsigned int flags)
    : UI::Titlebar(parent, container, flags)
{
}

} // namespace SELVANTAV2
