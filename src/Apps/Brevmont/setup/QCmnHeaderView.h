#pragma once

#include "QCmnHeaderBase.h"

// The header of the common setup tables and of the user, authority and firmware tables:
// the check-all box only when asked for, sections not clickable, no sort recorded for
// the first and the last column.
class QCmnHeaderView : public QCmnHeaderBase
{
    Q_OBJECT

public:
    QCmnHeaderView(QAbstractItemView* view, SvContainer* container, bool checkBox);
};
