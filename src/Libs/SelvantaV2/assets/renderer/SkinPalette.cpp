/*
 * Serves fixed colours, either by number from three tables or by name for state tints and event
 * kinds. The glyph and accent colours draw largely on the define table, so changing an entry there
 * also changes the tints that use it.
 */
#include "SkinPalette.h"

#include <QHash>
#include <QStringList>

QColor SkinPalette::define(int id)
{
    static const QColor colours[] = {
        {10, 133, 235}, {10, 133, 235, 102}, {6, 65, 114}, {19, 57, 90}, {59, 83, 106},
        {59, 83, 106, 76}, {59, 83, 106, 102}, {118, 134, 147}, {170, 190, 206}, {17, 33, 48},
        {8, 23, 35}, {5, 16, 25}, {176, 22, 23}, {16, 168, 42}, {250, 250, 250},
        {250, 250, 250, 51}, {0, 0, 0}};
    // Ids outside the table are clamped to its ends: -1 gives entry 0 and 20 gives entry 16. The
    // bound is a literal and must change together with the number of entries.
    return colours[qBound(0, id, 16)];
}

QColor SkinPalette::skin(int id)
{
    static const QColor colours[] = {
        {17, 33, 48}, {5, 16, 25}, {8, 23, 35}, {8, 23, 35}, {17, 33, 48}, {17, 33, 48},
        {6, 65, 114}, {5, 16, 25}, {18, 56, 88}, {17, 33, 48}, {8, 21, 32}, {6, 65, 114},
        {11, 26, 39}, {6, 15, 22}, {5, 16, 25}, {17, 33, 48}, {17, 33, 48}, {24, 42, 60}};
    return colours[qBound(0, id, 17)];
}

QColor SkinPalette::line(int id)
{
    static const QColor colours[] = {
        {6, 65, 114}, {17, 33, 48}, {59, 83, 106}, {24, 42, 60}, {7, 139, 248}, {4, 12, 20}};
    return colours[qBound(0, id, 5)];
}

bool SkinPalette::isTint(const QString& tint)
{
    // These are the same ten names that glyph maps; a new tint has to be added to both.
    static const QStringList tints = {"nor", "over", "press", "sel", "dis", "dimed", "hint", "alarm", "ok", "warn"};
    return tints.contains(tint);
}

QColor SkinPalette::glyph(const QString& tint)
{
    static const QHash<QString, QColor> colours = {
        {"nor", define(8)}, {"over", define(14)}, {"press", define(0)}, {"sel", define(0)},
        {"dis", define(4)}, {"dimed", define(4)}, {"hint", define(14)}, {"alarm", define(12)},
        {"ok", define(13)}, {"warn", warn()}};
    // An unknown tint gets the same colour as "nor".
    return colours.value(tint, define(8));
}

QColor SkinPalette::accent(const QString& tint)
{
    if (tint == "dis" || tint == "dimed")
        return define(4);
    if (tint == "ok")
        return define(13);
    // Every other tint, known or not, shares this red.
    return QColor(226, 46, 46);
}

QColor SkinPalette::light()
{
    return define(14);
}

QColor SkinPalette::eventColour(const QString& kind)
{
    static const QHash<QString, QColor> colours = {
        {"alarm", QColor(214, 40, 40)}, {"emergency", QColor(238, 118, 24)}, {"manual", QColor(24, 178, 72)},
        {"motion", QColor(232, 196, 40)}, {"vedioloss", QColor(150, 110, 230)}};
    // An unknown kind gives a default QColor, for which isValid() is false.
    return colours.value(kind);
}
