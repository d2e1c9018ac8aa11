/*
 * Deletes skin records together with the objects they point to. The overload is picked by pointer
 * type, which lets the templates ReleaseAll and Store work on tables of different records.
 */
#include "SkinRecords.h"

#include "SelvantaV2.h"

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QMovie>
#include <QPixmap>

namespace GUI_SKIN {

namespace {

// Deletes the record with its two texts, after the caller deleted the rest.
template <typename Record>
void DeleteDescribed(Record* record)
{
    delete record->group_text;
    delete record->label_text;
    // The record goes last, because the two text pointers are read from it.
    delete record;
}

} // namespace

void Release(QFont* font)
{
    delete font;
}

void Release(QColor* colour)
{
    delete colour;
}

void Release(QCursor* cursor)
{
    delete cursor;
}

void Release(_STATICIMG* record)
{
    // The members are read below, so null must leave first; a plain delete, as for fonts, accepts
    // null by itself.
    if (!record)
        return;
    // The three must be separate objects even when they show the same picture, or one would be
    // deleted twice.
    delete record->image_1;
    delete record->image_2;
    delete record->image_3;
    DeleteDescribed(record);
}

void Release(BUTTONIMG* record)
{
    if (!record)
        return;
    delete record->img_normal;
    delete record->img_pressed;
    delete record->img_hover;
    delete record->img_disabled;
    delete record->img_selected;
    delete record->bg_colors;
    DeleteDescribed(record);
}

void Release(TEXT_BUTTON* record)
{
    if (!record)
        return;
    delete record->bg_colors;
    delete record->text_colors;
    delete record->line_colors;
    DeleteDescribed(record);
}

void Release(ICONIMG* record)
{
    if (!record)
        return;
    delete record->icon;
    DeleteDescribed(record);
}

void Release(PIXIMG* record)
{
    if (!record)
        return;
    delete record->pixmap;
    DeleteDescribed(record);
}

void Release(GIFIMG* record)
{
    if (!record)
        return;
    delete record->movie;
    DeleteDescribed(record);
}

void Release(LINEINFO* record)
{
    delete record;
}

void Release(IMAGEINFO* record)
{
    if (!record)
        return;
    // Unused places must be null, since each one is passed to delete.
    for (QPixmap* image : record->image)
        delete image;
    delete record;
}

} // namespace GUI_SKIN
