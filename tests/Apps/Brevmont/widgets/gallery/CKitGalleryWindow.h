#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class JvFramelessHelper;
class QVBoxLayout;
class SvContainer;
namespace UI {
class Titlebar;
}

// The gallery's frameless window, resizable by its frameless helper: its title bar with
// system menu, title, flip and window buttons on top and one canvas below on which the
// current page is built.
class CKitGalleryWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCanvasWidth = 1200;
    static constexpr int kCanvasHeight = 900;

    explicit CKitGalleryWindow(SvContainer* container);
    ~CKitGalleryWindow() override;

    UI::Titlebar* TitleBar() const { return m_pTitleBar; }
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
    JvFramelessHelper* m_pHelper;
    QVBoxLayout* m_pLayout;
    UI::Titlebar* m_pTitleBar;
    QWidget* m_pCanvas = nullptr;
};
