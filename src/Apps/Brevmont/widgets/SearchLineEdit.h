#pragma once

#include "QColorEditBase.h"

#include <QColor>

namespace UI {

// A plain line edit with a text colour and a hint colour: an empty field without
// focus shows its placeholder in the hint colour, typing happens in the text colour.
// Keypad Enter is the line edit's own; a double click is reported instead of
// selecting a word.
class SearchLineEdit : public QColorEditBase
{
    Q_OBJECT

public:
    explicit SearchLineEdit(QWidget* parent = nullptr);

    void init();
    void setTextColor(const QColor& colour);
    void setHintTextColor(const QColor& colour);
    // A picture drawn over the whole field under the text (not owned); none at first.
    void setBackImagePixmap(QPixmap* pixmap);

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor m_textColor;
    QColor m_hintColor;
    QPixmap* m_pBackImage = nullptr;
};

} // namespace UI
