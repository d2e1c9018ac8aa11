#include "QDeviceItemDelegate.h"

#include "QDeviceTblImageItem.h"
#include "QDeviceTblView.h"
#include "SetupRoles.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

enum ColumnType : unsigned char { kCheckType = 0, kModelType = 1, kStatusType = 6 };

constexpr int kTextInset = 10;
constexpr int kModelElide = 20;
constexpr int kTextElide = 5;
constexpr double kStatusIconFactor = 0.8;
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

bool IsStreamCell(const QModelIndex& index)
{
    return index.data(SETUP_ROLE_MARKED).toBool();
}

} // namespace

QDeviceItemDelegate::QDeviceItemDelegate(QDeviceTblView* view, SvContainer* container)
    : QCmnSetupTableStyledItemDelegate(view, true, container)
    , m_pTableView(view)
{
    setColumeMapper(view->Mode());
}

void QDeviceItemDelegate::setColumeMapper(unsigned char mode)
{
    int columns = 0;
    if (mode == 1)
        columns = 7;
    else if (mode == 0)
        columns = 6;
    for (int column = 0; column < columns; ++column)
        m_mapColumnType.insert(static_cast<unsigned char>(column), static_cast<unsigned char>(column));
}

unsigned char QDeviceItemDelegate::getColumeToType(int column)
{
    return m_mapColumnType[static_cast<unsigned char>(column)];
}

void QDeviceItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QRect textRect = ViewStyle()->subElementRect(QStyle::SE_ItemViewItemText, &cell, m_pTableView);
    QCmnSetupTableStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setFont(CellFont());
    const bool enabled = cell.state & QStyle::State_Enabled;
    painter->setPen(!enabled ? TextColour(3) : (cell.state & QStyle::State_Selected) ? TextColour(2) : TextColour(0));
    const int alignment = index.data(Qt::TextAlignmentRole).toInt();
    const unsigned char type = m_mapColumnType.value(static_cast<unsigned char>(index.column()), kCheckType);
    const QVariant display = index.data(Qt::DisplayRole);
    if (type == kCheckType) {
        if (!IsStreamCell(index))
            PaintCheckBox(painter, cell, index);
    } else if (type == kModelType && display.userType() == qMetaTypeId<QDeviceTblImageItem>()) {
        display.value<QDeviceTblImageItem>().paintState(painter, cell, 0, 0, 0, alignment, CellFont());
    } else if (type == kStatusType) {
        PaintStatus(painter, cell, index, textRect, alignment);
    } else {
        PaintText(painter, cell, textRect, alignment, type == kModelType ? kModelElide : kTextElide);
    }
    painter->restore();
}

void QDeviceItemDelegate::PaintCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QStyleOptionButton button;
    button.rect = option.rect;
    button.state = QStyle::State_Enabled;
    button.state |= index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED ? QStyle::State_On : QStyle::State_Off;
    if (option.state & QStyle::State_MouseOver)
        button.state |= QStyle::State_MouseOver;
    ViewStyle()->drawControl(QStyle::CE_CheckBox, &button, painter, m_pTableView);
}

void QDeviceItemDelegate::PaintText(QPainter* painter, const QStyleOptionViewItem& option, const QRect& textRect,
                                    int alignment, int elideLess) const
{
    const QString text = QFontMetrics(CellFont()).elidedText(option.text, option.textElideMode,
                                                             textRect.width() - elideLess);
    ViewStyle()->drawItemText(painter, InsetLeading(textRect, kTextInset, option.direction), alignment, option.palette, true, text,
                              QPalette::NoRole);
}

void QDeviceItemDelegate::PaintStatus(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                      const QRect& textRect, int alignment) const
{
    if (option.icon.isNull()) {
        PaintText(painter, option, textRect, alignment, 0);
        return;
    }
    const int size = int(kStatusIconFactor * textRect.height());
    const auto mode = static_cast<QIcon::Mode>(index.data(SETUP_ROLE_CHECK).toInt());
    ViewStyle()->drawItemPixmap(painter, option.rect, kCentred, option.icon.pixmap(QSize(size, size), mode, QIcon::Off));
}

bool QDeviceItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease || getColumeToType(index.column()) != kCheckType
        || !(index.flags() & Qt::ItemIsEnabled) || IsStreamCell(index))
        return false;
    const QPoint position = static_cast<QMouseEvent*>(event)->localPos().toPoint();
    if (!ViewStyle()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, option.widget).contains(position))
        return false;
    const bool wasChecked = index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED;
    model->setData(index, wasChecked ? SETUP_UNCHECKED : SETUP_CHECKED, SETUP_ROLE_CHECK);
    return false;
}
