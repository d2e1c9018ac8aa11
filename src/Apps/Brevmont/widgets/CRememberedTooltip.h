#pragma once

#include <QString>

class QWidget;

// The tooltip a button remembers: the first text shown stays the text, and it can be
// hidden and shown again.
class CRememberedTooltip
{
public:
    // Shows the remembered text, or remembers and shows text when none is remembered,
    // for msec milliseconds.
    void Activate(QWidget* widget, const QString& text, int msec);
    // An empty tooltip with duration 0; the text stays remembered.
    void Deactivate(QWidget* widget);
    // The remembered text (empty stays empty) for msec milliseconds.
    void ShowRemembered(QWidget* widget, int msec);

private:
    QString m_strText;
};
