/*
 * Stacks a clickable title above a column of entries and folds the column away when the title is
 * clicked. Entries live both in m_items and in the layout; the list keeps them and their order
 * while the group is folded. An entry's signals are sent on with the group as first argument, so a
 * listener learns group and entry at once. The overloads taking text or a picture build the entry,
 * then use those taking a NavBarItem.
 */
#include "NavBarGroup.h"

#include "ClickableLabel.h"
#include "KitPalette.h"
#include "NavBarItem.h"

#include <QVBoxLayout>

#include <algorithm>

NavBarGroup::NavBarGroup(QWidget* parent)
    : QWidget(parent), m_pTitle(new ClickableLabel(this)), m_pLayout(new QVBoxLayout(this))
{
    QFont font = m_pTitle->font();
    font.setWeight(QFont::Bold);
    font.setPixelSize(10);
    m_pTitle->setFont(font);
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pLayout->setSpacing(1);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addWidget(m_pTitle);
    connect(m_pTitle, qOverload<>(&ClickableLabel::clicked), this, &NavBarGroup::onTitleClicked);
}

NavBarGroup::NavBarGroup(const QString& title, QWidget* parent) : NavBarGroup(parent)
{
    setTitle(title);
}

void NavBarGroup::ConnectSelected(NavBarItem* item)
{
    connect(item, qOverload<SelectableWidget*>(&SelectableWidget::selected), this, &NavBarGroup::onItemSelected);
}

void NavBarGroup::addItem(NavBarItem* item)
{
    item->insertSpacing(0, 10);
    m_items << item;
    m_pLayout->addWidget(item);
    ConnectSelected(item);
    connect(item, qOverload<SelectableWidget*>(&SelectableWidget::over), this, &NavBarGroup::onItemOvered);
}

void NavBarGroup::addItem(NavBarItem* item, unsigned index)
{
    item->insertSpacing(0, 20);
    // An index past the end appends: with 3 entries, index 7 becomes position 3, which is layout
    // position 4 behind the title.
    const int position = int(std::min<unsigned>(index, unsigned(m_items.size())));
    m_items.insert(position, item);
    m_pLayout->insertWidget(kFirstItemPosition + position, item);
    ConnectSelected(item);
}

NavBarItem* NavBarGroup::addItem(const QString& text, unsigned menuIndex)
{
    // Created without a parent; adding it to the layout makes the group its parent and owner.
    auto* item = new NavBarItem(text, nullptr, menuIndex);
    addItem(item);
    return item;
}

NavBarItem* NavBarGroup::addItem(const QPixmap& icon, const QString& text, unsigned menuIndex)
{
    auto* item = new NavBarItem(icon, text, nullptr, menuIndex);
    addItem(item);
    return item;
}

NavBarItem* NavBarGroup::addItem(const QPixmap& icon, const QString& text, int index, unsigned menuIndex)
{
    auto* item = new NavBarItem(icon, text, nullptr, menuIndex);
    // A negative index becomes a huge unsigned value, which the clamp turns into an append.
    addItem(item, unsigned(index));
    return item;
}

QString NavBarGroup::title() const
{
    return m_pTitle->text();
}

void NavBarGroup::setTitle(const QString& title)
{
    m_pTitle->setText(title);
}

void NavBarGroup::setTitleColor(const QColor& colour)
{
    KitPalette::SetColour(m_pTitle, QPalette::WindowText, colour);
}

void NavBarGroup::expand(bool expand)
{
    // Without this check a repeated call would announce a change that did not happen.
    if (expand == m_bExpanded)
        return;
    for (NavBarItem* item : qAsConst(m_items)) {
        if (expand) {
            // Appending in list order behind the title restores the order the entries had before
            // folding.
            m_pLayout->addWidget(item);
            item->show();
        } else {
            m_pLayout->removeWidget(item);
            item->hide();
        }
    }
    // Set before the signal, so that a listener calling isExpanded() sees the new state.
    m_bExpanded = expand;
    emit expanded(this);
}

void NavBarGroup::onItemSelected(SelectableWidget* item)
{
    // The cast holds because only NavBarItem objects are ever connected to this slot.
    emit selected(this, static_cast<NavBarItem*>(item));
}

void NavBarGroup::onItemOvered(SelectableWidget* item)
{
    emit over(this, static_cast<NavBarItem*>(item));
}

void NavBarGroup::onTitleClicked()
{
    expand(!m_bExpanded);
}
