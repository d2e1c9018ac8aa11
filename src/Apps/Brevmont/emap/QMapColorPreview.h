/*
 * Declares a small widget that holds two colours and repaints when either is set through its slot.
 * Only the current colour has a change signal; the previous one is set silently.
 */
#pragma once

#include <QBrush>
#include <QColor>
#include <QWidget>

// The colour picker's swatch: the new colour over the colour it started from, on a
// checkerboard that shows their transparency.
class QMapColorPreview : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(Alpha_Mode alpha_mode READ alphaMode WRITE setAlphaMode)
    Q_PROPERTY(QBrush background READ background WRITE setBackground)

public:
    enum Alpha_Mode { NoAlpha, SplitAlpha };
    Q_ENUM(Alpha_Mode)

    explicit QMapColorPreview(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    QColor previousColor() const { return m_previous; }
    Alpha_Mode alphaMode() const { return m_alphaMode; }
    void setAlphaMode(Alpha_Mode mode) { m_alphaMode = mode; }
    QBrush background() const { return m_background; }
    void setBackground(QBrush background) { m_background = background; }
    QSize sizeHint() const override { return QSize(62, 35); }

signals:
    // Sent on each setColor call, even when the colour is the same, and after the new value is
    // stored, so a slot that reads color() gets the new one.
    void colorChanged(QColor colour);

public slots:
    void setColor(QColor colour);
    void setPreviousColor(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color{Qt::red};
    QColor m_previous{Qt::blue};
    // Has no initial value here because its image comes from a resource that the constructor
    // registers first.
    QBrush m_background;
    Alpha_Mode m_alphaMode = NoAlpha;
};
