#pragma once

#include <QCheckBox>
#include <QColor>
#include <QPoint>
#include <QSize>

class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

namespace UI {

// The kit's check box on QCheckBox, drawn flat with the skin's check pictures; without
// a text its picture sits in the middle of the box.
class QColorCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    QColorCheckBox(QWidget* parent, SvContainer* container);

    // Five colours each, kept in the order given; the first goes into the palette.
    void setBackgroundColors(QColor c1, QColor c2, QColor c3, QColor c4, QColor c5);
    void setTextColors(QColor c1, QColor c2, QColor c3, QColor c4, QColor c5);
    void SetSize(QSize size);
    QSize GetSize() const { return m_size; }
    void SetTextColor(const QColor& colour);
    QColor GetTextColor() const { return m_textColor; }
    void SetOpacity(double opacity);
    void setDrawOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin;
    QColor m_backgroundColors[5];
    QColor m_textColors[5];
    QColor m_textColor;
    QPoint m_position;
    QSize m_size{16, 16};
    double m_dOpacity = 1.0;
};

} // namespace UI
