#include "QGroupTreeItemDelegate.h"

#include "SetupRoles.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeView>

namespace {

constexpr int kBoxInset = 13;
constexpr int kBoxGap = 18;
constexpr int kNoBoxInset = 6;
constexpr int kIconGap = 3;
constexpr int kIconPull = 16;
constexpr int kTextMargin = 5;

} // namespace

QGroupTreeItemDelegate::QGroupTreeItemDelegate(QTreeView* view, SvContainer* container, int rowHeight)
    : QCmnSetupTreeStyledItemDelegate(view, true, container)
    , m_pView(view)
    , m_nRowHeight(rowHeight)
{
}

QSize QGroupTreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return RowSize(option, index, m_nRowHeight);
}

void QGroupTreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem copy = option;
    QRect rect = PrepareGroupCell(&copy, index);
    QStyle* style = m_pView->style();
    painter->save();
    painter->setFont(m_font);
    QCmnSetupTreeStyledItemDelegate::paint(painter, copy, index);
    copy.rect = rect;
    const bool selected = copy.state & QStyle::State_Selected;
    const QColor pen = selected ? m_clrSelectedText : m_clrText;
    const QIcon::Mode iconMode = selected ? QIcon::Selected : QIcon::Normal;
    const int alignment = index.data(Qt::TextAlignmentRole).toInt();
    if (index.column() == 0) {
        if (m_bCheckBox) {
            QStyleOptionButton box = BoxOption(rect);
            box.palette = copy.palette;
            box.palette.setBrush(QPalette::All, QPalette::WindowText, m_clrText);
            const bool on = index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED;
            box.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
            if (copy.state & QStyle::State_MouseOver)
                box.state |= QStyle::State_MouseOver;
            style->drawControl(QStyle::CE_CheckBox, &box, painter);
            rect.setLeft(rect.left() + style->subElementRect(QStyle::SE_CheckBoxIndicator, &box).width() + kBoxGap);
        } else {
            rect.setLeft(rect.left() + kNoBoxInset);
        }
        if (!copy.icon.isNull()) {
            if (index.model()->hasChildren(index)) {
                const QIcon::State state = m_pView->isExpanded(index) ? QIcon::On : QIcon::Off;
                style->drawItemPixmap(painter, rect, Qt::AlignLeft | Qt::AlignVCenter,
                                      copy.icon.pixmap(copy.decorationSize, iconMode, state));
            }
            rect.setLeft(rect.left() + copy.decorationSize.width() + kIconGap);
        }
        const QString text = QFontMetrics(m_font).elidedText(copy.text, copy.textElideMode, rect.width() - kTextMargin);
        painter->setPen(pen);
        painter->drawText(rect, alignment, text);
    }
    painter->restore();
}

QRect QGroupTreeItemDelegate::PrepareGroupCell(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    initStyleOption(option, index);
    return PrepareCell(option, index, m_pView->indentation() + (option->decorationSize.width() > 0 ? kIconPull : 0));
}

QStyleOptionButton QGroupTreeItemDelegate::BoxOption(const QRect& textRect)
{
    QStyleOptionButton box;
    box.rect = textRect.adjusted(kBoxInset, 0, 0, 0);
    box.text = QStringLiteral("empty");
    return box;
}

// A release toggles where the box is drawn.
bool QGroupTreeItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                         const QModelIndex& index)
{
    if (!(index.flags() & Qt::ItemIsEnabled) || !m_bCheckBox || index.column() != 0 ||
        event->type() != QEvent::MouseButtonRelease)
        return false;
    QStyleOptionViewItem copy = option;
    const QStyleOptionButton boxOption = BoxOption(PrepareGroupCell(&copy, index));
    const QRect box = m_pView->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &boxOption);
    if (!box.contains(static_cast<QMouseEvent*>(event)->localPos().toPoint()))
        return false;
    const bool wasChecked = index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED;
    model->setData(index, wasChecked ? SETUP_UNCHECKED : SETUP_CHECKED, SETUP_ROLE_CHECK);
    emit signalCheckClicked(index, !wasChecked);
    return false;
}
