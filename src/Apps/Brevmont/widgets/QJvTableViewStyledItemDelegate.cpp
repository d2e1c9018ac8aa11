#include "QJvTableViewStyledItemDelegate.h"

#include "QJvTableView.h"

#include <QApplication>
#include <QPainter>

namespace UI {

namespace {

constexpr int kRowHeight = 23;

} // namespace

QJvTableViewStyledItemDelegate::QJvTableViewStyledItemDelegate(QObject* view)
    : QJvFixedRowDelegate(view, kRowHeight), m_pView(qobject_cast<QJvTableView*>(view))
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
        PaintIconAndOverlay(painter, opt, index, iconRect);
    }
    if (!opt.text.isEmpty())
        PaintText(painter, opt, textRect, style);
}

void QJvTableViewStyledItemDelegate::PaintIconAndOverlay(QPainter* painter, const QStyleOptionViewItem& opt,
                                                         const QModelIndex& index, const QRect& rect) const
{
    PaintIcon(painter, opt, rect, Qt::AlignLeft | Qt::AlignVCenter);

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

} // namespace UI
