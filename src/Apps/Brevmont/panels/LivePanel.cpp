#include "LivePanel.h"

namespace SELVANTAV2 {

LivePanel::~LivePanel()
{
    // Decode workers call into the live panel itself.
    Release();
}

bool LivePanel::CheckInstPlayChannel(int, QSharedPointer<DEVICE_INFO>&)
{
    return false;
}

} // namespace SELVANTAV2
