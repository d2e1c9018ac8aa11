#pragma once

#include "QJvTableViewHeader.h"

namespace UI {

// A header of the schedule grid: the kit's header with lines along its top, left and
// right edges.
class QEventScheduleTableViewHeader : public QJvTableViewHeader
{
    Q_OBJECT

public:
    using QJvTableViewHeader::QJvTableViewHeader;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace UI
