#pragma once

#include <QString>

// One item of a text-input search filter; the searches read the keyword of the
// first item and the flags of the second and third.
struct _TEXTIN_FILTER_ITEM
{
    QString strKeyword;
    bool bCaseSensitive = false;
    bool bWholeWord = false;
};
