#include "SkinPictureNames.h"

#include "DisplayImageTable.h"

#include <Basis/Common/CSkinEntry.h>

namespace Tables = GUI_SKIN::Tables;

namespace SkinPictureNames {

namespace {
QString Name(const char* base, const char* suffix)
{
    return suffix ? QLatin1String(base) + QLatin1String(suffix) : QString();
}
} // namespace

QStringList ButtonStates(const Tables::ButtonImageRow& row)
{
    const Tables::ButtonPattern& pattern = Tables::PatternOf(row);
    const bool selected = pattern.flags & GUI_SKIN::BUTTONIMG::HasSelected;
    return {Name(row.base, pattern.normal), Name(row.base, pattern.pressed), Name(row.base, pattern.hover),
            Name(row.base, pattern.disabled), selected ? Name(row.base, pattern.selected) : QString()};
}

QStringList IconModes(const Tables::IconImageRow& row)
{
    const Tables::IconPattern& pattern = Tables::PatternOf(row);
    return {Name(row.base, pattern.normal), Name(row.base, pattern.active), Name(row.base, pattern.selected),
            Name(row.base, pattern.disabled)};
}

QSet<QString> All()
{
    QStringList names;
    for (const char* name : Tables::kStaticImages)
        names.append(QLatin1String(name));
    for (const Tables::ButtonImageRow& row : Tables::kButtonImages)
        names += ButtonStates(row);
    for (const Tables::IconImageRow& row : Tables::kIconImages)
        names += IconModes(row);
    for (const Tables::PixmapImageRow& row : Tables::kPixmapImages)
        names.append(QLatin1String(row.name));
    for (const Tables::DisplayImageCall& call : Tables::DisplayImageCalls())
        names.append(call.name);
    names.removeAll(QString());
    return QSet<QString>(names.begin(), names.end());
}

} // namespace SkinPictureNames
