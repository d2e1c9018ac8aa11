#include "QJvTableViewStyledItemDelegate.h"

#include "KitPalette.h"
#include "QJvTableView.h"
#include "QJvTableViewItemModel.h"
#include "QJvTableViewItemProxyModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

namespace UI {

QJvTableViewStyledItemDelegate::QJvTableViewStyledItemDelegate(QObject* view)
    : QStyledItemDelegate(view), m_pView(qobject_cast<QJvTableView*>(view))
{
}

void QJvTableViewStyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int indent = m_pView ? m_pView->getIndentation() : 0;
    const QVariant margin = index.data(RightMarginRole);

    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();

    const QRect area = opt.rect.adjusted(indent, 0, margin.isValid() ? -margin.toInt() : 0, 0);
    QRect textRect = area;

    painter->setRenderHint(QPainter::Antialiasing);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, nullptr);

    if (!opt.icon.isNull()) {
        QList<QSize> sizes = opt.icon.availableSizes(QIcon::Normal, QIcon::Off);
        if (sizes.isEmpty())
            sizes << opt.decorationSize;
        QRect iconRect = area;
        iconRect.setWidth(sizes.first().width());
        if (area.height() < sizes.first().height())
            iconRect.setHeight(sizes.first().height());
        textRect.setLeft(iconRect.right() + (index.column() == 1 ? 9 : 1));
        PaintIcon(painter, opt, index, iconRect);
    }
    if (!opt.text.isEmpty())
        PaintText(painter, opt, textRect, style);
}

void QJvTableViewStyledItemDelegate::PaintIcon(QPainter* painter, const QStyleOptionViewItem& opt,
                                               const QModelIndex& index, const QRect& rect) const
{
    QIcon::Mode mode = QIcon::Normal;
    if (!(opt.state & QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if (opt.state & QStyle::State_Selected)
        mode = QIcon::Selected;
    const QIcon::State state = (opt.state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
    opt.icon.paint(painter, rect, Qt::AlignLeft | Qt::AlignVCenter, mode, state);

    const QVariant overlay = index.data(OverlayTextRole);
    if (!overlay.isValid())
        return;
    painter->save();
    painter->setPen(TextColour(opt));
    const QVariant font = index.data(OverlayFontRole);
    if (font.isValid())
        painter->setFont(font.value<QFont>());
    const QRect overlayRect(QPoint(rect.left() + 12, rect.top() + 15), QPoint(rect.right() + 8, rect.bottom()));
    painter->drawText(overlayRect, Qt::AlignLeft | Qt::AlignTop, overlay.toString());
    painter->restore();
}

void QJvTableViewStyledItemDelegate::PaintText(QPainter* painter, const QStyleOptionViewItem& opt, const QRect& rect,
                                               const QStyle* style) const
{
    painter->setPen(TextColour(opt));
    if (opt.state & QStyle::State_Editing) {
        painter->setPen(opt.palette.color(ColourGroup(opt), QPalette::Text));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    const QFontMetrics metrics = m_pView ? m_pView->fontMetrics() : opt.fontMetrics;
    const Qt::TextElideMode elide = m_pView ? m_pView->textElideMode() : Qt::ElideRight;
    const QString text = metrics.elidedText(opt.text, elide, rect.width());
    style->drawItemText(painter, rect, int(opt.displayAlignment), opt.palette, true, text, QPalette::NoRole);
}

QPalette::ColorGroup QJvTableViewStyledItemDelegate::ColourGroup(const QStyleOptionViewItem& opt)
{
    if (!(opt.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (opt.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

QColor QJvTableViewStyledItemDelegate::TextColour(const QStyleOptionViewItem& opt)
{
    const bool selected = opt.state & QStyle::State_Selected;
    return opt.palette.color(ColourGroup(opt), selected ? QPalette::HighlightedText : QPalette::Text);
}

QSize QJvTableViewStyledItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_nRowHeight);
}

QWidget* QJvTableViewStyledItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (qobject_cast<QLineEdit*>(editor))
        KitPalette::SetBrush(editor, editor->backgroundRole(), QBrush(Qt::darkGray));
    return editor;
}

void QJvTableViewStyledItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
    const auto* proxy = m_pView ? qobject_cast<const QJvTableViewItemProxyModel*>(m_pView->model()) : nullptr;
    const auto* model = proxy ? qobject_cast<const QJvTableViewItemModel*>(proxy->sourceModel()) : nullptr;
    if (!model)
        return;
    if (QStandardItem* item = model->itemFromIndex(proxy->mapToSource(index)))
        item->setEditable(false);
}

} // namespace UI
