#pragma once

#include <QtGlobal>

class QColorLineEdit;
class QIcon;
class QPen;
class QStyle;
class QObject;
class SvContainer;

namespace GUI_SKIN {
class CSkinEntry;
struct TEXT_BUTTON;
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

// The expand arrow of the setup trees: button image 36 collapsed, 39 expanded, each in its
// normal and selected picture; empty when the skin lacks one.
QIcon ExpandIcon(GUI_SKIN::CSkinEntry* skin);

// A setup field: background and border colours of the description (which must carry
// both), a one-pixel border, skin font 19, text colours 18, 19, 20 and 18, no margins.
void DressEdit(GUI_SKIN::CSkinEntry* skin, QColorLineEdit* edit, const GUI_SKIN::TEXT_BUTTON& description);

} // namespace SetupSkin
