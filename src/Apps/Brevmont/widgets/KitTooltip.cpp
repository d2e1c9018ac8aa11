/*
 * Sets the palette and font that QToolTip shares across the application from skin entries.
 */
#include "KitTooltip.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPalette>
#include <QToolTip>

namespace KitTooltip {

namespace {
// Ids into three separate skin lookups: colours, text colours and fonts.
constexpr quint16 kBackgroundColour = 16;
constexpr quint16 kTextColour = 28;
constexpr quint16 kFont = 21;
} // namespace

void ApplySkin(GUI_SKIN::CSkinEntry* skin)
{
    if (!skin)
        return;
    // Starts from the current palette, so a colour the skin lacks keeps its present value.
    QPalette palette = QToolTip::palette();
    if (const QColor* background = skin->get_skin_color(kBackgroundColour))
        palette.setColor(QPalette::ToolTipBase, *background);
    // The frame is drawn in the text colour.
    if (const QColor* text = skin->get_skin_text_color(kTextColour))
        palette.setColor(QPalette::ToolTipText, *text);
    QToolTip::setPalette(palette);
    if (const QFont* font = skin->get_font(kFont))
        QToolTip::setFont(*font);
}

} // namespace KitTooltip
