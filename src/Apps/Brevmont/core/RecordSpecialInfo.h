#pragma once

#include "RecordSpecialDay.h"

#include <QMap>

#include <string>

// Special recording days with their own pre- and post-record times.
struct _RECORD_SPECIAL_INF0
{
    bool bEnable = false;
    int nPreRecordTime = 0;
    int nPostRecordTime = 0;
    QMap<std::wstring, _RECORD_SPECIAL_DAY> mapDays;
};
