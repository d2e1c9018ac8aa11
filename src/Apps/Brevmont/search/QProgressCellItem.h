#pragma once

#include "QProgressItem.h"

#include <QStandardItem>

#include <memory>

// The progress column's cell of an export task row: it owns the row's progress item and
// keeps its pointer in the display role, so the progress item goes with the row.
class QProgressCellItem : public QStandardItem
{
public:
    QProgressCellItem(GUI_SKIN::CSkinEntry* skin, int alignment);
    // A cell owning the given progress item.
    QProgressCellItem(std::unique_ptr<QProgressItem> progress, int alignment);

    QProgressItem* Progress() const { return m_pProgress.get(); }

private:
    std::unique_ptr<QProgressItem> m_pProgress;
};
