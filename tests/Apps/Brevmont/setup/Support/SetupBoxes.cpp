/*
 * Answers message boxes while the code that raised them may still be blocked in them. A timer
 * polls for the active modal box, notes its text and look, then clicks a button.
 */
#include "SetupBoxes.h"

#include "CBoxLook.h"
#include "QColorMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace SetupBoxes {

QString Text(const QWidget* box)
{
    QString text;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().size() > text.size())
            text = label->text();
    }
    return text;
}

bool Click(QWidget* box, const QString& button)
{
    for (QAbstractButton* candidate : box->findChildren<QAbstractButton*>()) {
        if (candidate->text() == button && candidate->isVisible()) {
            QTest::mouseClick(candidate, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

} // namespace SetupBoxes

CBoxAnswerer::CBoxAnswerer(const QString& answer)
    : m_answer(answer)
{
    connect(&m_timer, &QTimer::timeout, this, &CBoxAnswerer::Poll);
    // Timers also fire in a modal box's own event loop, which lets Poll reach it.
    m_timer.start(10);
}

void CBoxAnswerer::Poll()
{
    auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("answered").toBool())
        return;
    // Marked before clicking, so later polls neither record nor answer the same box again.
    box->setProperty("answered", true);
    m_seen.append(SetupBoxes::Text(box));
    m_looks.append(CBoxLook::Picture(box));
    // "Done" wins over the given answer; with neither button the box is rejected, so it does not
    // keep its caller waiting.
    if (!SetupBoxes::Click(box, QStringLiteral("Done")) && !SetupBoxes::Click(box, m_answer))
        box->reject();
}
