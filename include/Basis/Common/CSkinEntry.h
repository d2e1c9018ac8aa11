#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QtGlobal>

#define GUI_SKIN_EXPORT __attribute__((visibility("default")))

class CVistrel;
class QCursor;
class QFont;
class QIcon;
class QMovie;
class QPixmap;

namespace GUI_SKIN {

// Button states, the index of every per-state array of the skin records.
enum ButtonState : int {
    StateNormal = 0,
    StatePressed = 1,
    StateHover = 2,
    StateDisabled = 3,
    StateSelected = 4,
    StateCount = 5,
};

// One colour per button state; an invalid colour means "not set".
struct COLORSET
{
    QColor color[StateCount];
};

// A static picture set: the three pictures and two texts it was built from.
struct _STATICIMG
{
    QPixmap* image_1 = nullptr;
    QPixmap* image_2 = nullptr;
    QPixmap* image_3 = nullptr;
    QString* group_text = nullptr;
    QString* label_text = nullptr;
    quint32 attr = 0; // non-zero: the set must be complete
};

// The pictures of a push button by state, and its background colours.
struct BUTTONIMG
{
    enum : quint32 {
        HasSelected = 0x08, // img_selected belongs to the set
        HasColors = 0x20,   // bg_colors belongs to the set and is applied
    };

    QPixmap* img_normal = nullptr;
    QPixmap* img_pressed = nullptr;
    QPixmap* img_hover = nullptr;
    QPixmap* img_disabled = nullptr;
    QPixmap* img_selected = nullptr;
    COLORSET* bg_colors = nullptr;
    QString* group_text = nullptr;
    QString* label_text = nullptr;
    quint32 attr = 0;
};

// A button drawn with colours and text instead of pictures.
struct TEXT_BUTTON
{
    enum : quint32 { ApplyColors = 0x20 };

    COLORSET* bg_colors = nullptr;
    COLORSET* text_colors = nullptr;
    COLORSET* line_colors = nullptr;
    QSize size;
    QString* group_text = nullptr;
    QString* label_text = nullptr;
    quint32 attr = 0;
};

// An icon with pictures for the modes Normal, Active, Selected and Disabled.
struct ICONIMG
{
    QIcon* icon = nullptr;
    QSize size; // of the Normal picture
    QString* group_text = nullptr;
    QString* label_text = nullptr;
    quint32 attr = 0;
};

// A single picture.
struct PIXIMG
{
    QPixmap* pixmap = nullptr;
    QString* group_text = nullptr;
    QString* label_text = nullptr;
    quint32 attr = 0;
};

// An animation; movie is null when no file was found.
struct GIFIMG
{
    QMovie* movie = nullptr;
    QString* group_text = nullptr;
    QString* label_text = nullptr;
    quint32 attr = 0; // non-zero: the animation must be present
};

// A line style.
struct LINEINFO
{
    QColor color;
    qint32 width = 0;
};

// The skin object of the skin library. The program reaches it only through a
// pointer from the separately loaded library, so the order of the operations
// is part of the interface. Every pointer it returns stays owned by the skin
// and valid until unloadGui, which is the only way the object is destroyed.
class GUI_SKIN_EXPORT CSkinEntry
{
public:
    // Fills every table once; false when a step fails or it was loaded before.
    virtual bool loadGui() = 0;
    virtual bool is_loaded() = 0;
    // When loaded: releases everything the skin owns and destroys the object.
    virtual void unloadGui() = 0;
    virtual float get_float_value() = 0;
    virtual qint64 get_long_value() = 0;
    virtual qint32 get_int_value() = 0;
    // An entry of the fixed size table; 0 for an id above 63.
    virtual qint32 get_coordinate_size(quint16 id) = 0;
    // The look-ups by id give null for an id without an entry.
    virtual QFont* get_font(quint16 id) = 0;
    virtual QColor* get_skin_color(quint16 id) = 0;
    virtual QColor* get_skin_text_color(quint16 id) = 0;
    virtual QColor* get_define_color(quint16 id) = 0;
    virtual _STATICIMG* get_static_image(quint16 id) = 0;
    virtual BUTTONIMG* get_button_image(quint32 id) = 0;
    virtual TEXT_BUTTON* get_text_button_info(quint32 id) = 0;
    virtual LINEINFO* get_skin_line_info(quint16 id) = 0;
    virtual ICONIMG* get_icon_image(quint16 id) = 0;
    virtual PIXIMG* get_pixmap_image(quint32 id) = 0;
    virtual GIFIMG* get_gif_image(quint32 id) = 0;
    // The sound path of the id; empty without one.
    virtual QString get_wav_path(quint32 id) = 0;
    // Hands a display surface its on-video pictures and overlay font.
    virtual bool load_display_lib_images(CVistrel* display) = 0;

protected:
    ~CSkinEntry() = default;
};

} // namespace GUI_SKIN

// Entry point of the skin library: a new skin object, nothing loaded yet.
extern "C" GUI_SKIN_EXPORT GUI_SKIN::CSkinEntry* SKIN_Initialize();
