#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>

// The saturation/value field of the colour picker for the current hue (channel "H"; the
// other channels span other pairs). A drag or a release picks; a press alone does not.
class QMapColorSquare : public QFrame
{
    Q_OBJECT

public:
    explicit QMapColorSquare(QWidget* parent = nullptr);

    QColor color() const;
    void setHue(double hue);
    void setSaturation(double saturation);
    void setValue(double value);
    void setSquareWidth(int width);
    double hue() const { return m_dHue; }
    double saturation() const { return m_dSaturation; }
    double value() const { return m_dValue; }

signals:
    void colorChanged(QColor colour);
    void colorSelected(QColor colour);

public slots:
    void setColor(QColor colour);
    void setCheckedColor(char channel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Render();
    void Pick(const QPoint& at);
    QColor ColourAt(double x, double y) const;

    double m_dHue = 0;
    double m_dSaturation = 0;
    double m_dValue = 0;
    int m_nSide = 258;
    QImage m_image;
    char m_cChannel = 'H';
    double m_dPx = 0;
    double m_dPy = 0;
};
