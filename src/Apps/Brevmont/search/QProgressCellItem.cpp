#include "QProgressCellItem.h"

QProgressCellItem::QProgressCellItem(GUI_SKIN::CSkinEntry* skin, int alignment)
    : m_pProgress(std::make_unique<QProgressItem>(skin))
{
    setData(QVariant::fromValue(m_pProgress.get()), Qt::DisplayRole);
    setData(alignment, Qt::TextAlignmentRole);
}
