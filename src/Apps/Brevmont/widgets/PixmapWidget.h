#pragma once

#include "CStateLook.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QPixmap;
class QResizeEvent;

namespace UI {

// The kit's plain owner-drawn widget: one of five state pixmaps over one of five state
// background colours, with a one-colour border. The state follows the widget's
// enabled, focus, press and hover condition; the pixmaps stay the caller's.
class PixmapWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PixmapWidget(QWidget* parent = nullptr, const QString& name = QString());

    // One pixmap for every state; mode 0 draws it at its own size by the alignment,
    // 1 stretches it over the background, any other value leaves it out.
    virtual void setPixmap(QPixmap* pixmap, signed char mode);
    virtual void setColors(QColor colour);
    virtual void setPixmap(QPixmap* normal, QPixmap* pressed, QPixmap* hover, QPixmap* disabled, QPixmap* selected,
                           signed char mode);
    virtual void setColors(QColor normal, QColor pressed, QColor hover, QColor disabled, QColor selected);

    void setBorderColor(QColor colour);
    void setBorderColor(QColor normal, QColor pressed, QColor hover, QColor disabled, QColor selected);
    void setBorderWidth(int width);
    void setForceSelect(bool force);
    // Added to the left, top, right and bottom of the widget rectangle for the background.
    void setBGRectAdjusted(int dx1, int dy1, int dx2, int dy2);
    void setPixmapAlignment(int alignment);
    void SetOpacity(double opacity);
    // The press and focus flags of the look, for owners that drive a widget's look
    // themselves; the focus flag shows the selected look. Neither repaints.
    void setPressedFlag(bool on) { m_look.m_bPressed = on; }
    bool pressedFlag() const { return m_look.m_bPressed; }
    void setFocusFlag(bool on) { m_look.m_bFocus = on; }
    bool focusFlag() const { return m_look.m_bFocus; }

    QPixmap* getCurrentPixmap() const;
    QColor getCurrentColor() const;
    QColor getCurrentBorderColor() const;
    // The drawn size of the current pixmap; 0 x 0 without a usable one.
    QSize GetSize() const;

signals:
    void clicked();
    void signalResizeEvent(QResizeEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    CStateLook::Slot CurrentSlot() const;
    double Opacity() const { return m_look.m_dOpacity; }

private:
    CStateLook m_look;
    QString m_strName;
    QRect m_bgRect;
    bool m_bForceSelect = false;
    int m_nDx1 = 0;
    int m_nDy1 = 0;
    int m_nDx2 = 0;
    int m_nDy2 = 0;
};

} // namespace UI
