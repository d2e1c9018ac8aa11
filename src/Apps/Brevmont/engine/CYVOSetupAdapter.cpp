#include "CYVOSetupAdapter.h"

const CYVOAdapterBase::HandlerNames CYVOSetupAdapter::kHandlers = {
    "CYVOSetupAdapter", "YVOSETUP_RegisterHandler", "YVOSETUP_UnregisterHandler", "YVOSETUP_UnregisterAllHandlers"};
