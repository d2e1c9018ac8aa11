#include "LivePanel.h"

namespace SELVANTAV2 {

bool LivePanel::CheckInstPlayChannel(int, QSharedPointer<DEVICE_INFO>&)
{
    return false;
}

} // namespace SELVANTAV2
