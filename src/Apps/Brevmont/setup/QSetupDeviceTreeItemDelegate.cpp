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
constexpr int kHitInset = 10;
constexpr int kArrowGap = 8;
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

void QSetupDeviceTreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QStyleOptionViewItem copy = option;
    initStyleOption(&copy, index);
    QRect rect = PrepareCell(&copy, index, copy.decorationSize.width() > 0 ? kDecorationPull : 0);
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
        PaintDeviceCell(painter, copy, rect, index, iconMode, alignment);
    } else {
        const QString text = QFontMetrics(m_font).elidedText(copy.text, copy.textElideMode, rect.width() - 5);
        Indent(&rect, kTextInset, copy.direction);
        style->drawItemText(painter, rect, alignment, copy.palette, true, text);
    }
    painter->restore();
}

void QSetupDeviceTreeItemDelegate::PaintDeviceCell(QPainter* painter, QStyleOptionViewItem& option, QRect rect,
                                                   const QModelIndex& index, QIcon::Mode iconMode,
                                                   int alignment) const
{
    QStyle* style = m_pView->style();
    if (m_bCheckBox)
        Indent(&rect, kBoxInset, option.direction);
    const bool hasChildren = m_pView->model() && m_pView->model()->hasChildren(index);
    QStyleOptionButton box;
    box.rect = rect;
    box.text = kNoLabel;
    box.direction = option.direction;
    if (m_bCheckBox) {
        const bool on = index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED;
        box.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
        if (option.state & QStyle::State_Selected)
            box.state |= QStyle::State_MouseOver;
        if (hasChildren || index.data(SETUP_ROLE_CHECKABLE).toBool())
            style->drawControl(QStyle::CE_CheckBox, &box, painter);
    }
    Indent(&rect, style->subElementRect(QStyle::SE_CheckBoxIndicator, &box).width() + kBoxInset, option.direction);
    if (!option.icon.isNull()) {
        rect.setLeft(rect.left() + kIconInset);
        if (hasChildren) {
            const QIcon::State state = m_pView->isExpanded(index) ? QIcon::On : QIcon::Off;
            const QPixmap arrow = option.icon.pixmap(option.decorationSize, iconMode, state);
            style->drawItemPixmap(painter, rect, Qt::AlignLeft | Qt::AlignVCenter, arrow);
        }
        rect.setLeft(rect.left() + option.decorationSize.width() + kIconInset);
    }
    const QVariant image = index.data(SETUP_ROLE_IMAGE);
    if (image.canConvert<QSetupDeviceTreeImageItem>()) {
        option.rect = rect;
        image.value<QSetupDeviceTreeImageItem>().paintState(painter, option, 0, 0, index.data(SETUP_ROLE_STATUS).toInt(),
                                                            alignment, m_font);
        return;
    }
    const int width = rect.width() - option.decorationSize.width() - kTextInset;
    const QString text = QFontMetrics(m_font).elidedText(option.text, option.textElideMode, width);
    style->drawItemText(painter, rect, alignment, option.palette, true, text);
}

QRect QSetupDeviceTreeItemDelegate::CheckBoxHitRect(const QStyleOptionViewItem& option) const
{
    QStyleOptionViewItem copy = option;
    copy.text = kNoLabel;
    copy.rect.setLeft(copy.rect.left() + kHitInset);
    return m_pView->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &copy, m_pView);
}

void QSetupDeviceTreeItemDelegate::ToggleExpansion(const QModelIndex& index) const
{
    const QModelIndex first = index.sibling(index.row(), 0);
    m_pView->setExpanded(first, !m_pView->isExpanded(first));
}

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
    const QRect box = CheckBoxHitRect(option);
    if (type == QEvent::MouseButtonPress) {
        if (mouse->button() == Qt::LeftButton && CellType(index.column()) == 0 &&
            box.translated(box.width() + kArrowGap, 0).contains(position))
            ToggleExpansion(index);
        return false;
    }
    if (type == QEvent::MouseButtonDblClick) {
        if (box.contains(position))
            return false;
        ToggleExpansion(index);
        return true;
    }
    if (!box.contains(position))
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
