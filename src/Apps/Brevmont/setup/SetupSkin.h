#pragma once

#include <QtGlobal>

class QPen;
class QStyle;
class QObject;
class SvContainer;

namespace GUI_SKIN {
class CSkinEntry;
}

// Skin look-ups of the setup views: a missing entry is logged once, naming the class,
// the method and the id, and ends the building step that needed it.
namespace SetupSkin {

GUI_SKIN::CSkinEntry* Of(SvContainer* container);
void ReportMissing(const char* where, const char* what, quint32 id);
// The width and colour of a line style; false (logged) when the skin lacks it.
bool LinePen(GUI_SKIN::CSkinEntry* skin, quint16 id, const char* where, QPen* pen);
// The flat style with the check-box pictures of button images 78 and 79, owned by owner;
// null (logged) when the skin lacks one.
QStyle* CheckBoxStyle(GUI_SKIN::CSkinEntry* skin, const char* where, QObject* owner);

} // namespace SetupSkin
