#pragma once

#include <QMargins>
#include <QScrollBar>

namespace UI {

// A scroll bar drawn from skin pictures (background and slider, each normal, hover and
// pressed) on a transparent widget; it scrolls as the standard bar does and lets its
// mouse presses reach the parent too.
class QJvScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit QJvScrollBar(QWidget* parent = nullptr);
    QJvScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The pictures stay the caller's (the skin's); none of the setters repaints.
    void setPixmapBG(QPixmap* normal, QPixmap* hover, QPixmap* pressed);
    void setPixmapAddLine(QPixmap* normal, QPixmap* hover, QPixmap* pressed);
    void setPixmapSubLine(QPixmap* normal, QPixmap* hover, QPixmap* pressed);
    void setPixmapSlider(QPixmap* normal, QPixmap* hover, QPixmap* pressed);
    void setSliderAdjustMargin(QMargins margin) { m_sliderAdjustMargin = margin; }
    void setDrawOpacity(double opacity) { m_dOpacity = opacity; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Pictures of one part, indexed normal, hover, pressed.
    struct Pictures
    {
        QPixmap* image[3] = {};
        void Set(QPixmap* normal, QPixmap* hover, QPixmap* pressed);
    };

    void SetUp();
    QRect SliderRect() const;
    void drawPixmap(QPainter* painter);

    Pictures m_background;
    Pictures m_addLine;
    Pictures m_subLine;
    Pictures m_slider;
    double m_dOpacity = 1.0;
    bool m_bPressed = false;
    bool m_bHover = false;
    bool m_bSliderPressed = false;
    QMargins m_sliderAdjustMargin{2, 0, -2, 0};
};

} // namespace UI
