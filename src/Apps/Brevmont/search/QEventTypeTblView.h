#pragma once

#include "QCommonTblView.h"
#include "commonIndexData.h"

#include <vector>

// The check list of event types under an "All Event" row (row 0, code -1) that stays in
// step with them; the selection is reported as a display text and as event codes.
class QEventTypeTblView : public QCommonTblView
{
    Q_OBJECT

public:
    static constexpr qint64 kAllEventCode = -1;

    QEventTypeTblView(QWidget* parent, GUI_SKIN::CSkinEntry* skin, bool checkBox, int mode);

    // Appends or inserts the record checked, unless it is listed.
    void InsertItem(int row, commonIndexData item);
    void RemoveItem(QModelIndex index);
    void RemoveItem(commonIndexData item);
    // Whether every type row is checked; false without type rows.
    bool IsItemCheckAll() const;
    // Appends the codes of the checked type rows in row order.
    void getCheckEvents(std::vector<int>& events) const;
    // The names of the checked type rows; one empty string when none is.
    QStringList getCheckStringList() const;

signals:
    void selectEventString(QString text);

public slots:
    // Keeps the "All Event" row in step and reports the selection.
    void slotCheckClicked(int nRow, bool bCheck) override;

protected:
    QList<int> ModeWeights() const override;

private:
    qint64 CodeOf(int row) const;
    bool IsChecked(int row) const;
};
