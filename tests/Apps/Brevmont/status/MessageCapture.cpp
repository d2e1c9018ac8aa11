/*
 * Hands ModalDriver a callback that collects the box's label texts into the caller's string before
 * rejecting it.
 */
#include "MessageCapture.h"

#include "ModalDriver.h"
#include "QColorMessageBox.h"

#include <QLabel>

void CloseNextMessage(QString* shown)
{
    ModalDriver::WhenModal<QColorMessageBox>([shown](QColorMessageBox* box) {
        for (QLabel* label : box->findChildren<QLabel*>())
            *shown += label->text();
        box->reject();
    });
}
