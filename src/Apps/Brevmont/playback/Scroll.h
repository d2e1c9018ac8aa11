#pragma once

#include "FilledRectItem.h"

// The overview strip's thumb: the part of the recording the timeline shows.
class Scroll : public FilledRectItem
{
    Q_OBJECT

public:
    Scroll();
};
