#include "QPtzManageTblDelegate.h"

#include "QPtzManageTblView.h"

#include <QMouseEvent>

namespace UI {

namespace {

constexpr int kNormalMode = 0;
constexpr int kStatusMode = 1;
constexpr int kStatusColumns = 2;

} // namespace

QPtzManageTblDelegate::QPtzManageTblDelegate(QPtzManageTblView* view, int mode, GUI_SKIN::CSkinEntry* skin)
    : QCommonTblDelegate(view, true, skin)
    , m_nMode(mode)
{
}

void QPtzManageTblDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    if (m_nMode != kNormalMode && m_nMode != kStatusMode)
        return;
    const Cell cell = BeginCell(painter, option, index);
    if (m_nMode == kNormalMode)
        paintExportNormal(painter, cell, index);
    else
        paintExportStatus(painter, cell, index);
    EndCell(painter);
}

void QPtzManageTblDelegate::paintExportNormal(QPainter* painter, const Cell& cell, const QModelIndex& index) const
{
    QCommonTblDelegate::paintExportNormal(painter, cell, index, m_bCheckBox, kCheckIndent);
}

void QPtzManageTblDelegate::paintExportStatus(QPainter* painter, const Cell& cell, const QModelIndex& index) const
{
    if (index.column() < kStatusColumns)
        QCommonTblDelegate::paintExportStatus(painter, cell, index);
}

bool QPtzManageTblDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease || !(model->flags(index) & Qt::ItemIsEnabled))
        return false;
    if (CheckIndicatorRect(option).contains(static_cast<QMouseEvent*>(event)->localPos().toPoint()))
        emit signalCheckClicked(index.row(), ToggleCheck(model, index));
    return false;
}

} // namespace UI
