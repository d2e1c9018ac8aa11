#pragma once

#include "CBryWait.h"

// The waits of an export worker; tests shorten them.
struct CBryExportLimits {
    CBryWait::Duration loginWait{5000};
    CBryWait::Duration replyWait{5000};
};
