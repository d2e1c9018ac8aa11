#include "CWindowModes.h"

#include "ScreenGeometry.h"
#include "TitlebarEx.h"

#include <QCursor>

#include <QWidget>

#include <utility>

CWindowModes::CWindowModes(QWidget* window, std::function<void(bool)> fullScreen)
    : m_pWindow(window)
    , m_fullScreen(std::move(fullScreen))
{
}

void CWindowModes::SaveNormalGeometry()
{
    if (m_nRestoreMode == 0)
        m_rcNormal = m_pWindow->geometry();
}

void CWindowModes::ApplyGeometry(const QRect& area)
{
    m_pWindow->resize(area.width(), area.height());
    m_pWindow->move(area.topLeft());
}

void CWindowModes::CentreNormalGeometry()
{
    if (!m_rcNormal.isValid())
        return;
    const QRect area = AvailableGeometryOf(m_pWindow);
    const QRect normal(QPoint(), m_rcNormal.size());
    PlaceInsideArea(m_pWindow, area, QRect(CentredInArea(area, normal), normal.size()));
}

int CWindowModes::Apply(int flag)
{
    int mode = flag;
    switch (flag) {
    case 0:
        if (m_pWindow->isFullScreen())
            m_fullScreen(false);
        m_pWindow->setWindowState(Qt::WindowActive);
        CentreNormalGeometry();
        m_nRestoreMode = 0;
        break;
    case 1:
        SaveNormalGeometry();
        m_pWindow->setWindowState(Qt::WindowMinimized | Qt::WindowActive);
        break;
    case 2:
        SaveNormalGeometry();
        m_nRestoreMode = 2;
        Remaximise(true);
        break;
    case 3:
        SaveNormalGeometry();
        m_fullScreen(true);
        m_pWindow->setWindowState(Qt::WindowFullScreen | Qt::WindowActive);
        break;
    case 4:
        m_fullScreen(false);
        m_pWindow->setWindowState(Qt::WindowActive);
        if (m_nRestoreMode == 2) {
            ApplyGeometry(m_rcMaximized);
        } else {
            CentreNormalGeometry();
            m_nRestoreMode = 0;
        }
        mode = m_nRestoreMode;
        break;
    default:
        break;
    }
    m_nMode = mode;
    return mode;
}

void CWindowModes::Remaximise(bool reset)
{
    if (reset)
        m_rcMaximized = AvailableGeometryOf(m_pWindow);
    ApplyGeometry(m_rcMaximized);
}

int CWindowModes::Drag(const QPoint& delta, const SELVANTAV2::TitlebarEx* bar)
{
    if ((m_nMode == 1 || m_nMode == 2) && bar) {
        Apply(0);
        m_pWindow->move(UnderCursor(QCursor::pos(), bar->GetPressRatioX(), bar->GetPressRatioY(), m_pWindow->width(),
                                    bar->height()));
    } else {
        m_pWindow->move(m_pWindow->pos() + delta);
    }
    return m_nMode;
}

QPoint CWindowModes::UnderCursor(const QPoint& cursor, double ratioX, double ratioY, int width, int titleHeight)
{
    return QPoint(cursor.x() - static_cast<int>(ratioX / 100.0 * width),
                  cursor.y() - static_cast<int>(ratioY / 100.0 * titleHeight));
}
