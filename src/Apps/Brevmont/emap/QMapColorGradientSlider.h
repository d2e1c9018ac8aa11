/*
 * Declares a QSlider that keeps the base class's range, value and input handling and replaces the
 * painting. Gradient, first colour and last colour are not stored: they are computed from
 * m_colors, so a setter for one of them also changes what the others return.
 */
#pragma once

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QSlider>
#include <QVector>

// The colour picker's hue slider: a colour gradient between two value markers.
class QMapColorGradientSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QBrush background READ background WRITE setBackground)
    Q_PROPERTY(QVector<QColor> colors READ colors WRITE setColors)
    Q_PROPERTY(QLinearGradient gradient READ gradient WRITE setGradient)
    Q_PROPERTY(QColor firstColor READ firstColor WRITE setFirstColor)
    Q_PROPERTY(QColor lastColor READ lastColor WRITE setLastColor)

public:
    explicit QMapColorGradientSlider(QWidget* parent = nullptr);

    QBrush background() const { return m_background; }
    void setBackground(QBrush background);
    QVector<QColor> colors() const { return m_colors; }
    void setColors(QVector<QColor> colours);
    QLinearGradient gradient() const;
    void setGradient(QLinearGradient gradient);
    QColor firstColor() const;
    void setFirstColor(QColor colour);
    QColor lastColor() const;
    void setLastColor(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<QColor> m_colors{Qt::black, Qt::white};
    // Painted under the gradient on the same bar, so it shows through where the colours are
    // translucent.
    QBrush m_background{Qt::darkGray, Qt::DiagCrossPattern};
};
