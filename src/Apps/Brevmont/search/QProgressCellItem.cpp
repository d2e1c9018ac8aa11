#include "QProgressCellItem.h"

QProgressCellItem::QProgressCellItem(GUI_SKIN::CSkinEntry* skin, int alignment)
    : QProgressCellItem(std::make_unique<QProgressItem>(skin), alignment)
{
}

QProgressCellItem::QProgressCellItem(std::unique_ptr<QProgressItem> progress, int alignment)
    : m_pProgress(std::move(progress))
{
    setData(QVariant::fromValue(m_pProgress.get()), Qt::DisplayRole);
    setData(alignment, Qt::TextAlignmentRole);
}
