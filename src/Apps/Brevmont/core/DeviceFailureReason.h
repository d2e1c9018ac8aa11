#pragma once

#include <QString>

// The words for a device's failure reason (YVO_FAILURE_REASON) that trees and tables show.
class DeviceFailureReason
{
public:
    // Empty for no failure.
    static QString Text(int reason);
};
