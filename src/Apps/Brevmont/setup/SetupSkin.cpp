#include "SetupSkin.h"

#include "ResultFlatStyle.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPen>

namespace {

constexpr quint32 kCheckBoxOff = 78;

} // namespace

namespace SetupSkin {

GUI_SKIN::CSkinEntry* Of(SvContainer* container)
{
    return container ? container->GetSkinEntry() : nullptr;
}

void ReportMissing(const char* where, const char* what, quint32 id)
{
    qWarning("[%s] ERROR - the skin has no %s %u", where, what, id);
}

bool LinePen(GUI_SKIN::CSkinEntry* skin, quint16 id, const char* where, QPen* pen)
{
    GUI_SKIN::LINEINFO* line = skin ? skin->get_skin_line_info(id) : nullptr;
    if (!line) {
        ReportMissing(where, "line style", id);
        return false;
    }
    *pen = QPen(line->color, line->width);
    return true;
}

QStyle* CheckBoxStyle(GUI_SKIN::CSkinEntry* skin, const char* where, QObject* owner)
{
    QStyle* style = ResultFlatStyle::Create(skin, true, owner);
    if (!style) {
        const bool hasOff = skin && skin->get_button_image(kCheckBoxOff);
        ReportMissing(where, "button image", hasOff ? kCheckBoxOff + 1 : kCheckBoxOff);
    }
    return style;
}

} // namespace SetupSkin
