/*
 * Tells a dialog whether a pressed key is used up, running the callback first for Escape.
 */
#include "DialogKeys.h"

#include <QKeyEvent>

bool ConsumeDialogKey(QKeyEvent* event, const std::function<void()>& escape)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Escape:
        escape();
        return true;
    default:
        return false;
    }
}
