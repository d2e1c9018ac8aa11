/*
 * Paints the cell and tests releases against the same layout with the same indent, so that the
 * clickable box lies where the drawn one does.
 */
#include "QCmnSetupTblItemDelegate.h"

#include "SetupRoles.h"

#include <QMouseEvent>
#include <QTableView>

namespace {

constexpr int kBoxIndent = 17;

} // namespace

QCmnSetupTblItemDelegate::QCmnSetupTblItemDelegate(QTableView* view, SvContainer* container)
    : QCmnSetupTableStyledItemDelegate(view, true, container)
    , m_pTableView(view)
{
}

QCommonTblDelegate::Cell QCmnSetupTblItemDelegate::BoxCell(const QStyleOptionViewItem& option,
                                                           const QModelIndex& index) const
{
    Cell cell = LayoutCell(option, index);
    cell.option.state &= ~QStyle::State_MouseOver;
    if (cell.IsSelected())
        cell.option.state |= QStyle::State_MouseOver;
    return cell;
}

void QCmnSetupTblItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    BeginCell(painter, option, index);
    paintExportNormal(painter, BoxCell(option, index), index, m_bCheckBox, kBoxIndent);
    EndCell(painter);
}

bool QCmnSetupTblItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                           const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Only a release can flip the box, and only on an enabled cell of a table with boxes.
    if (!m_bCheckBox || !(index.flags() & Qt::ItemIsEnabled) || event->type() != QEvent::MouseButtonRelease)
        return false;
    const QPoint position = static_cast<QMouseEvent*>(event)->localPos().toPoint();
    const Cell cell = LayoutCell(option, index);
    QStyleOptionViewItem hit = cell.option;
    // paint passes the same kBoxIndent: in a cell starting at x = 100 the box is looked for from x
    // = 117.
    hit.rect.setLeft(hit.rect.left() + kBoxIndent);
    hit.text = QStringLiteral("Dummy");
    hit.features |= QStyleOptionViewItem::HasDisplay;
    if (!ViewStyle()->subElementRect(QStyle::SE_CheckBoxIndicator, &hit, m_pTableView).contains(position))
        return false;
    const bool wasChecked = index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED;
    // Written before the signal, so a receiver that reads the model finds the new state.
    model->setData(index, wasChecked ? SETUP_UNCHECKED : SETUP_CHECKED, SETUP_ROLE_CHECK);
    emit signalCheckClicked(index.row(), !wasChecked);
    // False even after a flip, so the release is not reported as consumed.
    return false;
}
