/*
 * Builds the flat style after looking up both check-box pictures, so a missing picture returns
 * null before anything has been allocated.
 */
#include "ResultFlatStyle.h"

#include "QFlatStyle.h"

#include <Basis/Common/CSkinEntry.h>


namespace {

constexpr quint32 kCheckBoxOff = 78;
constexpr quint32 kCheckBoxOn = 79;

} // namespace

QStyle* ResultFlatStyle::Create(GUI_SKIN::CSkinEntry* skin, bool checkBox, QObject* owner)
{
    GUI_SKIN::BUTTONIMG* off = nullptr;
    GUI_SKIN::BUTTONIMG* on = nullptr;
    if (checkBox) {
        off = skin ? skin->get_button_image(kCheckBoxOff) : nullptr;
        on = skin ? skin->get_button_image(kCheckBoxOn) : nullptr;
        if (!off || !on)
            return nullptr;
    }
    auto* style = new QFlatStyle;
    // QObject parenting hands the style to owner, which deletes it; with a null owner the caller
    // must.
    style->setParent(owner);
    if (checkBox)
        style->setCheckBoxImage(off->img_normal, off->img_pressed, on->img_normal, on->img_pressed);
    return style;
}
