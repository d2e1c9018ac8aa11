#include "QExportTblDelegate.h"

#include "QExportTblView.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kCheckListMode = 0;
constexpr int kTaskListMode = 1;

} // namespace

QExportTblDelegate::QExportTblDelegate(QExportTblView* view, int mode, GUI_SKIN::CSkinEntry* skin)
    : QCommonTblDelegate(view, true, skin)
    , m_nMode(mode)
{
}

void QExportTblDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (m_nMode != kCheckListMode && m_nMode != kTaskListMode)
        return;
    const Cell cell = BeginCell(painter, option, index);
    if (m_nMode == kCheckListMode)
        paintExportNormal(painter, cell, index, m_bCheckBox, kCheckIndent);
    else
        paintExportStatus(painter, cell, index);
    EndCell(painter);
}

bool QExportTblDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease || !(model->flags(index) & Qt::ItemIsEnabled))
        return false;
    const QPoint position = static_cast<QMouseEvent*>(event)->localPos().toPoint();
    QString elided;
    if (ReleasedOnActionText(m_nMode, event, option, index, &elided)) {
        emit signalTextClicked(index, elided);
        return false;
    }
    if (CheckIndicatorRect(option).contains(position))
        emit signalCheckClicked(index.row(), ToggleCheck(model, index));
    return false;
}
