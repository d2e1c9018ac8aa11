/*
 * Passes a press on the add-more picture to the model.
 */
#include "QEventTblItem.h"

#include "QEventTblModel.h"

void QEventTblItem::emitClickedAddMoreButton()
{
    if (auto* owner = qobject_cast<QEventTblModel*>(model()))
        emit owner->signalClickedAddMoreButton(index());
}
