#pragma once

#include <QString>

// One occupied view slot of a saved tab.
struct tagFavoriteVideo
{
    qint64 channel_slot = 0;
    qint64 type = 0;
    qint64 device_index = 0;
    QString device_unique_id;
};
