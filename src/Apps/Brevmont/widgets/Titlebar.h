#pragma once

#include "PixmapWidget.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <atomic>

class QHBoxLayout;
class QLabel;
class QPirelButton;
class QSignalMapper;
class QSpacerItem;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

namespace UI {

// The title bar of frameless main windows and dialogs: flip and system-menu buttons,
// a title and the window buttons, by a flag set. Dragging it reports the displacement,
// a double click asks for maximised or normal, and its buttons are wired by name to the
// window's slots closeWindow() and setWindowMode(int).
class Titlebar : public PixmapWidget
{
    Q_OBJECT

public:
    enum eFlag : unsigned int {
        eTF_SysMenu = 0x01,
        eTF_Title = 0x04,
        eTF_Flip = 0x08,
        eTF_NoWindowButtons = 0x20,
        eTF_NoMinimise = 0x40,
    };

    Titlebar(QWidget* parent, SvContainer* container, unsigned int flags);
    ~Titlebar() override;

    bool Initialize();
    bool InitDlgItem();
    bool Terminate();
    void setColors();
    void setOpacity(double opacity);
    void setTitleName(QString name);
    void setTitleFont(QFont font);
    // 0: the maximise button shows; 2: the restore button shows.
    void setWindowButton(int mode);
    void setActiveMode(bool active);
    void setScreenLock(bool lock);
    void setFramelessHelper();

    QPirelButton* CloseButton() const { return m_pBtnClose; }
    QPirelButton* MinimiseButton() const { return m_pBtnMin; }
    QPirelButton* MaximiseButton() const { return m_pBtnMax; }
    QPirelButton* RestoreButton() const { return m_pBtnRestore; }
    QPirelButton* SysMenuButton() const { return m_pBtnSysMenu; }
    QPirelButton* FlipButton() const { return m_pBtnFlip; }
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    int WindowButtonMode() const { return m_nWindowButtonMode; }
    // Where the left button last pressed the bar, in percent of its width and height.
    double PressPercentX() const { return m_dXPercent; }
    double PressPercentY() const { return m_dYPercent; }

signals:
    void movePosition(QPoint displacement);
    void clicked(int mode);
    void filpMenu();
    void clickedSysMenuButton();

public slots:
    void slotFlipMenu();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The fill follows the window's activity, also when the palette does not.
    bool event(QEvent* event) override;

    QPoint m_ptDragOrigin;
    double m_dXPercent = 0.0;
    double m_dYPercent = 0.0;
    bool m_bDragging = false;
    bool m_bActiveMode = true;
    SvContainer* m_pContainer;
    std::atomic<bool> m_bScreenLock{false};

private:
    QPirelButton* MakeButton(unsigned int imageId, QSize size, const char* tooltip);
    bool MakeWindowButtons();
    void BuildLayout();

    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QWidget* m_pWindow;
    unsigned int m_nFlags;
    QRect m_titleRect;
    quint8 m_nWindowButtonMode = 0;
    QPirelButton* m_pBtnMin = nullptr;
    QPirelButton* m_pBtnMax = nullptr;
    QPirelButton* m_pBtnClose = nullptr;
    QPirelButton* m_pBtnRestore = nullptr;
    QPirelButton* m_pBtnSysMenu = nullptr;
    QPirelButton* m_pBtnFlip = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    QSpacerItem* m_pSpacer = nullptr;
    QSignalMapper* m_pSignalMapper = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QString m_strTitle;
    double m_dOpacity = 1.0;
    QColor m_inactiveColor;
    QColor m_activeColor;
};

} // namespace UI
