/*
 * Looks up icons by id in the global skin and treats a missing skin, image entry or icon alike as
 * null, which Icon() turns into an empty QIcon and Set() into no change.
 */
#include "TreeIcons.h"

#include "QGlobalConfig.h"

#include <Basis/Common/CSkinEntry.h>

#include <QStandardItem>

namespace TreeIcons {

namespace {

const QIcon* SkinIcon(quint16 id)
{
    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    const GUI_SKIN::ICONIMG* image = skin ? skin->get_icon_image(id) : nullptr;
    return image ? image->icon : nullptr;
}

} // namespace

QIcon Icon(quint16 id)
{
    const QIcon* icon = SkinIcon(id);
    return icon ? *icon : QIcon();
}

QIcon DeviceIcon(bool recorder)
{
    return Icon(recorder ? kRecorder : kDevice);
}

void Set(QStandardItem* item, quint16 id)
{
    if (const QIcon* icon = SkinIcon(id))
        item->setIcon(*icon);
}

} // namespace TreeIcons
