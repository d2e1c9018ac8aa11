#pragma once

#include "CBryClock.h"
#include "CBryWait.h"

#include <cstddef>

// The waits, request limits and clock of a search object; tests shorten them.
struct CBrySearchLimits {
    // The recorder's "now" of the recording range and the hour cache's clock.
    CBryClock clock;
    CBryWait::Duration searchWait{60000};
    CBryWait::Duration overlapWait{5000};
    CBryWait::Duration pauseWait{5000};
    // An unanswered record request stops blocking its kind after this long.
    CBryWait::Duration requestLimit{20000};
    // Hour and minute answers within this long of an hour query come from the stored data.
    CBryWait::Duration hourCache{30000};
    // Each read (and the connect) of an export size session.
    CBryWait::Duration sizeReadWait{3000};
    // Outstanding 1-minute, 30-minute and 1-day requests kept at the most.
    size_t maxPendingRequests = 64;
};
