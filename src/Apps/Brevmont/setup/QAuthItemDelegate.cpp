/*
 * Draws the authority table's cells and turns a mouse release on a check box into a change of the
 * row's check role in the model. Painting and hit testing both describe the box through BoxOption,
 * so the indicator drawn and the one clicked follow the same rules. The delegate keeps no check
 * state of its own: it reads the role again for each paint and release.
 */
#include "QAuthItemDelegate.h"

#include "QAuthTblView.h"
#include "QUserItemDelegate.h"
#include "SetupRoles.h"

#include <QApplication>
#include <QPainter>
#include <QMouseEvent>

namespace {

constexpr int kDisabledText = 3;

} // namespace

QAuthItemDelegate::QAuthItemDelegate(QAuthTblView* view, SvContainer* container)
    : QCmnSetupTableStyledItemDelegate(view, true, container)
{
}

QStyleOptionButton QAuthItemDelegate::BoxOption(const QStyleOptionViewItem& cellOption, const QModelIndex& index)
{
    QStyleOptionButton box;
    box.rect = cellOption.rect;
    box.direction = cellOption.direction;
    box.palette = cellOption.palette;
    // The state is built afresh: only hover is carried over from the cell, and the model's role
    // decides between on and off.
    box.state = QStyle::State_Enabled;
    box.state |= index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED ? QStyle::State_On : QStyle::State_Off;
    if (cellOption.state & QStyle::State_MouseOver)
        box.state |= QStyle::State_MouseOver;
    return box;
}

void QAuthItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Cell cell = BeginCell(painter, option, index);
    if (!(cell.option.state & QStyle::State_Enabled))
        painter->setPen(TextColour(kDisabledText));
    if (index.column() == 0) {
        const QStyleOptionButton box = BoxOption(cell.option, index);
        ViewStyle()->drawControl(QStyle::CE_CheckBox, &box, painter, View());
    } else {
        DrawCellText(painter, cell, cell.option.text, cell.textRect,
                     InsetLeading(cell.textRect, QUserItemDelegate::kTextInset, QApplication::layoutDirection()));
    }
    EndCell(painter);
}

bool QAuthItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (index.column() != 0 || !(index.flags() & Qt::ItemIsEnabled) || event->type() != QEvent::MouseButtonRelease)
        return false;
    const QStyleOptionButton box = BoxOption(LayoutCell(option, index).option, index);
    const QPoint position = static_cast<QMouseEvent*>(event)->localPos().toPoint();
    // Only the indicator counts; a release elsewhere in column 0 leaves the check as it is.
    if (!ViewStyle()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, View()).contains(position))
        return false;
    const bool wasChecked = index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED;
    model->setData(index, wasChecked ? SETUP_UNCHECKED : SETUP_CHECKED, SETUP_ROLE_CHECK);
    // False even after a flip, so the view goes on with its own handling of the release.
    return false;
}
