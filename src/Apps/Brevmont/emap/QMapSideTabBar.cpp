/*
 * Draws its tabs entirely from a font, colours and sizes that its owner supplies; until then tabs
 * have zero size and no fill. The stored sizes serve both Qt's layout, through tabSizeHint, and
 * the text placement in paintEvent. Hover is not stored but worked out from the cursor position at
 * each paint.
 */
#include "QMapSideTabBar.h"

#include <QEvent>
#include <QPainter>

QMapSideTabBar::QMapSideTabBar(QWidget* parent, SvContainer* container, int)
    : QTabBar(parent), m_pContainer(container)
{
    Initialize();
}

void QMapSideTabBar::Initialize()
{
    if (!m_pContainer)
        return;
    setAcceptDrops(true);
    setDocumentMode(true);
    setTabsClosable(false);
    setUsesScrollButtons(true);
    // The bar filters its own events to catch the pointer leaving it, when the hover fill has to
    // be repainted.
    installEventFilter(this);
    QPalette palette = this->palette();
    palette.setBrush(backgroundRole(), QBrush());
    setPalette(palette);
    setGeometry(QRect(QPoint(0, 0), size()));
}

void QMapSideTabBar::SetFont(QFont* font, QColor* normal, QColor* second, QColor* highlighted)
{
    // A null font keeps the previous one, whereas a null colour resets its field to an invalid
    // colour.
    if (font)
        m_font = *font;
    m_text = normal ? *normal : QColor();
    m_second = second ? *second : QColor();
    m_highlighted = highlighted ? *highlighted : QColor();
}

void QMapSideTabBar::SetBackgroundColors(QColor normal, QColor hover, QColor current, QColor inactive)
{
    m_normal = normal;
    m_hover = hover;
    m_current = current;
    m_inactive = inactive;
}

void QMapSideTabBar::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    update();
}

void QMapSideTabBar::SetTabSize(int index, QSize size)
{
    // There is room for two tabs; other indexes are ignored here and get a zero size from
    // tabSizeHint.
    if (index >= 0 && index < int(m_tabSizes.size()))
        m_tabSizes[index] = size;
}

bool QMapSideTabBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::HoverLeave)
        update();
    // False lets the event continue to its normal handling.
    return false;
}

QSize QMapSideTabBar::tabSizeHint(int index) const
{
    return index >= 0 && index < int(m_tabSizes.size()) ? m_tabSizes[index] : QSize(0, 0);
}

void QMapSideTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_dOpacity);
    painter.setFont(m_font);
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    for (int i = 0; i < count(); ++i) {
        const QRect tab = tabRect(i);
        const bool hovered = tab.contains(mouse) && underMouse();
        const bool current = i == currentIndex();
        // The current tab keeps its own fill even under the mouse; hover comes next, and window
        // activation matters only for the rest.
        const QColor fill = hovered && !current ? m_hover
                            : current           ? m_current
                            : isActiveWindow()  ? m_normal
                                                : m_inactive;
        if (fill.isValid())
            painter.fillRect(tab, fill);
        painter.setPen(current || hovered ? m_highlighted : m_text);
        const int width = tabSizeHint(i).width();
        // Leaves 16 pixels on either side. A 72 pixel tab at left 0 gives x from 16 to 55, which
        // is 40 pixels, or four characters at 10.
        const QRect text(QPoint(tab.left() + 16, tab.top()), QPoint(tab.left() + width - 17, tab.bottom()));
        painter.drawText(text, Qt::AlignCenter, tabText(i));
    }
}
