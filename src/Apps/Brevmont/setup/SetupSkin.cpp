/*
 * Turns skin entries into the pens, styles, icons and edit colours of the setup views. Of passes a
 * missing container on as a null skin, which LinePen and ExpandIcon answer with false and an empty
 * icon. ReportMissing is the common log line for failed look-ups, though ExpandIcon fails without
 * logging.
 */
#include "SetupSkin.h"

#include "QColorLineEdit.h"
#include "ResultFlatStyle.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QIcon>
#include <QPen>

namespace {

constexpr quint32 kCheckBoxOff = 78;
constexpr quint32 kCollapsed = 36;
constexpr quint32 kExpanded = 39;

// Adds the pictures of one icon state; one that is absent is skipped, leaving QIcon to derive it
// from those present.
void AddPictures(QIcon* icon, const GUI_SKIN::BUTTONIMG* image, QIcon::State state)
{
    if (image->img_normal)
        icon->addPixmap(*image->img_normal, QIcon::Normal, state);
    if (image->img_selected)
        icon->addPixmap(*image->img_selected, QIcon::Selected, state);
}

} // namespace

namespace SetupSkin {

GUI_SKIN::CSkinEntry* Of(SvContainer* container)
{
    return container ? container->GetSkinEntry() : nullptr;
}

void ReportMissing(const char* where, const char* what, quint32 id)
{
    qWarning("[%s] ERROR - the skin has no %s %u", where, what, id);
}

bool LinePen(GUI_SKIN::CSkinEntry* skin, quint16 id, const char* where, QPen* pen)
{
    GUI_SKIN::LINEINFO* line = skin ? skin->get_skin_line_info(id) : nullptr;
    // On failure the caller's pen is left as it was.
    if (!line) {
        ReportMissing(where, "line style", id);
        return false;
    }
    *pen = QPen(line->color, line->width);
    return true;
}

QStyle* CheckBoxStyle(GUI_SKIN::CSkinEntry* skin, const char* where, QObject* owner)
{
    QStyle* style = ResultFlatStyle::Create(skin, true, owner);
    if (!style) {
        // Create does not say which picture it missed, so the id is worked out here: with image 78
        // present the log names 79, otherwise, or without a skin, 78.
        const bool hasOff = skin && skin->get_button_image(kCheckBoxOff);
        ReportMissing(where, "button image", hasOff ? kCheckBoxOff + 1 : kCheckBoxOff);
    }
    return style;
}

QIcon ExpandIcon(GUI_SKIN::CSkinEntry* skin)
{
    QIcon icon;
    const GUI_SKIN::BUTTONIMG* collapsed = skin ? skin->get_button_image(kCollapsed) : nullptr;
    const GUI_SKIN::BUTTONIMG* expanded = skin ? skin->get_button_image(kExpanded) : nullptr;
    // Both images are required, so an icon never shows an arrow for just one of the two states.
    if (!collapsed || !expanded)
        return icon;
    AddPictures(&icon, collapsed, QIcon::Off);
    AddPictures(&icon, expanded, QIcon::On);
    return icon;
}

void DressEdit(GUI_SKIN::CSkinEntry* skin, QColorLineEdit* edit, const GUI_SKIN::TEXT_BUTTON& description)
{
    using S = GUI_SKIN::ButtonState;
    const QColor* bg = description.bg_colors->color;
    const QColor* line = description.line_colors->color;
    edit->setBackGroundColor(bg[S::StateNormal], bg[S::StateHover], bg[S::StateSelected], bg[S::StateDisabled]);
    edit->setBorderColors(line[S::StateNormal], line[S::StateHover], line[S::StateSelected], line[S::StateDisabled]);
    edit->setDrawBorder(true, 1);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (const QFont* font = skin->get_font(19))
        edit->setFont(*font);
    const QColor* text[3] = {skin->get_skin_text_color(18), skin->get_skin_text_color(19),
                             skin->get_skin_text_color(20)};
    // The text colours are set together or not at all: if one of the three is missing, the edit
    // keeps those it had.
    if (text[0] && text[1] && text[2])
        edit->setTextColor(*text[0], *text[1], *text[2], *text[0]);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
}

} // namespace SetupSkin
