#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class QPixmap;

// The floating, half-transparent picture of a tab being dragged: mode 0 while it would
// become a window of its own, mode 1 (framed, centred on the cursor) over a tab area.
class DragWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DragWidget(QWidget* parent = nullptr);

    void setColors(QColor colour) { m_frameColour = colour; }
    void SetFrameWidth(int width) { m_nFrameWidth = width; }
    void SetOpacity(double opacity);
    void setPixmap(QPixmap* detached, QPixmap* attach);
    void exchangeMode(unsigned char mode);
    unsigned char Mode() const { return m_nMode; }
    void moveDragWidget(QPoint cursor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap* PictureOf(unsigned char mode) const;

    QPixmap* m_pDetached = nullptr;
    QPixmap* m_pAttach = nullptr;
    QColor m_frameColour;
    QRect m_frame;
    double m_dOpacity = 1.0;
    unsigned char m_nMode = 0;
    int m_nFrameWidth = 1;
};
