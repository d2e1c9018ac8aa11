#pragma once

#include "SearchHitData.h"

#include <QMetaType>

// One hit of an event search.
struct EventSearchData : SearchHitData
{
};

typedef EventSearchData ST_EVENT_SEARCH_DATA;
Q_DECLARE_METATYPE(ST_EVENT_SEARCH_DATA)
