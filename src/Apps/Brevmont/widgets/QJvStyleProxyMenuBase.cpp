#include "QJvStyleProxyMenuBase.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <qdrawutil.h>

#include <algorithm>

namespace {

const QColor kSeparatorColour(32, 48, 72, 255);
constexpr int kItemHeight = 28;
constexpr int kSeparatorHeight = 8;

int CheckColumnWidth(const QStyleOptionMenuItem* item)
{
    return std::max(item->maxIconWidth, 12);
}

bool IsChecked(const QStyleOptionMenuItem* item)
{
    return item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
}

} // namespace

QJvStyleProxyMenuBase::QJvStyleProxyMenuBase(QStyle* base, Look look) : QProxyStyle(base), m_look(look) {}

QJvStyleProxyMenuBase::QJvStyleProxyMenuBase(const QString& key, Look look) : QProxyStyle(key), m_look(look) {}

void QJvStyleProxyMenuBase::SetPixArrow(QPixmap* normal, QPixmap* selected)
{
    m_pArrowNormal = normal;
    m_pArrowSelected = selected;
}

void QJvStyleProxyMenuBase::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                          const QWidget* widget) const
{
    // The menu paints its own background; a base style's opaque menu panel would cover it.
    if (element == PE_PanelMenu)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void QJvStyleProxyMenuBase::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                        const QWidget* widget) const
{
    drawJvStyleControl(element, option, painter, widget);
}

void QJvStyleProxyMenuBase::drawJvStyleControl(ControlElement, const QStyleOption* option, QPainter* painter,
                                               const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;
    painter->save();
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->setBackground(Qt::transparent);
    painter->setOpacity(m_dOpacity);

    const QRect& r = item->rect;
    const bool selected = item->state & State_Selected;
    painter->fillRect(r, selected ? item->palette.brush(QPalette::Highlight) : item->palette.brush(QPalette::NoRole));

    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        painter->setPen(kSeparatorColour);
        painter->drawLine(r.x(), r.y() + r.height() / 2, r.x() + r.width(), r.y() + r.height() / 2);
    } else {
        DrawCheckColumn(item, painter, widget);
        DrawText(item, painter, widget);
        if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
            DrawSubMenuArrow(item, painter, widget);
    }
    painter->restore();
}

void QJvStyleProxyMenuBase::DrawCheckColumn(const QStyleOptionMenuItem* item, QPainter* painter,
                                            const QWidget* widget) const
{
    const QRect& r = item->rect;
    const int column = CheckColumnWidth(item);
    const bool selected = item->state & State_Selected;
    const bool enabled = item->state & State_Enabled;
    const bool checked = IsChecked(item);
    const QRect check = visualRect(item->direction, r, QRect(r.x(), r.y(), column, r.height()));

    if (!item->icon.isNull() && checked) {
        const QBrush dense(item->palette.light().color(), Qt::Dense4Pattern);
        qDrawShadePanel(painter, check, item->palette, true, 1,
                        selected ? &item->palette.brush(QPalette::NoRole) : &dense);
    } else if (!selected) {
        painter->fillRect(check, item->palette.brush(QPalette::NoRole));
    }

    if (item->icon.isNull() && checked) {
        QStyleOptionMenuItem mark = *item;
        mark.rect = visualRect(item->direction, r, QRect(r.x() + 2, r.y() + 2, column - 4, r.height() - 4));
        mark.state = enabled ? State_Enabled : State_None;
        if (!m_look.checkOnlyWhenSelected || selected)
            mark.state |= State_On;
        proxy()->drawPrimitive(PE_IndicatorMenuCheckMark, &mark, painter, widget);
    }

    if (!item->icon.isNull()) {
        QIcon::Mode mode = QIcon::Normal;
        if (!enabled)
            mode = QIcon::Disabled;
        else if (selected)
            mode = QIcon::Active;
        const int size = proxy()->pixelMetric(PM_SmallIconSize, item, widget);
        const QPixmap pixmap = item->icon.pixmap(size, mode, checked ? QIcon::On : QIcon::Off);
        if (!checked && selected && enabled)
            qDrawShadePanel(painter, check, item->palette, false, 1, &item->palette.brush(QPalette::NoRole));
        painter->setPen(item->palette.text().color());
        QRect target(QPoint(0, 0), pixmap.size() / pixmap.devicePixelRatio());
        target.moveCenter(check.center());
        painter->drawPixmap(target.topLeft(), pixmap);
    }
}

