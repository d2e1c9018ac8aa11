#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// While it lives, answers every question box (QColorMessageBox) that becomes the active
// modal window by clicking the button with the given text, as an operator would, and
// keeps the questions' texts.
class CQuestionAnswerer : public QObject
{
public:
    explicit CQuestionAnswerer(const QString& answer);

    QStringList Questions() const { return m_questions; }

private:
    QTimer m_timer;
    QStringList m_questions;
};
