/*
 * Looks every 20 ms for an active message box, records its label texts joined by spaces, and
 * rejects it so that the code waiting on the box can go on.
 */
#include "CBoxWatcher.h"

#include "QColorMessageBox.h"

#include <QApplication>
#include <QLabel>

CBoxWatcher::CBoxWatcher(std::function<QString()> note)
{
    connect(&m_timer, &QTimer::timeout, this, [this, note] {
        auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QStringList texts;
        for (const QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
        boxes << texts.join(QLatin1Char(' ')).trimmed() + (note ? note() : QString());
        box->reject();
    });
    m_timer.start(20);
}
