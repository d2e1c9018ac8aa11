#pragma once

#include "SearchHitData.h"

#include <QMetaType>

// One hit of a text-input (POS) search.
struct PosEventSearchtData : SearchHitData
{
};

typedef PosEventSearchtData ST_POS_EVENT_SEARCH_DATA;
Q_DECLARE_METATYPE(ST_POS_EVENT_SEARCH_DATA)
