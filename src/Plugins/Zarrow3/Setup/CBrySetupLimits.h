#pragma once

#include "CBryWait.h"

// How long a setup connection waits for the recorder; tests shorten them.
struct CBrySetupLimits {
    CBryWait::Duration loginWait{5000};
    // A reply of the upload that does not come within this long fails the upgrade.
    CBryWait::Duration replyLimit{30000};
    // After the completion request the recorder may write its flash for minutes.
    CBryWait::Duration completionLimit{600000};
};
