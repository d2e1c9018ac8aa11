#pragma once

#include "CBryClock.h"
#include "CBryWait.h"

#include <cstdint>

// The waits, spacings and clock of a live object; tests shorten them.
struct CBryLiveLimits {
    CBryClock clock;
    CBryWait::Duration configWait{5000};
    CBryWait::Duration logWait{30000};
    CBryWait::Duration relayWait{5000};
    int statusSpacingSeconds = 10;
    int eventSpacingSeconds = 4;
};
