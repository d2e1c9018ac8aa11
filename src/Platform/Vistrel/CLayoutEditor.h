#pragma once

#include "LayoutItem.h"

#include <QList>

namespace Vistrel {

// Merging and splitting the views of a layout while the operator edits it. Views
// are renumbered row by row after every change.
class CLayoutEditor
{
public:
    // Most views an edited layout may hold.
    static constexpr int kMaxViews = 64;

    // The views inside the smallest rectangle that covers views first and last and
    // that no view crosses; empty when either view is missing.
    static QList<int> Range(const CLayoutItem& item, int first, int last);
    // Joins the views into one covering them; false for fewer than two.
    static bool Merge(CLayoutItem& item, const QList<int>& views);
    // Splits each of the views into single cells; false when nothing changes or the
    // layout would hold more than kMaxViews views.
    static bool Split(CLayoutItem& item, const QList<int>& views);

private:
    static void Renumber(CLayoutItem& item, QList<QRectF> rects);
};

} // namespace Vistrel
