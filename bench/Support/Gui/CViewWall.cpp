/*
 * Spreads the views over as many live panels as they need, each filled up to kViewsPerPanel, and
 * maps a running view index back to its panel and its place there.
 */
#include "CViewWall.h"

#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "LivePanel.h"

#include <QStringList>

#include <algorithm>

CViewWall::CViewWall(int views, const QSize& viewSize) : m_viewSize(viewSize)
{
    for (int first = 0; first < views; first += kViewsPerPanel) {
        const int count = std::min(kViewsPerPanel, views - first);
        const int grid = GridFor(count);
        auto panel = std::make_unique<SELVANTAV2::LivePanel>();
        CVistrel* display = panel->GetVistrel();
        // The display is sized for the full grid, empty places included: 5 views of 480x270 would
        // take a 3x3 grid and so 1440x810.
        display->Create(count, QRect(QPoint(0, 0), viewSize * grid), false, panel.get());
        display->SetViewLayout(grid);
        panel->show();
        if (CVistrelSurface* surface = display->GetSurface())
            surface->show();
        m_panels.push_back(std::move(panel));
        m_grids.push_back(grid);
    }
}

CViewWall::~CViewWall() = default;

SELVANTAV2::LivePanel* CViewWall::PanelOf(int index) const
{
    // The index must lie between 0 and the number of views less one; it is not checked here.
    return m_panels[size_t(index / kViewsPerPanel)].get();
}

int CViewWall::ViewOf(int index) const
{
    return index % kViewsPerPanel;
}

QString CViewWall::Text() const
{
    QStringList grids;
    for (int grid : m_grids)
        grids << QStringLiteral("%1x%1").arg(grid);
    return QStringLiteral("%1 panel%2 (%3) of %4x%5 views")
        .arg(PanelCount())
        .arg(PanelCount() == 1 ? "" : "s")
        .arg(grids.join(", "))
        .arg(m_viewSize.width())
        .arg(m_viewSize.height());
}

int CViewWall::GridFor(int views)
{
    // Finds the smallest square that holds the views: 9 give 3, 10 give 4.
    int grid = 1;
    while (grid * grid < views)
        ++grid;
    return grid;
}
