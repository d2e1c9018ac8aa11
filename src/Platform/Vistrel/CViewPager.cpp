/*
 * Splits a numbered run of views into pages of a layout and turns a page's cells into pixel
 * rectangles. The page and the view count of the shown layout give the first view of the page, and
 * later views take the cells in map order. While editing, Shown() answers with the edited copy, so
 * paging, drawing and hit tests follow the draft until SaveEdited stores it. The selection is a
 * pair of view numbers, m_selected and m_rangeEnd, with -1 in both for none.
 */
#include "CViewPager.h"

#include "CLayoutEditor.h"

#include <algorithm>
#include <cmath>

namespace Vistrel {

namespace {
// The grid size of a layout: its declared rows and columns, else the extent of its views.
QSizeF GridOf(const CLayoutItem& item)
{
    qreal columns = item.nColCount;
    qreal rows = item.nRowCount;
    // One missing side makes both sides grow to the cells, with a declared side kept as the lower
    // bound: 4 columns and 0 rows over cells reaching 3 and 2 give a 4 by 2 grid.
    if (columns <= 0 || rows <= 0) {
        for (const QRectF& rect : item.mapViews) {
            columns = std::max(columns, rect.right());
            rows = std::max(rows, rect.bottom());
        }
    }
    return QSizeF(columns, rows);
}

// Has to hold before Scale is called, which divides by the grid size.
bool FitsGrid(const QRectF& cell, const QSizeF& grid)
{
    return grid.width() > 0 && grid.height() > 0 && cell.left() >= 0 && cell.top() >= 0 && cell.width() > 0
        && cell.height() > 0 && cell.right() <= grid.width() && cell.bottom() <= grid.height();
}

// Works on edges, not widths, so that neighbours sharing an edge get the same pixel and leave no
// gap: 3 columns over 100 pixels have edges 0, 33, 66 and 100, and the last column is one pixel
// wider.
int Scale(qreal value, qreal grid, int pixels)
{
    return int(std::floor(value * pixels / grid));
}
} // namespace

CViewPager::CViewPager()
{
    m_layouts.Initialize();
    ResetEdited();
}

void CViewPager::SetViewTotal(int views)
{
    m_viewTotal = std::clamp(views, 1, kMaxViews);
    // Both ends of the selection go together, since a range without its start has no meaning.
    if (m_selected >= m_viewTotal)
        m_selected = m_rangeEnd = -1;
    FitPage();
}

void CViewPager::SetLayouts(const CCustomLayout& layouts)
{
    m_layouts = layouts;
    for (int grid = 1; grid <= CCustomLayout::BuiltInCount; ++grid) {
        // A built-in number that the given set already holds keeps the given item.
        if (!m_layouts.mapLayouts.contains(grid))
            m_layouts.mapLayouts.insert(grid, CLayoutItem(CCustomLayout::BuiltInGrid(grid)));
    }
    // ViewCount is 0 for an unknown layout and for one without cells; either would leave no page
    // to show.
    if (ViewCount(m_layout) == 0)
        m_layout = kDefaultLayout;
    // A draft in progress outlives a change of the stored set.
    if (!m_editing)
        ResetEdited();
    FitPage();
}

bool CViewPager::StoreLayout(int layout, const CLayoutItem& item)
{
    // Numbers start at 1, because SaveEdited returns 0 for "nothing saved".
    if (layout <= 0)
        return false;
    m_layouts.mapLayouts.insert(layout, item);
    if (ViewCount(m_layout) == 0)
        m_layout = kDefaultLayout;
    FitPage();
    return true;
}

bool CViewPager::RemoveLayout(int layout)
{
    if (layout <= CCustomLayout::BuiltInCount || !m_layouts.mapLayouts.contains(layout))
        return false;
    m_layouts.DeleteLayout(layout);
    if (m_layout == layout) {
        m_layout = kDefaultLayout;
        if (!m_editing)
            ResetEdited();
    }
    FitPage();
    return true;
}

int CViewPager::ViewCount(int layout) const
{
    const CLayoutItem* item = Find(layout);
    return item ? std::min(int(item->mapViews.size()), kMaxViews) : 0;
}

bool CViewPager::SetViewLayout(int layout)
{
    const int count = ViewCount(layout);
    if (count == 0)
        return false;
    m_layout = layout;
    // Opens the page holding the selected view: view 9 with 4 views a page gives 9 / 4 + 1 = 3,
    // which shows views 8 to 11.
    m_page = m_selected >= 0 ? m_selected / count + 1 : 1;
    if (m_editing)
        ResetEdited();
    FitPage();
    return true;
}

int CViewPager::PageCount() const
{
    const int count = ShownCount();
    // Rounds up, so a partly filled last page counts: 64 views at 9 a page give 72 / 9 = 8 pages,
    // the last with view 63 alone.
    return count > 0 ? (m_viewTotal + count - 1) / count : 0;
}

bool CViewPager::SetCurPage(int page)
{
    if (page < 1 || page > PageCount())
        return false;
    m_page = page;
    return true;
}

bool CViewPager::Select(int view)
{
    if (view < 0 || view >= m_viewTotal)
        return false;
    m_selected = m_rangeEnd = view;
    return true;
}

bool CViewPager::IsShown(int view) const
{
    const int first = FirstShownView();
    // The total is checked as well because the last page may have more cells than views.
    return view >= first && view < first + ShownCount() && view < m_viewTotal;
}

QList<int> CViewPager::ShownViews() const
{
    QList<int> views;
    const int first = FirstShownView();
    for (int view = first; view < std::min(first + ShownCount(), m_viewTotal); ++view)
        views.append(view);
    return views;
}

QRect CViewPager::ViewRect(int view, const QSize& surface) const
{
    if (!IsShown(view) || surface.isEmpty())
        return {};
    const CLayoutItem& item = Shown();
    // The cell is found by its position in the map, not by its key.
    const QRectF cell = (item.mapViews.constBegin() + (view - FirstShownView())).value();
    const QSizeF grid = GridOf(item);
    if (!FitsGrid(cell, grid))
        return {};
    const int left = Scale(cell.left(), grid.width(), surface.width());
    const int top = Scale(cell.top(), grid.height(), surface.height());
    // QRect's corner points are inclusive, so the far edge less one ends the cell just before its
    // neighbour begins.
    const int right = Scale(cell.right(), grid.width(), surface.width()) - 1;
    const int bottom = Scale(cell.bottom(), grid.height(), surface.height()) - 1;
    // On a very small surface a cell can shrink to no pixels at all.
    if (right < left || bottom < top)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

int CViewPager::ViewAt(const QPoint& point, const QSize& surface) const
{
    for (int view : ShownViews()) {
        if (ViewRect(view, surface).contains(point))
            return view;
    }
    return -1;
}

void CViewPager::SetEditing(bool on)
{
    if (on == m_editing)
        return;
    m_editing = on;
    ResetEdited();
    // The page is set before IsShown is asked, so a selection survives only if it lies on the
    // draft's first page.
    m_page = 1;
    if (m_editing && !IsShown(m_selected))
        m_selected = m_rangeEnd = -1;
    FitPage();
}

bool CViewPager::ExtendSelection(int view)
{
    if (!m_editing || m_selected < 0 || !IsShown(view))
        return false;
    m_rangeEnd = view;
    return true;
}

QList<int> CViewPager::EditSelection() const
{
    if (!m_editing || m_selected < 0)
        return {};
    const int first = FirstShownView();
    QList<int> views;
    // The layout editor counts cells from 0 within the page, hence the shift by the first view
    // here and back again below.
    for (int index : CLayoutEditor::Range(m_edited, m_selected - first, m_rangeEnd - first))
        views.append(first + index);
    return views;
}

bool CViewPager::Merge(bool merge)
{
    if (!m_editing || m_selected < 0)
        return false;
    const int first = FirstShownView();
    const QList<int> range = CLayoutEditor::Range(m_edited, m_selected - first, m_rangeEnd - first);
    // Read before the merge or split, which rewrites the cells; the start corner is what finds the
    // range again afterwards.
    const QRectF anchor = m_edited.mapViews.value(range.value(0, -1));
    const bool changed = merge ? CLayoutEditor::Merge(m_edited, range) : CLayoutEditor::Split(m_edited, range);
    if (!changed)
        return false;
    // The selection moves to the view that now starts where the range started.
    for (auto it = m_edited.mapViews.constBegin(); it != m_edited.mapViews.constEnd(); ++it) {
        if (it.value().topLeft() == anchor.topLeft())
            m_selected = m_rangeEnd = first + it.key();
    }
    return true;
}

int CViewPager::SaveEdited(int layout, const QString& name)
{
    if (!m_editing)
        return 0;
    CLayoutItem item = m_edited;
    // A built-in number is not looked up, so saving an edited built-in grid makes a new user
    // layout.
    const CLayoutItem* stored = layout > CCustomLayout::BuiltInCount ? Find(layout) : nullptr;
    const int number = stored ? layout : m_layouts.FindViewLayout();
    if (stored) {
        // stored points into m_layouts, so its index and key are copied before SetLayout changes
        // that map.
        item.nLayoutIndex = stored->nLayoutIndex;
        item.strKey = stored->strKey;
    } else {
        item.nLayoutIndex = 0;
        item.strKey.clear();
    }
    item.strName = name;
    item.nViewLayout = number;
    item.nNumberOfView = quint64(item.mapViews.size());
    m_layouts.SetLayout(number, item);
    m_layout = number;
    m_page = 1;
    // Editing stays on; the draft now starts from the layout just saved.
    ResetEdited();
    return number;
}

void CViewPager::DropEdited()
{
    ResetEdited();
    FitPage();
}

const CLayoutItem* CViewPager::Find(int layout) const
{
    const auto it = m_layouts.mapLayouts.constFind(layout);
    return it == m_layouts.mapLayouts.constEnd() ? nullptr : &it.value();
}

const CLayoutItem& CViewPager::Shown() const
{
    if (m_editing)
        return m_edited;
    const CLayoutItem* item = Find(m_layout);
    // The edited copy stands in when the layout in force is not found, so there is a layout to
    // refer to in any case.
    return item ? *item : m_edited;
}

int CViewPager::ShownCount() const
{
    return std::min(int(Shown().mapViews.size()), kMaxViews);
}

int CViewPager::FirstShownView() const
{
    return (m_page - 1) * ShownCount();
}

void CViewPager::ResetEdited()
{
    const CLayoutItem* item = Find(m_layout);
    m_edited = item ? *item : CLayoutItem(CCustomLayout::BuiltInGrid(kDefaultLayout));
    m_edited.ReorderIndex();
}

void CViewPager::FitPage()
{
    // The inner max keeps the page at 1 when PageCount is 0, and keeps clamp's bounds in order.
    m_page = std::clamp(m_page, 1, std::max(1, PageCount()));
}

} // namespace Vistrel
