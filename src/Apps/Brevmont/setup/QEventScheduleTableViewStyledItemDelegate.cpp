/*
 * Paints a cell in layers: the on colour, then the style's item panel, then the lines, which
 * therefore stay visible. The state is read from the index at each paint.
 */
#include "QEventScheduleTableViewStyledItemDelegate.h"

#include "EventScheduleLook.h"

#include <QApplication>
#include <QPainter>

namespace UI {

QEventScheduleTableViewStyledItemDelegate::QEventScheduleTableViewStyledItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_nRowHeight(EventScheduleLook::kDayHeight)
{
}

QSize QEventScheduleTableViewStyledItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                          const QModelIndex& index) const
{
    // Only the height is replaced; the width remains the default one.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_nRowHeight);
}

void QEventScheduleTableViewStyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    if (!index.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Overwriting the state drops selection, hover and focus, so the panel does not show them.
    cell.state = QStyle::State_Enabled;
    painter->save();
    if (index.data(EventScheduleLook::ROLE_ON).toBool())
        painter->fillRect(cell.rect, EventScheduleLook::kOn);
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
    painter->setPen(QPen(EventScheduleLook::kLine, 1));
    // With 24 columns, 0 to 22 get a right line; with 7 rows, 0 to 5 get a bottom line.
    if (index.column() < index.model()->columnCount() - 1)
        painter->drawLine(cell.rect.topRight(), cell.rect.bottomRight());
    if (index.row() < index.model()->rowCount() - 1)
        painter->drawLine(cell.rect.bottomLeft(), cell.rect.bottomRight());
    painter->restore();
}

} // namespace UI
