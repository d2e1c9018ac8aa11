#pragma once

#include "FilledRectItem.h"

// The overview strip's play position line.
class Flag : public FilledRectItem
{
    Q_OBJECT

public:
    Flag();
};
