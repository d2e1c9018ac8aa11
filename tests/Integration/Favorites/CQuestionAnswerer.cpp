/*
 * A 20 ms timer polls for a visible QColorMessageBox, notes its joined label texts and clicks the
 * button whose text matches, which also works inside a modal box's nested event loop.
 */
#include "CQuestionAnswerer.h"

#include "QColorMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

CQuestionAnswerer::CQuestionAnswerer(const QString& answer)
{
    connect(&m_timer, &QTimer::timeout, this, [this, answer] {
        auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QStringList texts;
        for (const QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
        // A box without the wanted button stays open and unrecorded.
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            if (button->text() == answer) {
                m_questions << texts.join(QLatin1Char(' '));
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    });
    m_timer.start(20);
}
