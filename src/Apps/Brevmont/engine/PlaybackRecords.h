#pragma once

#include <QString>

// Records of the playback manager's frame-source and favourite-playback lists.

// One frame source of a device: its id, three names and a value.
struct _FRAME_SOURCE
{
    int nID = 0;
    QString strName1;
    QString strName2;
    QString strName3;
    int nValue = 0;
};

// One favourite playback: four texts and a value.
struct FavoriteItem
{
    QString strText1;
    QString strText2;
    QString strText3;
    QString strText4;
    int nValue = 0;
};

// One view of a favourite playback: two texts and a value.
struct TileAssignment
{
    QString strText1;
    QString strText2;
    int nValue = 0;
};
