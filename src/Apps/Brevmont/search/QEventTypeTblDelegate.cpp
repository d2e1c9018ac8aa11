#include "QEventTypeTblDelegate.h"

#include "QEventTypeTblView.h"
#include "ResultTblRoles.h"
#include "TBL_TYPE.h"
#include "commonIndexData.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kTypeIndent = 40;

} // namespace

QEventTypeTblDelegate::QEventTypeTblDelegate(QEventTypeTblView* view, int mode, GUI_SKIN::CSkinEntry* skin)
    : QCommonTblDelegate(view, true, skin)
    , m_nMode(mode)
{
}

int QEventTypeTblDelegate::IndentOf(const QModelIndex& index) const
{
    if (m_nMode != TBL_TYPE_EVENT_TYPE)
        return kCheckIndent;
    const qint64 code = index.data(ROLE_ROW_RECORD).value<commonIndexData>().nNumber;
    return code == QEventTypeTblView::kAllEventCode ? kCheckIndent : kTypeIndent;
}

void QEventTypeTblDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const Cell cell = BeginCell(painter, option, index);
    paintExportNormal(painter, cell, index, m_bCheckBox, IndentOf(index));
    EndCell(painter);
}

bool QEventTypeTblDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                        const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease || !(model->flags(index) & Qt::ItemIsEnabled))
        return false;
    QString elided;
    if (ReleasedOnActionText(m_nMode, event, option, index, &elided)) {
        emit signalTextClicked(index, elided);
        return false;
    }
    emit signalCheckClicked(index.row(), ToggleCheck(model, index));
    return false;
}
