#pragma once

#include <QColor>
#include <QMargins>

class QPainter;
class QPixmap;
class QRect;

namespace UI {

// The state background of the skinned tree and table views: a colour and a picture per
// state (normal, hover, active), the picture drawn inside its state's margins.
class QJvViewBackground
{
public:
    enum State { Normal = 0, Hover = 1, Active = 2, StateCount = 3 };

    // Active while focused or pressed, else hover while the mouse is over the view.
    State CurrentState() const;

    void SetImages(QPixmap* normal, QPixmap* hover, QPixmap* active);
    void SetMargins(const QMargins& normal, const QMargins& hover, const QMargins& active);
    void SetColors(const QColor& normal, const QColor& hover, const QColor& active);

    QPixmap* CurrentImage() const { return m_images[CurrentState()]; }
    QMargins CurrentMargins() const { return m_margins[CurrentState()]; }
    QColor CurrentColor() const { return m_colors[CurrentState()]; }

    // Fills rect (the whole viewport, whatever part of it a paint event renews) with the
    // state's colour when it is set, then draws the state's picture stretched into rect
    // less the state's margins.
    void Paint(QPainter* painter, const QRect& rect, double opacity) const;

    bool hover = false;
    bool focus = false;
    bool pressed = false;

private:
    // Stretches the picture into target; its top and bottom pixel rows are its edges and
    // stay one pixel high, so that a tall view shows no wide band of them.
    static void DrawStretched(QPainter* painter, const QRect& target, const QPixmap& image);

    QPixmap* m_images[StateCount] = {};
    QMargins m_margins[StateCount];
    QColor m_colors[StateCount];
};

} // namespace UI
