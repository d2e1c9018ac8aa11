#pragma once

#include "QCmnHeaderBase.h"

// The header of the device table: always a check-all box, clickable sections.
class QDeviceListHeaderView : public QCmnHeaderBase
{
    Q_OBJECT

public:
    QDeviceListHeaderView(QAbstractItemView* view, SvContainer* container);
};
