#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPair>
#include <QRect>

class QAbstractItemView;
class QModelIndex;
class QPixmap;
class QWidget;

// Places and colours that the result gallery pages probe in a grab of the canvas.
namespace ResultProbes {

// The view's viewport and one cell of it, in canvas coordinates.
QRect ViewportIn(const QAbstractItemView* view, const QWidget* canvas);
QRect CellIn(const QAbstractItemView* view, const QModelIndex& index, const QWidget* canvas);
// Where a search row's play button stands, in viewport coordinates: from 30 to 9 pixels
// before the time text that is centred in the first cell after an inset of 30.
QRect PlayButtonRect(const QAbstractItemView* view, int row, const QFont& font);
// The first and last x in the rectangle whose pixel differs from background; -1, -1 for none.
QPair<int, int> InkColumns(const QImage& grab, const QRect& rect, const QColor& background);
// Whether some pixel in the rectangle has the colour, each channel within tolerance.
bool Contains(const QImage& grab, const QRect& rect, const QColor& colour, int tolerance = 0);
// Whether the grab shows the picture drawn over background with its top-left at topLeft.
bool ShowsPicture(const QImage& grab, const QPixmap& picture, const QPoint& topLeft, const QColor& background);

} // namespace ResultProbes
