#pragma once

#include "RecordSchedule.h"

#include <QString>

#include <array>

// The 24 schedule cells of one special recording day.
struct _RECORD_SPECIAL_DAY
{
    QString strText;
    qint64 nValue = 0;
    std::array<_RECORD_SCHEDULE, 24> schedule{};
};
