/*
 * An event filter on the application object sees the events of its objects, and the Show event of
 * a QColorMessageBox becomes questionShown().
 */
#include "CQuestionWatch.h"

#include "QColorMessageBox.h"

#include <QCoreApplication>
#include <QEvent>

CQuestionWatch::CQuestionWatch(QObject* parent)
    : QObject(parent)
{
}

void CQuestionWatch::Watch(bool on)
{
    if (on == m_bWatching || !QCoreApplication::instance())
        return;
    if (on)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
    m_bWatching = on;
}

bool CQuestionWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && qobject_cast<QColorMessageBox*>(watched))
        emit questionShown();
    // False lets the event go on to its receiver.
    return false;
}
