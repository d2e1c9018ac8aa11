#pragma once

#include "QCmnHeaderBase.h"

// The header of the setup device tree and the group trees: the check-all box at the left
// of the first section with its title beside it, no column menu, a height of its own.
class QCmnSetupTreeHeaderView : public QCmnHeaderBase
{
    Q_OBJECT

public:
    QCmnSetupTreeHeaderView(QAbstractItemView* view, SvContainer* container, bool checkBox);

    void setHeight(int height) { m_nHeight = height; }
    // Sets the box, tells the view and repaints.
    void CheckAll(bool checked);

    QSize sizeHint() const override;
};
