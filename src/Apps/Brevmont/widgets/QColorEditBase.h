#pragma once

#include "CColorEditLook.h"

#include <QLineEdit>

// What the colour line edits share: frameless and transparent, coloured by their
// four-state look; Return, Shift+Return and Escape become signals; mouse and focus
// events reach the parent too.
class QColorEditBase : public QLineEdit
{
    Q_OBJECT

public:
    void setTextColor(const QColor& colour);
    void setBackGroundColor(const QColor& colour);
    void setHilightColor(const QColor& colour);
    void setHilightTextColor(const QColor& colour);
    void setDrawBorder(bool draw, int width);
    void setDrawOpacity(double opacity);

signals:
    void escPressed();
    void shiftReturnPressed();

protected:
    explicit QColorEditBase(QWidget* parent);

    // Opacity 1.0, the transparency attributes, no frame and the alignment.
    void InitLook(Qt::Alignment alignment);
    // The four-colour stores: normal, hover, focus, disabled. Text and background also
    // put the normal colour into the palette; each repaints.
    void StoreTextColours(const QColor& normal, const QColor& hover, const QColor& focus, const QColor& disabled);
    void StoreBackgroundColours(const QColor& normal, const QColor& hover, const QColor& focus,
                                const QColor& disabled);
    void StoreBorderColours(const QColor& normal, const QColor& hover, const QColor& focus, const QColor& disabled);
    // Return (and keypad Enter when enterToo) with or without Shift, and Escape, stay
    // here; every other key goes to the line edit.
    void HandleKey(QKeyEvent* event, bool enterToo);
    // Return without Shift; the base emits returnPressed().
    virtual void OnReturn();
    // Without the state look the edit keeps the palette it is given and draws no border.
    void SetStateLook(bool on) { m_bStateLook = on; }
    double DrawOpacity() const { return m_dOpacity; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CColorEditLook m_look;
    double m_dOpacity = 1.0;
    bool m_bStateLook = true;
};
