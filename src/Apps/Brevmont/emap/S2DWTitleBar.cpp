/*
 * Builds a title bar from one left-aligned label, with font and colours taken from the skin where
 * it supplies them. A null skin, or a skin without the entry, leaves the Qt defaults in place.
 */
#include "S2DWTitleBar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QLabel>

namespace {

void FillAllGroups(QWidget* widget, QPalette::ColorRole role, const QColor* colour)
{
    if (!colour)
        return;
    // Edits a copy and sets it back; setColor() without a colour group changes the active,
    // inactive and disabled groups alike.
    QPalette palette = widget->palette();
    palette.setColor(role, *colour);
    widget->setPalette(palette);
}

} // namespace

S2DWTitleBar::S2DWTitleBar(QString title, GUI_SKIN::CSkinEntry* skin, QWidget* parent)
    : QWidget(parent), m_pSkin(skin), m_pTitle(new QLabel(title, this))
{
    m_pTitle->setFixedHeight(28);
    FillAllGroups(m_pTitle, QPalette::WindowText, skin ? skin->get_define_color(14) : nullptr);
    if (const QFont* font = skin ? skin->get_font(37) : nullptr)
        m_pTitle->setFont(*font);
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* outer = new QHBoxLayout(this);
    outer->setAlignment(Qt::AlignLeft);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* left = new QHBoxLayout;
    left->setAlignment(Qt::AlignLeft);
    left->setContentsMargins(8, 0, 0, 0);
    left->addWidget(m_pTitle);
    auto* right = new QHBoxLayout;
    right->setAlignment(Qt::AlignRight);
    right->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(left);
    outer->addLayout(right);
    FillAllGroups(this, QPalette::Window, skin ? skin->get_define_color(11) : nullptr);
    // A plain child widget does not paint its Window colour unless this is on.
    setAutoFillBackground(true);
}

QSize S2DWTitleBar::minimumSizeHint() const
{
    // Follows the label's current size, whose height is fixed at 28.
    return m_pTitle->size();
}

QSize S2DWTitleBar::sizeHint() const
{
    return m_pTitle->size();
}
