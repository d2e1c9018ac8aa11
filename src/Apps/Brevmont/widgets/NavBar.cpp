/*
 * Stacks groups in a vertical layout and paints the highlights behind their entries itself.
 * Signals from a group reach onItemSelected or onItemOvered, which move the matching mark to the
 * new entry and request a repaint; paintEvent then works out each highlight from the marked group
 * and item. A selection also sends the item's menu index through menu_click, the same signal that
 * reports the window losing activation.
 */
#include "NavBar.h"

#include "NavBarGroup.h"
#include "NavBarItem.h"

#include <QDebug>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>
#include <QVBoxLayout>

#include <algorithm>

NavBar::NavBar(QWidget* parent) : QWidget(parent), m_pLayout(new QVBoxLayout)
{
    setAttribute(Qt::WA_TranslucentBackground, false);
    setWindowFlags(Qt::FramelessWindowHint);
    // This stretch stays the last layout entry and takes up the spare height, keeping the groups
    // at the top.
    m_pLayout->addStretch(2);
    setLayout(m_pLayout);
}

void NavBar::addGroup(NavBarGroup* group)
{
    group->setTitleColor(QColor(101, 113, 128));
    connect(group, &NavBarGroup::selected, this, &NavBar::onItemSelected);
    connect(group, &NavBarGroup::over, this, &NavBar::onItemOvered);
    // Inserts just before the stretch: with two groups the count is 3, so the new one goes in at
    // index 2.
    m_pLayout->insertWidget(m_pLayout->count() - 1, group);
}

NavBarGroup* NavBar::addGroup(const QString& title)
{
    auto* group = new NavBarGroup(title);
    addGroup(group);
    return group;
}

bool NavBar::containsGroup(NavBarGroup* group) const
{
    for (int i = 0; i < m_pLayout->count(); ++i) {
        if (m_pLayout->itemAt(i)->widget() == group)
            return true;
    }
    return false;
}

void NavBar::addItem(NavBarGroup* group, NavBarItem* item)
{
    group->addItem(item);
}

NavBarItem* NavBar::addItem(NavBarGroup* group, const QString& text, unsigned menuIndex)
{
    return group->addItem(text, menuIndex);
}

NavBarItem* NavBar::addItem(NavBarGroup* group, const QPixmap& icon, const QString& text, unsigned menuIndex)
{
    return group->addItem(icon, text, menuIndex);
}

void NavBar::onGroupExpanded(NavBarGroup*)
{
    update();
}

void NavBar::MoveMark(Mark& mark, NavBarGroup* group, NavBarItem* item)
{
    // The old entry copies the new item's font, so this has to run before that font is made bold
    // below. Marking the same item again skips the reset.
    if (mark.item && mark.item != item) {
        mark.item->setFont(item->font());
        mark.item->setTextColor(Qt::black);
        mark.item->unselect();
    }
    mark.group = group;
    mark.item = item;
    QFont font = item->font();
    font.setPixelSize(9);
    font.setWeight(QFont::Bold);
    item->setFont(font);
    item->setTextColor(Qt::white);
}

void NavBar::onItemSelected(NavBarGroup* group, NavBarItem* item)
{
    // The mark moves before the signal goes out, so directly connected receivers already find the
    // new selection in place.
    MoveMark(m_selected, group, item);
    emit menu_click(item->getMenuIdx());
    update();
}

void NavBar::onItemOvered(NavBarGroup* group, NavBarItem* item)
{
    MoveMark(m_hovered, group, item);
    update();
}

void NavBar::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // A partial repaint that doesn't start at the top left corner asks for a full one. The full
    // one starts at (0, 0), so it doesn't ask again.
    if (event->rect().left() > 0 || event->rect().top() > 0)
        update();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(event->rect(), m_clrBackground);
    if (m_hovered.item && m_hovered.item->isOvered())
        PaintHighlight(&painter, m_hovered);
    // Painted after the hover highlight, so the selection lies on top where they meet.
    if (m_selected.item)
        PaintHighlight(&painter, m_selected);
}

void NavBar::PaintHighlight(QPainter* painter, const Mark& mark) const
{
    // Entries of a collapsed group get no highlight, though the mark itself is kept.
    if (!mark.group || !mark.group->isExpanded())
        return;
    // The item's position is relative to its group, so both offsets are added to reach the bar's
    // coordinates.
    const int y = mark.group->y() + mark.item->y();
    const int h = mark.item->height();
    const int w = width() - 1;
    const QColor& c = m_clrSelection;
    const auto darker = [&c](int by) {
        // Each channel stops at 0: with the default 166, darker(38) gives 128 and darker(59) gives
        // 107, while a channel of 20 would become 0.
        return QColor(std::max(0, c.red() - by), std::max(0, c.green() - by), std::max(0, c.blue() - by));
    };
    // A darker line one pixel above the item: for y 40 and height 20 it lies on row 39, and the
    // gradient fills rows 40 to 59.
    painter->fillRect(QRect(QPoint(0, y - 1), QPoint(w, y - 1)), darker(38));
    QLinearGradient gradient(0, y, 0, y + h);
    gradient.setColorAt(0, c);
    gradient.setColorAt(1, darker(59));
    painter->fillRect(QRect(QPoint(0, y), QPoint(w, y + h - 1)), gradient);
}

void NavBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // ActivationChange arrives on gaining activation as well as on losing it; only the loss is
    // reported. The value shares menu_click with the item indices, so no item should use 999.
    if (event->type() == QEvent::ActivationChange && !window()->isActiveWindow()) {
        qDebug("exit popup menu");
        emit menu_click(kMenuClosed);
    }
}
