#pragma once

#include "SkinImageTables.h"

#include <QSet>
#include <QStringList>

// The picture names the skin's loaders and its display hand-over build from their tables.
namespace SkinPictureNames {

// The file of each button state, normal, pressed, hover, disabled, selected; empty for none.
QStringList ButtonStates(const GUI_SKIN::Tables::ButtonImageRow& row);
// The file of each icon mode, Normal, Active, Selected, Disabled.
QStringList IconModes(const GUI_SKIN::Tables::IconImageRow& row);
// Every name built, whether or not a file of that name exists.
QSet<QString> All();

} // namespace SkinPictureNames
