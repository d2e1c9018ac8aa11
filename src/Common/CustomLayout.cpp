#include "CustomLayout.h"

#include "CopyMapValue.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {
struct BuiltInTable
{
    std::array<std::vector<qint8>, CCustomLayout::BuiltInCount> cells;
    std::array<_DISP_VIEW_MATRIX_INFO, CCustomLayout::BuiltInCount> grids;

    BuiltInTable()
    {
        for (int nGrid = 1; nGrid <= CCustomLayout::BuiltInCount; ++nGrid) {
            // The N x N unit squares in row-major order.
            std::vector<qint8>& values = cells[nGrid - 1];
            for (int nView = 0; nView < nGrid * nGrid; ++nView) {
                const int nCol = nView % nGrid;
                const int nRow = nView / nGrid;
                values.insert(values.end(), {qint8(nCol), qint8(nRow), qint8(nCol + 1), qint8(nRow + 1)});
            }
            _DISP_VIEW_MATRIX_INFO& info = grids[nGrid - 1];
            std::snprintf(info.szName, sizeof(info.szName), "VIEW %dX%d", nGrid, nGrid);
            info.nViewLayout = nGrid;
            info.nNumberOfView = quint64(nGrid * nGrid);
            info.pCells = values.data();
            info.nCellBytes = int(values.size());
            info.nRowCount = nGrid;
            info.nColCount = nGrid;
        }
    }
};

const BuiltInTable& Table()
{
    static const BuiltInTable table;
    return table;
}
} // namespace

const _DISP_VIEW_MATRIX_INFO& CCustomLayout::BuiltInGrid(int nViewLayout)
{
    Q_ASSERT(nViewLayout >= 1 && nViewLayout <= BuiltInCount);
    return Table().grids[nViewLayout - 1];
}

CCustomLayout::CCustomLayout(const QList<QSharedPointer<tagLayoutStruct>>& listRows)
{
    SetCustomLayout(listRows);
}

CCustomLayout& CCustomLayout::operator=(const CCustomLayout& other)
{
    if (&other != this)
        mapLayouts = other.mapLayouts;
    return *this;
}

void CCustomLayout::Initialize()
{
    for (int nGrid = 1; nGrid <= BuiltInCount; ++nGrid)
        mapLayouts.insert(nGrid, CLayoutItem(BuiltInGrid(nGrid)));
}

void CCustomLayout::SetCustomLayout(const QList<QSharedPointer<tagLayoutStruct>>& listRows)
{
    mapLayouts.clear();
    for (const QSharedPointer<tagLayoutStruct>& spRow : listRows) {
        if (!spRow)
            continue;
        CLayoutItem item;
        item.Xml2Layout(spRow->strLayoutXml);  // an unreadable row stays an empty layout
        item.nLayoutIndex = static_cast<int>(spRow->nLayoutIndex);
        item.strKey = spRow->strGuid;
        mapLayouts.insert(spRow->nViewLayout, item);
    }
}

bool CCustomLayout::GetLayout(int nViewLayout, CLayoutItem& item) const
{
    return CopyMapValue(mapLayouts, nViewLayout, item);
}

bool CCustomLayout::GetLayout(QString strKey, CLayoutItem& item) const
{
    for (const CLayoutItem& layout : mapLayouts) {
        if (layout.strKey == strKey) {
            item = layout;
            return true;
        }
    }
    return false;
}

int CCustomLayout::FindViewLayout() const
{
    int nCandidate = 1;
    for (auto it = mapLayouts.constBegin(); it != mapLayouts.constEnd(); ++it) {
        if (it.key() < nCandidate)
            continue;
        if (it.key() > nCandidate)
            break;
        ++nCandidate;
    }
    return nCandidate;
}

int CCustomLayout::AddLayout(CLayoutItem& item)
{
    const int nViewLayout = FindViewLayout();
    item.nViewLayout = nViewLayout;
    mapLayouts.insert(nViewLayout, item);
    return nViewLayout;
}

void CCustomLayout::SetLayout(int nViewLayout, CLayoutItem& item)
{
    mapLayouts.insert(nViewLayout, item);
}

void CCustomLayout::DeleteLayout(int nViewLayout)
{
    mapLayouts.remove(nViewLayout);
}

bool CCustomLayout::GetLayoutXml(int nViewLayout, QString& strXml) const
{
    const auto it = mapLayouts.constFind(nViewLayout);
    if (it == mapLayouts.constEnd())
        return false;
    strXml = it.value().Layout2Xml();
    return true;
}

void CCustomLayout::Release()
{
    mapLayouts.clear();
}
