#pragma once

#include <QColor>
#include <QSlider>
#include <QStyle>

class QPixmap;

// A horizontal slider drawn by hand: a flat groove, a thin track line across it and the
// handle as one of four pictures by state (normal, pressed, hover, disabled).
class JOVCustomSlider : public QSlider
{
    Q_OBJECT

public:
    // The pictures stay the caller's.
    JOVCustomSlider(QPixmap* normal, QPixmap* pressed, QPixmap* hover, QPixmap* disabled, QColor groove, QColor track,
                    QWidget* parent);

    bool isMouseGrap() const { return m_bHandleGrabbed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect SubControl(QStyle::SubControl control) const;
    const QPixmap* HandlePicture() const;

    QColor m_grooveColour;
    QColor m_trackColour;
    QPixmap* m_pNormal = nullptr;
    QPixmap* m_pPressed = nullptr;
    QPixmap* m_pHover = nullptr;
    QPixmap* m_pDisabled = nullptr;
    int m_nTrackThickness = 1;
    bool m_bHandleGrabbed = false;
};
