#include "QJvTreeViewStyledItemDelegate.h"

#include "KitPalette.h"
#include "eTreeDataType.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTreeView>

namespace UI {

namespace {

constexpr int kRowHeight = 22;

enum ArrowIndex { kCollapsed = 0, kCollapsedSelected = 1, kExpanded = 2, kExpandedSelected = 3 };

} // namespace

QJvTreeViewStyledItemDelegate::QJvTreeViewStyledItemDelegate(QObject* view)
    : QJvFixedRowDelegate(view, kRowHeight), m_pView(qobject_cast<QTreeView*>(view))
{
}

void QJvTreeViewStyledItemDelegate::setArrowICon(QPixmap* collapsed, QPixmap* collapsedSelected, QPixmap* expanded,
                                                 QPixmap* expandedSelected)
{
    m_pArrows[kCollapsed] = collapsed;
    m_pArrows[kCollapsedSelected] = collapsedSelected;
    m_pArrows[kExpanded] = expanded;
    m_pArrows[kExpandedSelected] = expandedSelected;
}

void QJvTreeViewStyledItemDelegate::setIConTextLMargin(int icon, int text)
{
    m_nIconLeftMargin = icon;
    m_nTextLeftMargin = text;
}

void QJvTreeViewStyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    if (index.data(TREE_ANIMATION_ROLE).value<QObject*>())
        drawAnimate(option, index);
    else
        drawTree(painter, option, index);
}

void QJvTreeViewStyledItemDelegate::drawAnimate(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!m_pView)
        return;
    QObject* animation = index.data(TREE_ANIMATION_ROLE).value<QObject*>();
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (auto* label = qobject_cast<QLabel*>(m_pView->indexWidget(index))) {
        label->setGeometry(opt.rect);
        return;
    }
    auto* label = new QLabel;
    KitPalette::SetBrush(label, label->backgroundRole(), QBrush(Qt::transparent));
    label->setGeometry(opt.rect);
    // The row's owner runs the animation; the label shows its frames.
    connect(animation, SIGNAL(frameChanged(const QPixmap&)), label, SLOT(setPixmap(const QPixmap&)));
    m_pView->setIndexWidget(index, label);
}

QPixmap* QJvTreeViewStyledItemDelegate::ArrowFor(const QModelIndex& index) const
{
    const bool selected = m_pView && m_pView->selectionModel() && m_pView->selectionModel()->isSelected(index);
    const bool expanded = m_pView && m_pView->isExpanded(index);
    if (expanded)
        return m_pArrows[selected ? kExpandedSelected : kExpanded];
    return m_pArrows[selected ? kCollapsedSelected : kCollapsed];
}

void QJvTreeViewStyledItemDelegate::drawTree(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect checkRect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, opt.widget);
    const QRect decorationRect = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, opt.widget);
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, nullptr);
    if (const QPixmap* arrow = ArrowFor(index)) {
        int end = DrawArrow(painter, opt, index, arrow);
        if (opt.features & QStyleOptionViewItem::HasCheckIndicator)
            end = DrawCheck(painter, opt, end, checkRect);
        end = DrawIcon(painter, opt, end, decorationRect);
        DrawText(painter, opt, end, textRect);
    }
    painter->restore();
}

int QJvTreeViewStyledItemDelegate::DrawArrow(QPainter* painter, const QStyleOptionViewItem& opt,
                                             const QModelIndex& index, const QPixmap* arrow) const
{
    const int left = opt.rect.left();
    if (index.column() != 0)
        return left;
    const QRect area(left, opt.rect.top(), arrow->width(), opt.rect.height());
    if (index.model()->hasChildren(index)) {
        const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawItemPixmap(painter, area, Qt::AlignCenter, *arrow);
    }
    return area.left() + area.width();
}

int QJvTreeViewStyledItemDelegate::DrawCheck(QPainter* painter, const QStyleOptionViewItem& opt, int left,
                                             const QRect& checkRect) const
{
    QStyleOptionViewItem check = opt;
    check.rect = QRect(QPoint(left + m_nCheckSpacing + 1, opt.rect.top()),
                       QPoint(left + m_nCheckSpacing + checkRect.width(), checkRect.bottom()));
    check.state &= ~QStyle::State_HasFocus;
    check.state &= ~(QStyle::State_On | QStyle::State_NoChange | QStyle::State_Off);
    switch (opt.checkState) {
    case Qt::Checked:
        check.state |= QStyle::State_On;
        break;
    case Qt::PartiallyChecked:
        check.state |= QStyle::State_NoChange;
        break;
    default:
        check.state |= QStyle::State_Off;
        break;
    }
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, opt.widget);
    return check.rect.left() + check.rect.width();
}

int QJvTreeViewStyledItemDelegate::DrawIcon(QPainter* painter, const QStyleOptionViewItem& opt, int left,
                                            const QRect& decorationRect) const
{
    QRect rect(left + m_nIconLeftMargin + 1, opt.rect.top(), decorationRect.width(), opt.rect.height());
    if (!(opt.features & QStyleOptionViewItem::HasDecoration))
        return left + m_nIconLeftMargin;
    QList<QSize> sizes = opt.icon.availableSizes(QIcon::Normal, QIcon::Off);
    const QSize size = sizes.isEmpty() ? opt.decorationSize : sizes.first();
    rect.setWidth(size.width());
    if (rect.height() < size.height())
        rect.setHeight(size.height());
    PaintIcon(painter, opt, rect, opt.decorationAlignment);
    return rect.left() + rect.width();
}

void QJvTreeViewStyledItemDelegate::DrawText(QPainter* painter, const QStyleOptionViewItem& opt, int left,
                                             const QRect& textRect) const
{
    if (opt.text.isEmpty())
        return;
    const QRect rect(left + 1 + m_nTextLeftMargin, textRect.top(), textRect.width(), textRect.height());
    painter->setPen(TextColour(opt));
    if (opt.state & QStyle::State_Editing) {
        painter->setPen(opt.palette.color(ColourGroup(opt), QPalette::Text));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawItemText(painter, rect, int(opt.displayAlignment), opt.palette, true, opt.text, QPalette::NoRole);
}

} // namespace UI
