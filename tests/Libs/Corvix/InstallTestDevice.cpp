// Fills the module's device creators with the test device when the library is loaded.
#include "CCorvix.h"
#include "CTestDevice.h"

namespace {

const bool g_installed = (Corvix::CCorvix::SetDeviceCreators(CTestDevice::Create, CTestDevice::Create), true);

} // namespace
