#pragma once

#include "QCmnHeaderBase.h"

// The header of the event policy table: the select-all box over the check column, no
// sorting by the first or the last column.
class QEventTblHeaderView : public QCmnHeaderBase
{
    Q_OBJECT

public:
    QEventTblHeaderView(QAbstractItemView* view, SvContainer* container);
};
