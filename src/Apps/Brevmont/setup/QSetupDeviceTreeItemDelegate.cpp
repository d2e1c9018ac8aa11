#include "QSetupDeviceTreeItemDelegate.h"

#include "DeviceType.h"
#include "QSetupDeviceTreeImageItem.h"
#include "QSetupDeviceTreeListModel.h"
#include "SetupRoles.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeView>

namespace {

constexpr int kBoxInset = 12;
constexpr int kIconInset = 4;
constexpr int kTextInset = 10;
constexpr int kDecorationPull = 20;
const QString kNoLabel = QStringLiteral("empty");

// Moves the rectangle's leading edge inwards (the right edge in right-to-left layouts).
void Indent(QRect* rect, int by, Qt::LayoutDirection direction)
{
    if (direction == Qt::RightToLeft)
        rect->setRight(rect->right() - by);
    else
        rect->setLeft(rect->left() + by);
}

QSetupDeviceTreeListModel* SourceOf(QAbstractItemModel* model)
{
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(model))
        model = proxy->sourceModel();
    return qobject_cast<QSetupDeviceTreeListModel*>(model);
}

} // namespace

QSetupDeviceTreeItemDelegate::QSetupDeviceTreeItemDelegate(QTreeView* view, SvContainer* container)
    : QCmnSetupTreeStyledItemDelegate(view, true, container)
    , m_pView(view)
{
    setColumeMapper(0);
}

void QSetupDeviceTreeItemDelegate::setColumeMapper(unsigned char mode)
{
    m_columnMapper.clear();
    const int columns = mode == 0 ? 5 : 1;
    for (int column = 0; column < columns; ++column)
        m_columnMapper.insert(column, column);
}

QSize QSetupDeviceTreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return RowSize(option, index, kRowHeight);
}

QRect QSetupDeviceTreeItemDelegate::PrepareDeviceCell(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    initStyleOption(option, index);
    return PrepareCell(option, index, option->decorationSize.width() > 0 ? kDecorationPull : 0);
}

QSetupDeviceTreeItemDelegate::DeviceCell QSetupDeviceTreeItemDelegate::LayOut(const QStyleOptionViewItem& option,
                                                                              QRect rect) const
{
    DeviceCell cell;
    if (m_bCheckBox)
        Indent(&rect, kBoxInset, option.direction);
    cell.box.rect = rect;
    cell.box.text = kNoLabel;
    cell.box.direction = option.direction;
    cell.boxRect = m_pView->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &cell.box);
    Indent(&rect, cell.boxRect.width() + kBoxInset, option.direction);
    if (!option.icon.isNull()) {
        rect.setLeft(rect.left() + kIconInset);
        const QSize size = option.decorationSize;
        cell.arrow = QRect(QPoint(rect.left(), rect.top() + (rect.height() - size.height()) / 2), size);
        rect.setLeft(rect.left() + size.width() + kIconInset);
    }
    cell.content = rect;
    return cell;
}

bool QSetupDeviceTreeItemDelegate::ShowsBox(const QModelIndex& index) const
{
    const bool hasChildren = m_pView->model() && m_pView->model()->hasChildren(index);
    return m_bCheckBox && CellType(index.column()) == 0 && (hasChildren || index.data(SETUP_ROLE_CHECKABLE).toBool());
}

void QSetupDeviceTreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QStyleOptionViewItem copy = option;
    QRect rect = PrepareDeviceCell(&copy, index);
    QStyle* style = m_pView->style();
    QCmnSetupTreeStyledItemDelegate::paint(painter, copy, index);

    painter->save();
    painter->setFont(m_font);
    copy.rect = rect;
    const bool selected = copy.state & QStyle::State_Selected;
    painter->setPen(selected ? m_clrSelectedText : m_clrText);
    const QIcon::Mode iconMode = selected ? QIcon::Selected : QIcon::Normal;
    const int alignment = index.data(Qt::TextAlignmentRole).toInt();
    if (CellType(index.column()) == 0) {
        PaintDeviceCell(painter, copy, LayOut(copy, rect), index, iconMode, alignment);
    } else {
        const QString text = QFontMetrics(m_font).elidedText(copy.text, copy.textElideMode, rect.width() - 5);
        Indent(&rect, kTextInset, copy.direction);
        style->drawItemText(painter, rect, alignment, copy.palette, true, text);
    }
    painter->restore();
}

