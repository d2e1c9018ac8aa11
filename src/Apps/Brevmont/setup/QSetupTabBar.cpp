#include "QSetupTabBar.h"

#include "KitPalette.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyleOptionTab>
#include <QStylePainter>

QSetupTabBar::QSetupTabBar(QWidget* parent, SvContainer* container, int)
    : QTabBar(parent)
    , m_pContainer(container)
{
    setMinimumHeight(m_nHeight);
    setMaximumHeight(m_nHeight);
    Initialize();
}

bool QSetupTabBar::Initialize()
{
    if (!m_pContainer)
        return false;
    setAcceptDrops(true);
    setDocumentMode(true);
    setTabsClosable(false);
    setUsesScrollButtons(true);
    setAttribute(Qt::WA_Hover, true);
    installEventFilter(this);
    KitPalette::SetBrush(this, backgroundRole(), QBrush(Qt::NoBrush));
    return true;
}

void QSetupTabBar::SetFont(QFont* font, QColor* text, QColor* second, QColor* highlight)
{
    if (font) {
        m_font = *font;
        setFont(m_font);
    }
    if (text)
        m_textColor = *text;
    if (second)
        m_secondTextColor = *second;
    if (highlight)
        m_highlightTextColor = *highlight;
}

void QSetupTabBar::SetBackgroundColors(QColor normal, QColor hovered, QColor current, QColor inactive)
{
    m_normalColor = normal;
    m_hoverColor = hovered;
    m_currentColor = current;
    m_inactiveColor = inactive;
}

void QSetupTabBar::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    update();
}

bool QSetupTabBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::HoverLeave)
        update();
    return false;
}

QSize QSetupTabBar::tabSizeHint(int index) const
{
    return QTabBar::tabSizeHint(index) + QSize(2 * m_nSideSpace, kExtraHeight);
}

int QSetupTabBar::Pad(const QRect& tab, int textWidth, int iconWidth)
{
    return (tab.width() - kIconTextGap - textWidth - iconWidth) / 2;
}

int QSetupTabBar::IconLeft(const QRect& tab, int textWidth, int iconWidth)
{
    return tab.left() + Pad(tab, textWidth, iconWidth);
}

int QSetupTabBar::TextRight(const QRect& tab, int textWidth, int iconWidth)
{
    return tab.right() - Pad(tab, textWidth, iconWidth);
}

QColor QSetupTabBar::FillOf(int index, bool hovered) const
{
    if (index == currentIndex())
        return m_currentColor;
    if (hovered)
        return m_hoverColor;
    return isActiveWindow() ? m_normalColor : m_inactiveColor;
}

void QSetupTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setOpacity(m_dOpacity);
    const QFontMetrics metrics(m_font);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const QRect tab = option.rect;
        const bool current = i == currentIndex();
        const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
        painter.fillRect(tab, FillOf(i, hovered));
        painter.setPen(current || hovered ? m_highlightTextColor : m_textColor);
        painter.setFont(m_font);
        const int textWidth = metrics.horizontalAdvance(option.text);
        const int iconWidth = m_iconSize.width();
        const int iconLeft = IconLeft(tab, textWidth, iconWidth);
        if (!option.icon.isNull()) {
            const QRect iconRect(QPoint(iconLeft, tab.top()), QPoint(iconLeft + iconWidth - 1, tab.bottom()));
            style()->drawItemPixmap(&painter, iconRect, Qt::AlignLeft | Qt::AlignVCenter,
                                    option.icon.pixmap(m_iconSize));
        }
        const QRect textRect(QPoint(iconLeft + iconWidth, tab.top()),
                             QPoint(TextRight(tab, textWidth, iconWidth), tab.bottom()));
        painter.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, option.text);
    }
}
