/*
 * Lays out an icon label and a text label in one row and lets callers put further widgets or gaps
 * into that row. The constructors build on each other: the plain one creates the row, the next
 * adds the text, the last adds the icon.
 */
#include "NavBarItem.h"

#include "KitPalette.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kIconHeight = 20;

} // namespace

NavBarItem::NavBarItem(QWidget* parent, unsigned menuIndex)
    : SelectableWidget(parent), m_pLayout(new QHBoxLayout(this)), m_pIcon(new QLabel(this)), m_pText(new QLabel(this)),
      m_nMenuIndex(menuIndex)
{
    m_pLayout->setContentsMargins(1, 1, 1, 1);
    // The fixed width keeps the texts of neighbouring entries in line, whether or not an entry has
    // an icon.
    m_pIcon->setFixedWidth(18);
    m_pText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = m_pText->font();
    font.setPixelSize(10);
    m_pText->setFont(font);
    m_pLayout->addWidget(m_pIcon);
    m_pLayout->addWidget(m_pText);
}

NavBarItem::NavBarItem(const QString& text, QWidget* parent, unsigned menuIndex) : NavBarItem(parent, menuIndex)
{
    setText(text);
}

NavBarItem::NavBarItem(const QPixmap& icon, const QString& text, QWidget* parent, unsigned menuIndex)
    : NavBarItem(text, parent, menuIndex)
{
    setIcon(icon);
}

QString NavBarItem::text() const
{
    return m_pText->text();
}

void NavBarItem::setText(const QString& text)
{
    m_pText->setText(text);
}

QPixmap NavBarItem::icon() const
{
    // Returns the picture as shown, so after scaling it is the reduced one.
    return m_pIcon->pixmap(Qt::ReturnByValue);
}

void NavBarItem::setIcon(const QPixmap& icon)
{
    // Scaling keeps the proportions: 32 x 40 becomes 16 x 20, while a picture 16 high stays as it
    // is.
    m_pIcon->setPixmap(icon.height() > kIconHeight ? icon.scaledToHeight(kIconHeight, Qt::SmoothTransformation) : icon);
}

void NavBarItem::setTextColor(const QColor& colour)
{
    KitPalette::SetColour(m_pText, QPalette::WindowText, colour);
}

void NavBarItem::addSpacing(int size)
{
    m_pLayout->addSpacing(size);
}

void NavBarItem::addWidget(QWidget* widget, int stretch)
{
    m_pLayout->addWidget(widget, stretch);
}

void NavBarItem::insertSpacing(int index, int size)
{
    // The index counts gaps too: after a gap at 0, the icon is at 1 and the text at 2.
    m_pLayout->insertSpacing(index, size);
}

void NavBarItem::insertWidget(int index, QWidget* widget, int stretch)
{
    m_pLayout->insertWidget(index, widget, stretch);
}
