#include "CYVOExportAdapter.h"

const CYVOAdapterBase::HandlerNames CYVOExportAdapter::kHandlers = {
    "CYVOExportAdapter", "YVOEXPORT_RegisterHandler", "YVOEXPORT_UnregisterHandler", "YVOEXPORT_UnregisterAllHandlers"};
