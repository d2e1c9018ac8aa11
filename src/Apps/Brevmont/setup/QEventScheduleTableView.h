#pragma once

#include "EventPolicyScheduleStruct.h"
#include "QJvTableView.h"

#include <QPoint>

class QAbstractButton;
class QEventTblView;
class QRubberBand;

namespace UI {

class QEventScheduleTableViewHeader;
class QEventScheduleTableViewStyledItemDelegate;
class QJvTableViewItemModel;
class QJvTableViewItemProxyModel;

// The weekly schedule of one policy on 7 day rows by 24 hour columns, edited in place:
// a drag inverts the cells its band covers, "MON".."SUN", "0".."23" and "ALL" switch a
// whole group. After every change the schedule is copied to the other policies selected
// in the policy table. Without a schedule the grid is inert. GUI thread only.
class QEventScheduleTableView : public QJvTableView
{
    Q_OBJECT

public:
    explicit QEventScheduleTableView(QWidget* parent);

    // Null empties the grid.
    void SetEventScheduleData(tagEventPolicyScheduleStruct* schedule);
    tagEventPolicyScheduleStruct* EventScheduleData() const { return m_pSchedule; }

    QJvTableViewItemModel* GetModel() const { return m_pModel; }
    QEventScheduleTableViewStyledItemDelegate* GetStyledDelegate() const { return m_pDelegate; }
    QAbstractButton* CornerButton() const { return m_pCorner; }

public slots:
    void SetEventTableView(QEventTblView* pTableView) { m_pTableView = pTableView; }
    void applyOtherSelectedItems();
    void slotClickedCornerButton();
    void slotHorizontalHeaderClicked(int logicalIndex);
    void slotVerticalHeaderClicked(int logicalIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildHeaders();
    void BuildCornerButton();
    void FillCells();
    // The cell of the model shows and the schedule takes the state.
    void SetHour(int day, int hour, bool on);
    bool IsOn(int day, int hour) const;
    void Flip(const QModelIndex& cell, bool flipped);
    // Sets the group to on unless every cell of it is on, then off; copies the schedule.
    void SwitchGroup(int firstDay, int lastDay, int firstHour, int lastHour);

    QJvTableViewItemModel* m_pModel;
    QJvTableViewItemProxyModel* m_pProxy;
    QEventScheduleTableViewStyledItemDelegate* m_pDelegate;
    QEventScheduleTableViewHeader* m_pHorizontalHeader = nullptr;
    QEventScheduleTableViewHeader* m_pVerticalHeader = nullptr;
    QAbstractButton* m_pCorner = nullptr;
    QRubberBand* m_pBand = nullptr;
    QPoint m_origin;
    tagEventPolicyScheduleStruct* m_pSchedule = nullptr;
    QEventTblView* m_pTableView = nullptr;
};

} // namespace UI
