/*
 * Finds and clicks the buttons of a dialog under test by searching its child widgets. The searches
 * share one helper that returns the first match or null.
 */
#include "DialogButtons.h"

#include "QColorMessageBox.h"
#include "QPirelButton.h"
#include "QTextColorButton.h"

#include <QLabel>
#include <QTest>

#include <functional>

namespace DialogButtons {

namespace {

QPirelButton* Find(const QWidget* dialog, const std::function<bool(const QPirelButton*)>& wanted)
{
    for (QPirelButton* button : dialog->findChildren<QPirelButton*>()) {
        if (wanted(button))
            return button;
    }
    return nullptr;
}

} // namespace

QPirelButton* ByText(const QWidget* dialog, const QString& text)
{
    return Find(dialog, [&text](const QPirelButton* button) { return button->text() == text; });
}

QPirelButton* Close(const QWidget* dialog)
{
    // Recognised by size alone, so another button of 42 x 42 could be returned instead.
    return Find(dialog, [](const QPirelButton* button) { return button->size() == QSize(42, 42); });
}

// With several non-empty labels the last one found gives the text. It is read before the click,
// since the click may close the box. isVisibleTo ignores whether the box itself is on screen.
QString AnswerMessage(QColorMessageBox* box)
{
    QString text;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            text = label->text();
    }
    for (UI::QTextColorButton* button : box->findChildren<UI::QTextColorButton*>()) {
        if (!button->text().isEmpty() && button->isVisibleTo(box)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return text;
        }
    }
    return QString();
}

bool Click(const QWidget* dialog, const QString& text)
{
    QPirelButton* button = ByText(dialog, text);
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    return button != nullptr;
}

} // namespace DialogButtons
