/*
 * Maps a family name to its stroke weight, glyph scale and backing through one constant table,
 * built on first use and shared by both lookups.
 */
#include "FamilyStyle.h"

#include <QHash>

namespace {
const QHash<QString, FamilyStyle>& families()
{
    using B = FamilyStyle::Backing;
    static const QHash<QString, FamilyStyle> table = {
        {"title", {1.0, 0.26, B::Title}},
        {"control", {1.75, 0.75, B::Plate}},
        {"side", {1.5, 0.74, B::Plate}},
        {"map", {1.5, 0.70, B::Tool}},
        {"timeline", {1.5, 0.78, B::Plate}},
        {"transport", {1.5, 0.64, B::Plate}},
        {"dialog", {1.5, 0.82, B::None}},
        {"field", {1.5, 0.48, B::Field}},
        {"tree", {1.5, 0.82, B::None}},
        {"setup", {2.0, 0.80, B::None}},
        {"status", {1.5, 1.0, B::None}},
        {"marker", {1.5, 0.78, B::Marker}},
        {"video", {1.75, 0.70, B::Video}},
        {"pad", {1.75, 0.66, B::Pad}},
        {"fill", {1.0, 1.0, B::None}},
        {"art", {1.0, 1.0, B::None}},
    };
    return table;
}
}

bool FamilyStyle::isKnown(const QString& family)
{
    return families().contains(family);
}

FamilyStyle FamilyStyle::of(const QString& family)
{
    // An unknown name gives the struct's defaults (1.5, 0.75, no backing) and no error, so only
    // isKnown can tell it from a real entry.
    return families().value(family);
}
