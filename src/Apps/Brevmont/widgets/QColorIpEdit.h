#pragma once

#include "QColorEditBase.h"

// The address field: an IPv4 address in a dotted input mask, centred, coloured like
// the colour line edit. Return reports only a complete address; keypad Enter is the
// line edit's own; a double click is reported instead of selecting a word.
class QColorIpEdit : public QColorEditBase
{
    Q_OBJECT

public:
    explicit QColorIpEdit(QWidget* parent = nullptr);

    void init();
    // The four-colour setters take normal, hover, focus, disabled.
    virtual void setTextColor(QColor normal, QColor hover, QColor focus, QColor disabled);
    virtual void setBackGroundColor(QColor normal, QColor hover, QColor focus, QColor disabled);
    virtual void setBorderColors(QColor normal, QColor hover, QColor focus, QColor disabled);
    using QColorEditBase::setBackGroundColor;
    using QColorEditBase::setTextColor;
    // Kept only; nothing draws it.
    void setBackImagePixmap(QPixmap* pixmap) { m_pBackImage = pixmap; }

    // Whether the field holds four octets the address pattern accepts.
    bool IsCompleteAddress() const;

signals:
    void doubleClicked();

protected:
    void OnReturn() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap* m_pBackImage = nullptr;
};
