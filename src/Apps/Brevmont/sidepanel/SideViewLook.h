#pragma once

#include "KitSkin.h"
#include "QJvScrollBar.h"
#include "QJvScrollBarStyle.h"

#include <Basis/Common/CSkinEntry.h>

#include <QColor>
#include <QFont>

// The skin's look of the rows of the side-panel trees and the event list.
namespace SideViewLook {

// Text, disabled text, highlighted text and highlight colours and the row font.
template <class View>
void ApplyRowLook(View* view, GUI_SKIN::CSkinEntry* skin)
{
    const auto colour = [](const QColor* c) { return c ? *c : QColor(); };
    view->setTextColor(colour(skin->get_skin_text_color(10)));
    view->setDisableTextColor(colour(skin->get_skin_text_color(12)));
    view->setHilightTextColor(colour(skin->get_skin_text_color(11)));
    view->setHilightColor(colour(skin->get_skin_color(6)));
    if (const QFont* font = skin->get_font(18))
        view->setFont(*font);
}

// The skin's scroll bars, of the skin's thickness, in place of the view's own.
template <class View>
void InstallScrollBars(View* view, GUI_SKIN::CSkinEntry* skin, UI::QJvScrollBarStyle* style,
                       UI::QJvScrollBar* vertical, UI::QJvScrollBar* horizontal)
{
    style->setPM_ScrollBarExtent(skin->get_coordinate_size(30));
    KitSkin::DressListScrollBar(skin, vertical);
    KitSkin::DressHorizontalListScrollBar(skin, horizontal);
    for (UI::QJvScrollBar* bar : {vertical, horizontal})
        bar->setStyle(style);
    view->setVerticalScrollBar(vertical);
    view->setHorizontalScrollBar(horizontal);
}

} // namespace SideViewLook
