#pragma once

#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace SELVANTAV2 {
class LivePanel;
}

// The live panels that show a number of views of one size, laid out as the program lays
// out a wall of cameras: 64 views at most per panel, filled in order, each panel on the
// smallest square grid that holds its views; panels and their surfaces shown.
class CViewWall
{
public:
    static constexpr int kViewsPerPanel = 64;

    CViewWall(int views, const QSize& viewSize);
    ~CViewWall();

    SELVANTAV2::LivePanel* PanelOf(int index) const;
    int ViewOf(int index) const;
    int PanelCount() const { return int(m_panels.size()); }
    // "2 panels (8x8, 4x4) of 480x270 views".
    QString Text() const;

private:
    static int GridFor(int views);

    QSize m_viewSize;
    std::vector<std::unique_ptr<SELVANTAV2::LivePanel>> m_panels;
    std::vector<int> m_grids;
};
