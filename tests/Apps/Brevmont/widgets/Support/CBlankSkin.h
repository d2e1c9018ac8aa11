/*
 * Stands in for the loaded skin in tests of how widgets cope with missing artwork. Most getters
 * forward to the real skin, while those for pictures and line styles answer from the chosen Blank
 * mode. Icons and pixmaps come back empty in either mode; Lines also turns line styles and button
 * images into null.
 */
#pragma once

#include "CKitTestEnvironment.h"

#include <Basis/Common/CSkinEntry.h>

#include <QIcon>
#include <QPixmap>

// The real skin with every picture empty, or without any line style.
class CBlankSkin : public GUI_SKIN::CSkinEntry
{
public:
    enum Blank { Pictures, Lines };

    // The real skin has to be loadable here, because the forwarding getters use m_real without a
    // null check.
    explicit CBlankSkin(Blank blank) : m_real(CKitTestEnvironment::Skin()), m_blank(blank) {}

    bool loadGui() override { return true; }
    bool is_loaded() override { return true; }
    void unloadGui() override {}
    float get_float_value() override { return m_real->get_float_value(); }
    qint64 get_long_value() override { return m_real->get_long_value(); }
    qint32 get_int_value() override { return m_real->get_int_value(); }
    qint32 get_coordinate_size(quint16 id) override { return m_real->get_coordinate_size(id); }
    QFont* get_font(quint16 id) override { return m_real->get_font(id); }
    QColor* get_skin_color(quint16 id) override { return m_real->get_skin_color(id); }
    QColor* get_skin_text_color(quint16 id) override { return m_real->get_skin_text_color(id); }
    QColor* get_define_color(quint16 id) override { return m_real->get_define_color(id); }
    GUI_SKIN::_STATICIMG* get_static_image(quint16 id) override { return m_real->get_static_image(id); }
    GUI_SKIN::TEXT_BUTTON* get_text_button_info(quint32 id) override { return m_real->get_text_button_info(id); }
    GUI_SKIN::GIFIMG* get_gif_image(quint32 id) override { return m_real->get_gif_image(id); }
    QString get_wav_path(quint32 id) override { return m_real->get_wav_path(id); }
    bool load_display_lib_images(CVistrel*) override { return false; }

    GUI_SKIN::LINEINFO* get_skin_line_info(quint16 id) override
    {
        return m_blank == Lines ? nullptr : m_real->get_skin_line_info(id);
    }
    GUI_SKIN::BUTTONIMG* get_button_image(quint32) override
    {
        // Lines gives null for the button itself; Pictures gives a valid button whose five state
        // pictures are empty.
        if (m_blank == Lines)
            return nullptr;
        m_button.img_normal = m_button.img_pressed = m_button.img_hover = m_button.img_disabled = &m_empty;
        m_button.img_selected = &m_empty;
        return &m_button;
    }
    GUI_SKIN::ICONIMG* get_icon_image(quint16) override
    {
        m_icon.icon = &m_emptyIcon;
        return &m_icon;
    }
    GUI_SKIN::PIXIMG* get_pixmap_image(quint32) override
    {
        // Each id gets this same member, so the returned pointer is good only while this skin
        // object lives.
        m_pixmap.pixmap = &m_empty;
        return &m_pixmap;
    }

private:
    GUI_SKIN::CSkinEntry* m_real;
    Blank m_blank;
    // The one empty pixmap that the button states and the pixmap entry point to.
    QPixmap m_empty;
    QIcon m_emptyIcon;
    GUI_SKIN::BUTTONIMG m_button;
    GUI_SKIN::ICONIMG m_icon;
    GUI_SKIN::PIXIMG m_pixmap;
};