void QSetupDeviceTreeItemDelegate::PaintDeviceCell(QPainter* painter, QStyleOptionViewItem& option, DeviceCell cell,
                                                   const QModelIndex& index, QIcon::Mode iconMode,
                                                   int alignment) const
{
    QStyle* style = m_pView->style();
    if (ShowsBox(index)) {
        const bool on = index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED;
        cell.box.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
        if (option.state & QStyle::State_Selected)
            cell.box.state |= QStyle::State_MouseOver;
        style->drawControl(QStyle::CE_CheckBox, &cell.box, painter);
    }
    if (!cell.arrow.isNull() && m_pView->model()->hasChildren(index)) {
        const QIcon::State state = m_pView->isExpanded(index) ? QIcon::On : QIcon::Off;
        const QPixmap arrow = option.icon.pixmap(option.decorationSize, iconMode, state);
        style->drawItemPixmap(painter, cell.arrow, Qt::AlignLeft | Qt::AlignVCenter, arrow);
    }
    const QVariant image = index.data(SETUP_ROLE_IMAGE);
    if (image.canConvert<QSetupDeviceTreeImageItem>()) {
        option.rect = cell.content;
        image.value<QSetupDeviceTreeImageItem>().paintState(painter, option, 0, 0, index.data(SETUP_ROLE_STATUS).toInt(),
                                                            alignment, m_font);
        return;
    }
    const int width = cell.content.width() - option.decorationSize.width() - kTextInset;
    const QString text = QFontMetrics(m_font).elidedText(option.text, option.textElideMode, width);
    style->drawItemText(painter, cell.content, alignment, option.palette, true, text);
}

void QSetupDeviceTreeItemDelegate::ToggleExpansion(const QModelIndex& index) const
{
    const QModelIndex first = index.sibling(index.row(), 0);
    m_pView->setExpanded(first, !m_pView->isExpanded(first));
}

// Clicks go where the box and the arrow are drawn; a row without a drawn box keeps its check.
bool QSetupDeviceTreeItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                               const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!(index.flags() & Qt::ItemIsEnabled))
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint position = mouse->localPos().toPoint();
    QStyleOptionViewItem copy = option;
    const DeviceCell cell = LayOut(copy, PrepareDeviceCell(&copy, index));
    const bool onBox = ShowsBox(index) && cell.boxRect.contains(position);
    if (type == QEvent::MouseButtonPress) {
        if (mouse->button() == Qt::LeftButton && CellType(index.column()) == 0 && cell.arrow.contains(position))
            ToggleExpansion(index);
        return false;
    }
    if (type == QEvent::MouseButtonDblClick) {
        if (onBox)
            return false;
        ToggleExpansion(index);
        return true;
    }
    if (!onBox)
        return false;
    const int value = index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED ? SETUP_UNCHECKED : SETUP_CHECKED;
    model->setData(index, value, SETUP_ROLE_CHECK);
    QSetupDeviceTreeListModel* source = SourceOf(model);
    if (source && source->mode() == 2)
        KeepInStep(source, index, value == SETUP_CHECKED);
    return true;
}

void QSetupDeviceTreeItemDelegate::KeepInStep(QSetupDeviceTreeListModel* source, const QModelIndex& index,
                                              bool checked) const
{
    const TySpDeviceInfo record = index.data(SETUP_ROLE_RECORD).value<TySpDeviceInfo>();
    if (!record)
        return;
    if (IsNVRDevice(record->GetDeviceType())) {
        for (const TySpDeviceInfo& channel : record->GetChildDevices()) {
            if (source->findItem(channel))
                source->UpdateCheckItem(channel, checked);
        }
        return;
    }
    if (!IsNVRCamera(record->GetDeviceType()) || !index.parent().isValid())
        return;
    const TySpDeviceInfo recorder = index.parent().data(SETUP_ROLE_RECORD).value<TySpDeviceInfo>();
    if (!recorder || !IsNVRDevice(recorder->GetDeviceType()))
        return;
    bool all = true;
    for (const TySpDeviceInfo& channel : recorder->GetChildDevices()) {
        const QStandardItem* cell = source->findItem(channel);
        if (cell && cell->data(SETUP_ROLE_CHECK).toInt() != SETUP_CHECKED) {
            all = false;
            break;
        }
    }
    source->UpdateCheckItem(recorder, all);
}
