#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class QVBoxLayout;
class SvContainer;

// The gallery's frameless window: its title bar on top and one canvas below on which
// the current page is built.
class CKitGalleryWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCanvasWidth = 1200;
    static constexpr int kCanvasHeight = 900;

    explicit CKitGalleryWindow(SvContainer* container);

    // A fresh, empty canvas in place of the previous one.
    QWidget* NewCanvas();
    QWidget* Canvas() const { return m_pCanvas; }
    // What the screen shows over the canvas, top-level windows above it included.
    QImage GrabCanvas() const;
    // What the screen shows over the whole window.
    QImage GrabWindow() const;

public slots:
    void closeWindow();
    void setWindowMode(int mode);
    void moveWindow(QPoint displacement);

private:
    SvContainer* m_pContainer;
    QVBoxLayout* m_pLayout;
    QWidget* m_pCanvas = nullptr;
};
