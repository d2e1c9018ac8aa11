#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

class QPainter;
class QPixmap;
class QWidget;

namespace UI {

// The five-state look shared by the pixmap widget and the skinned dialog: state
// pixmaps over state background colours with a one-colour border. Slots are indexed
// normal, pressed, hover, disabled, selected; the pixmaps belong to the caller.
class CStateLook
{
public:
    enum Slot { Normal = 0, Pressed = 1, Hover = 2, Disabled = 3, Selected = 4, SlotCount = 5 };

    void SetPixmaps(QPixmap* normal, QPixmap* pressed, QPixmap* hover, QPixmap* disabled, QPixmap* selected,
                    signed char mode);
    void SetColors(const QColor& normal, const QColor& pressed, const QColor& hover, const QColor& disabled,
                   const QColor& selected);
    void SetBorderColors(const QColor& normal, const QColor& pressed, const QColor& hover, const QColor& disabled,
                         const QColor& selected);

    // The slot of the widget's condition; selected wins over pressed and hover.
    Slot CurrentSlot(const QWidget* widget, bool selected) const;

    // Fills the background rectangle and draws the slot's pixmap into it by the pixmap
    // mode, then strokes the border on the widget rectangle.
    void Paint(QWidget* widget, QPainter& painter, const QRect& background, Slot slot) const;

    // The condition changes of the widget's events; each repaints the widget when the
    // look may change at once.
    void OnEnter(QWidget* widget);
    void OnLeave(QWidget* widget);
    void OnFocusIn(QWidget* widget);
    void OnFocusOut(QWidget* widget);

    // Width and height of the usable pixmap of the slot as drawn; 0 x 0 without one.
    QSize SizeOf(const QWidget* widget, Slot slot) const;

    QPixmap* m_pixmaps[SlotCount] = {};
    QColor m_colors[SlotCount];
    QColor m_borderColors[SlotCount];
    int m_nPixmapAlignment = 0x84;
    int m_nBorderWidth = 1;
    double m_dOpacity = 1.0;
    signed char m_nPixmapMode = 0;
    bool m_bHover = false;
    bool m_bFocus = false;
    bool m_bPressed = false;

private:
    void PaintBackground(QWidget* widget, QPainter& painter, const QRect& background, Slot slot) const;
    void PaintBorder(QWidget* widget, QPainter& painter, Slot slot) const;
};

} // namespace UI
