/*
 * Rebuilds a drop event around its own copy of the MIME data, so the formats can be read
 * independently of the source object.
 */
#include "CDropEventCopy.h"

namespace Vistrel {

CDropEventCopy::CDropEventCopy(const QDropEvent& drop)
    : QDropEvent(drop.posF(), drop.possibleActions(), CopyOf(drop.mimeData()), drop.mouseButtons(),
                 drop.keyboardModifiers(), drop.type())
    , m_data(const_cast<QMimeData*>(mimeData()))
{
    // The base constructor takes neither of these, so they are carried over here.
    setDropAction(drop.dropAction());
    setAccepted(drop.isAccepted());
}

QMimeData* CDropEventCopy::CopyOf(const QMimeData* data)
{
    auto* copy = new QMimeData;
    if (!data)
        return copy;
    for (const QString& format : data->formats())
        copy->setData(format, data->data(format));
    if (data->hasImage())
        copy->setImageData(data->imageData());
    if (data->hasColor())
        copy->setColorData(data->colorData());
    return copy;
}

} // namespace Vistrel
