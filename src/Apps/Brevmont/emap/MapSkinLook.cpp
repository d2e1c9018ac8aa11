/*
 * Turns skin descriptions and plain colours into ready widgets and pictures for the map windows.
 * The functions keep no state and do not depend on each other.
 */
#include "MapSkinLook.h"

#include "QTextColorButton.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFrame>
#include <QLabel>
#include <QPixmap>

namespace MapSkinLook {

void ApplyTextButtonColours(UI::QTextColorButton* button, const GUI_SKIN::TEXT_BUTTON* look)
{
    // Without the flag or either colour table the button keeps the colours it has; background and
    // text are set together or not at all.
    if (!look || !(look->attr & GUI_SKIN::TEXT_BUTTON::ApplyColors) || !look->bg_colors || !look->text_colors)
        return;
    // Both tables are indexed by ButtonState, so they need an entry for each of the five states
    // read below.
    const QColor* bg = look->bg_colors->color;
    const QColor* fg = look->text_colors->color;
    using S = GUI_SKIN::ButtonState;
    button->setBackgroundColors(bg[S::StateNormal], bg[S::StateHover], bg[S::StatePressed], bg[S::StateSelected],
                                bg[S::StateDisabled]);
    button->setTextColors(fg[S::StateNormal], fg[S::StateHover], fg[S::StatePressed], fg[S::StateSelected],
                          fg[S::StateDisabled]);
}

QFrame* NewBoxFrame(QWidget* parent, const QSize& size, const QColor& line)
{
    // The holder, not the returned frame, is the child of parent: reach it through parentWidget()
    // to place the box in a layout. Deleting the holder deletes the frame.
    auto* holder = new QWidget(parent);
    holder->setFixedSize(size);
    auto* frame = new QFrame(holder);
    frame->setFixedSize(size);
    frame->setFrameShape(QFrame::Box);
    frame->setContentsMargins(1, 1, 1, 1);
    // A plain box frame is drawn in the WindowText colour, so this sets the line; child widgets
    // can inherit the colour from the palette.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, line);
    frame->setPalette(palette);
    return frame;
}

QLabel* NewLineLabel(const QColor& colour, const QSize& size, QWidget* parent)
{
    QPixmap line(size);
    // A new QPixmap has undefined contents until it is filled.
    line.fill(colour);
    auto* label = new QLabel(parent);
    label->setPixmap(line);
    return label;
}

QPixmap* FirstImage(GUI_SKIN::CSkinEntry* skin, unsigned int id)
{
    GUI_SKIN::BUTTONIMG* set = skin ? skin->get_button_image(id) : nullptr;
    return set ? set->img_normal : nullptr;
}

} // namespace MapSkinLook
