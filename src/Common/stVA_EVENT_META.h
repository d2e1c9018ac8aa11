#pragma once

#include <QPoint>

#include <cstdint>
#include <list>
#include <map>
#include <vector>

// One video-analytics rule of a device: its id and the outline it watches.
struct stVA_RULE
{
    int32_t nRuleID = -1;
    std::vector<QPoint> points;
};

// The outline of one object a device's analytics reported.
struct stVA_OBJECT_SHAPE
{
    std::vector<QPoint> points;
};

// A device's analytics metadata as it travels with a frame to the display library.
struct stVA_EVENT_META
{
    stVA_EVENT_META() = default;
    stVA_EVENT_META(const stVA_EVENT_META& other) = default;
    stVA_EVENT_META& operator=(const stVA_EVENT_META& other) = default;

    uint64_t nValue = 0;
    int32_t nValue1 = -1;
    int32_t nValue2 = -1;
    std::list<stVA_RULE> listRules;
    std::list<stVA_OBJECT_SHAPE> listShapes;
    // Time of each rule's last event, milliseconds since 1970, by rule id.
    std::map<int, unsigned long long> mapRuleTimes;
};
