/*
 * Edits the rectangles of a layout's views on a grid of unit cells. Range widens a selection of
 * two views to a full rectangle, and its result suits Merge and Split as their list of views. Both
 * collect the new rectangles in a list of their own and hand it to Renumber, which rewrites the
 * item. View numbers held from before a successful edit are therefore stale.
 */
#include "CLayoutEditor.h"

#include <algorithm>
#include <cmath>

namespace Vistrel {

namespace {
// Overlap with a positive area; rectangles that only touch do not count.
bool Overlaps(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}
} // namespace

QList<int> CLayoutEditor::Range(const CLayoutItem& item, int first, int last)
{
    if (!item.mapViews.contains(first) || !item.mapViews.contains(last))
        return {};
    QRectF bounds = item.mapViews.value(first).united(item.mapViews.value(last));
    // Growing the bounds can make them cross a further view, so the scan repeats until nothing
    // changes. From cells (0,0) and (1,1) the bounds are 2 x 2; a 2 x 1 view at (1,0) widens them
    // to 3 x 2.
    for (bool grown = true; grown;) {
        grown = false;
        for (const QRectF& rect : item.mapViews) {
            if (Overlaps(rect, bounds) && !bounds.contains(rect)) {
                bounds = bounds.united(rect);
                grown = true;
            }
        }
    }
    QList<int> views;
    for (auto it = item.mapViews.constBegin(); it != item.mapViews.constEnd(); ++it) {
        if (bounds.contains(it.value()))
            views.append(it.key());
    }
    return views;
}

bool CLayoutEditor::Merge(CLayoutItem& item, const QList<int>& views)
{
    if (views.size() < 2)
        return false;
    QRectF merged;
    QList<QRectF> rects;
    for (auto it = item.mapViews.constBegin(); it != item.mapViews.constEnd(); ++it) {
        // Views not listed keep their rectangles, even where the joined one covers them. A list
        // from Range leaves no such overlap.
        if (views.contains(it.key()))
            merged = merged.isNull() ? it.value() : merged.united(it.value());
        else
            rects.append(it.value());
    }
    rects.append(merged);
    Renumber(item, rects);
    return true;
}

bool CLayoutEditor::Split(CLayoutItem& item, const QList<int>& views)
{
    QList<QRectF> rects;
    bool changed = false;
    for (auto it = item.mapViews.constBegin(); it != item.mapViews.constEnd(); ++it) {
        const QRectF& rect = it.value();
        const bool single = rect.width() <= 1 && rect.height() <= 1;
        if (single || !views.contains(it.key())) {
            rects.append(rect);
            continue;
        }
        // The negated comparisons also reject NaN, and the limits keep the conversions to int
        // below in range.
        if (!(rect.width() <= kMaxViews && rect.height() <= kMaxViews) || !(std::abs(rect.left()) < 1e6)
            || !(std::abs(rect.top()) < 1e6))
            return false;
        // Rounding outwards covers partial cells: a view from 0.5 to 2.5 becomes columns 0, 1 and
        // 2.
        const int left = int(std::floor(rect.left()));
        const int top = int(std::floor(rect.top()));
        const int right = int(std::ceil(rect.right()));
        const int bottom = int(std::ceil(rect.bottom()));
        // Checked before the cells are added: 60 rectangles so far and a 2 x 3 view would make 66,
        // over 64. The item is still untouched at this point.
        if (qint64(right - left) * (bottom - top) + rects.size() > kMaxViews)
            return false;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                rects.append(QRectF(x, y, 1, 1));
        }
        changed = true;
    }
    if (!changed || rects.size() > kMaxViews)
        return false;
    Renumber(item, rects);
    return true;
}

// Numbers views from 0 without gaps, by top edge and then left edge; the stable sort keeps the
// given order for equal corners.
void CLayoutEditor::Renumber(CLayoutItem& item, QList<QRectF> rects)
{
    std::stable_sort(rects.begin(), rects.end(), [](const QRectF& a, const QRectF& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    item.mapViews.clear();
    for (int view = 0; view < rects.size(); ++view)
        item.mapViews.insert(view, rects[view]);
    item.nNumberOfView = quint64(rects.size());
}

} // namespace Vistrel