void QJvStyleProxyMenuBase::DrawText(const QStyleOptionMenuItem* item, QPainter* painter, const QWidget* widget) const
{
    const QRect& r = item->rect;
    const int column = CheckColumnWidth(item);
    const bool selected = item->state & State_Selected;
    const bool enabled = item->state & State_Enabled;
    const QColor textColour = !enabled ? item->palette.text().color()
                                       : item->palette.color(selected ? QPalette::HighlightedText : QPalette::ButtonText);
    painter->setPen(textColour);

    const QRect textRect = visualRect(item->direction, r,
                                      QRect(r.x() + column + 5, r.y() + 2, r.width() - column - item->tabWidth - 19,
                                            r.height() - 4));
    if (item->text.isEmpty())
        return;
    painter->save();
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine | Qt::AlignLeft;
    if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget))
        flags |= Qt::TextHideMnemonic;
    const bool etched = !enabled && !selected && proxy()->styleHint(SH_EtchDisabledText, item, widget);
    const auto drawEtched = [&](const QRect& rect, const QString& text) {
        if (etched) {
            painter->setPen(item->palette.light().color());
            painter->drawText(rect.translated(1, 1), flags, text);
            painter->setPen(textColour);
        }
        painter->drawText(rect, flags, text);
    };

    QString label = item->text;
    const int tab = label.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        const QRect shortcutRect = visualRect(item->direction, r,
                                              QRect(textRect.topRight(), QPoint(r.right(), textRect.bottom())));
        drawEtched(shortcutRect, label.mid(tab + 1));
        label = label.left(tab);
    }
    QFont font = item->font;
    if (item->menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setWeight(QFont::Bold);
    painter->setFont(font);
    drawEtched(textRect, label);
    painter->restore();
}

void QJvStyleProxyMenuBase::DrawSubMenuArrow(const QStyleOptionMenuItem* item, QPainter* painter,
                                             const QWidget* widget) const
{
    const QRect& r = item->rect;
    const bool selected = item->state & State_Selected;
    if (m_look.pixmapArrows && m_pArrowNormal && m_pArrowSelected) {
        const QPixmap& arrow = selected ? *m_pArrowSelected : *m_pArrowNormal;
        proxy()->drawItemPixmap(painter, QRect(r.width() - arrow.width() - 12, r.y(), arrow.width(), r.height()),
                                Qt::AlignHCenter | Qt::AlignVCenter, arrow);
        return;
    }
    const int d = (r.height() - 4) / 2;
    QStyleOptionMenuItem arrow = *item;
    arrow.rect = visualRect(item->direction, r, QRect(r.x() + r.width() - 8 - d, r.y() + r.height() / 2 - d / 2, d, d));
    arrow.state = (item->state & State_Enabled) ? State_Enabled : State_None;
    if (selected)
        arrow.palette.setColor(QPalette::ButtonText, arrow.palette.color(QPalette::HighlightedText));
    const bool leftToRight = item->direction == Qt::LeftToRight;
    proxy()->drawPrimitive(leftToRight ? PE_IndicatorArrowRight : PE_IndicatorArrowLeft, &arrow, painter, widget);
}

int QJvStyleProxyMenuBase::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuScrollerHeight:
        return kItemHeight;
    case PM_MenuVMargin:
        return 4;
    case PM_MenuHMargin:
    case PM_MenuPanelWidth:
    case PM_MenuDesktopFrameWidth:
    case PM_MenuBarItemSpacing:
    case PM_SmallIconSize:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize QJvStyleProxyMenuBase::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                              const QWidget* widget) const
{
    if (type != CT_MenuItem)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return size;
    const bool separator = item->menuItemType == QStyleOptionMenuItem::Separator;
    int w = size.width();
    if (!separator && item->icon.isNull())
        w -= 6;
    if (item->text.contains(QLatin1Char('\t'))) {
        w += 20;
    } else if (item->menuItemType == QStyleOptionMenuItem::DefaultItem) {
        QFont bold = item->font;
        bold.setWeight(QFont::Bold);
        w += QFontMetrics(bold).horizontalAdvance(item->text) - QFontMetrics(item->font).horizontalAdvance(item->text);
    } else if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        w += 12;
    }
    return QSize(w + CheckColumnWidth(item) + 25, separator ? kSeparatorHeight : kItemHeight);
}
