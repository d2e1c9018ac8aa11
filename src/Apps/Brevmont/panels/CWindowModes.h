#pragma once

#include <QPoint>
#include <QRect>

#include <functional>

class QWidget;
namespace SELVANTAV2 {
class TitlebarEx;
}

// The window modes of a frameless top-level window that lays itself out by geometry:
// 0 normal (the saved size, centred on its screen), 1 minimised, 2 maximised to the
// available area of its screen, 3 full screen, 4 back from full screen or minimised to
// the restore mode; any other value is only stored.
class CWindowModes
{
public:
    // fullScreen shows or hides what the window's own full screen takes away.
    CWindowModes(QWidget* window, std::function<void(bool)> fullScreen);

    // Runs the request and answers the resulting mode.
    int Apply(int flag);
    // Maximises again: to the screen's available area now (reset) or to the stored one.
    void Remaximise(bool reset);

    int Mode() const { return m_nMode; }
    int RestoreMode() const { return m_nRestoreMode; }
    QRect NormalGeometry() const { return m_rcNormal; }
    QRect MaximizedGeometry() const { return m_rcMaximized; }

    // Moves the window by a title-bar drag; a maximised or minimised window first returns to
    // normal, placed so that the press point on bar stays under the cursor. Answers the mode.
    int Drag(const QPoint& delta, const SELVANTAV2::TitlebarEx* bar);

    // Where a window of width goes when its title bar, pressed at the given percentages of
    // its width and of the title bar's height, is to stay under the cursor.
    static QPoint UnderCursor(const QPoint& cursor, double ratioX, double ratioY, int width, int titleHeight);

private:
    void SaveNormalGeometry();
    void ApplyGeometry(const QRect& area);
    void CentreNormalGeometry();

    QWidget* m_pWindow;
    std::function<void(bool)> m_fullScreen;
    int m_nMode = 0;
    int m_nRestoreMode = 0;
    QRect m_rcNormal;
    QRect m_rcMaximized;
};
