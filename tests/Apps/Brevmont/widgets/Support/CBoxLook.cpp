/*
 * Identifies a message box's icon by rendering it and comparing the result with candidate skin
 * pictures, each painted over the box's background colour.
 */
#include "CBoxLook.h"

#include "CKitTestEnvironment.h"
#include "QTextColorButton.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPainter>

int CBoxLook::Picture(QWidget* box)
{
    GUI_SKIN::CSkinEntry* skin = CKitTestEnvironment::Skin();
    // The icon is the box's text button without text.
    UI::QTextColorButton* icon = nullptr;
    for (auto* button : box->findChildren<UI::QTextColorButton*>()) {
        if (button->text().isEmpty())
            icon = button;
    }
    if (!skin || !icon)
        return 0;
    // Both images are brought to one format, since QImage also compares format and size.
    const QImage shown = icon->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int id : {kComplete, kQuestion, kWarning}) {
        const QPixmap* picture = skin->get_pixmap_image(quint32(id))->pixmap;
        QImage composed(picture->size(), QImage::Format_ARGB32_Premultiplied);
        composed.fill(*skin->get_skin_color(16));
        // The temporary painter ends with this statement, so the picture is complete before the
        // comparison.
        QPainter(&composed).drawPixmap(0, 0, *picture);
        if (shown == composed)
            return id;
    }
    return 0;
}
