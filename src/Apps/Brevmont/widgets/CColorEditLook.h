#pragma once

#include <QColor>

class QLineEdit;
class QWidget;

// The four-state look of the colour line edits: border, background and text colours
// for normal, hover, focus and disabled, picked by the edit's condition, and an
// optional border rectangle.
class CColorEditLook
{
public:
    enum Slot { Normal = 0, Hover = 1, Focus = 2, Disabled = 3, SlotCount = 4 };
    using Colours = QColor[SlotCount];

    static void Store(Colours& set, const QColor& normal, const QColor& hover, const QColor& focus,
                      const QColor& disabled);

    // Disabled wins; then focus or pressed; then hover.
    Slot CurrentSlot(const QWidget* widget) const;
    // The current background into Base (an unset one transparent) and the current text
    // colour, when set, into Text.
    void ApplyPalette(QLineEdit* edit) const;
    // The border rectangle along the edit's edges, when asked for and coloured.
    void PaintBorder(QWidget* widget) const;

    // The condition changes of the edit's events; each repaints.
    void OnPress(QWidget* widget);
    void OnFocusIn(QWidget* widget);
    void OnFocusOut(QWidget* widget);
    void OnEnter(QWidget* widget);
    void OnLeave(QWidget* widget);

    Colours m_borderColors;
    Colours m_backgroundColors;
    Colours m_textColors;
    bool m_bHover = false;
    bool m_bFocus = false;
    bool m_bPressed = false;
    bool m_bDrawBorder = false;
    int m_nBorderWidth = 2;
};
