#pragma once

#include "CustomLayout.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace Vistrel {

// The views of one surface laid out in pages: the layouts it knows, the layout in
// force, the page shown, the selected view and the layout being edited. Pages
// count from 1; a page shows as many views as the layout has. Plain state: the
// owner locks.
class CViewPager
{
public:
    static constexpr int kMaxViews = 64;
    static constexpr int kDefaultLayout = 4;

    CViewPager();

    // Views 0 to views - 1 exist (1 to 64).
    void SetViewTotal(int views);
    int ViewTotal() const { return m_viewTotal; }

    const CCustomLayout& Layouts() const { return m_layouts; }
    // Takes the set; built-in grids it lacks are added. When the layout in force is
    // gone the default grid takes its place.
    void SetLayouts(const CCustomLayout& layouts);
    bool StoreLayout(int layout, const CLayoutItem& item);
    // Removes a user layout; the built-in grids stay.
    bool RemoveLayout(int layout);
    // Views per page of a layout; 0 for an unknown layout or one without views.
    int ViewCount(int layout) const;

    bool SetViewLayout(int layout);
    int ViewLayout() const { return m_layout; }

    int PageCount() const;
    int CurPage() const { return m_page; }
    bool SetCurPage(int page);

    int Selected() const { return m_selected; }
    bool Select(int view);

    bool IsShown(int view) const;
    // The views of the page shown, in view order.
    QList<int> ShownViews() const;
    // The view's rectangle on a surface of that size; empty when the view is not
    // shown or its cell lies outside the layout's grid.
    QRect ViewRect(int view, const QSize& surface) const;
    int ViewAt(const QPoint& point, const QSize& surface) const;

    // Editing: the edited layout starts as a copy of the layout in force and is the
    // one shown until editing ends.
    void SetEditing(bool on);
    bool IsEditing() const { return m_editing; }
    // The edit selection runs from the selected view to this one.
    bool ExtendSelection(int view);
    QList<int> EditSelection() const;
    bool Merge(bool merge);
    // Stores the edited layout under the name: under its own number when it is a
    // user layout, else under a new one, which becomes the layout in force. Returns
    // the number, 0 when nothing is edited.
    int SaveEdited(int layout, const QString& name);
    // Starts the edited layout again from the layout in force.
    void DropEdited();

private:
    const CLayoutItem* Find(int layout) const;
    const CLayoutItem& Shown() const;
    int ShownCount() const;
    int FirstShownView() const;
    void ResetEdited();
    void FitPage();

    CCustomLayout m_layouts;
    CLayoutItem m_edited;
    int m_viewTotal = kMaxViews;
    int m_layout = kDefaultLayout;
    int m_page = 1;
    int m_selected = -1;
    int m_rangeEnd = -1;
    bool m_editing = false;
};

} // namespace Vistrel
