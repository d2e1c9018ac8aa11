#include "CYVOSearchAdapter.h"

const CYVOAdapterBase::HandlerNames CYVOSearchAdapter::kHandlers = {
    "CYVOSearchAdapter", "YVOSEARCH_RegisterHandler", "YVOSEARCH_UnregisterHandler", "YVOSEARCH_UnregisterAllHandlers"};
