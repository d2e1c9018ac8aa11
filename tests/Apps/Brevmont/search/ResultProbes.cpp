/*
 * Finds where table cells and play buttons stand on the canvas and reads colours from a grab of
 * it. The geometry functions go from view through viewport to canvas; the others search a
 * rectangle of the image or compare a picture with it. Rectangles passed to the image functions
 * must lie inside the grab, as no bounds are checked here.
 */
#include "ResultProbes.h"

#include "CKitTestEnvironment.h"

#include <QAbstractItemView>
#include <QPixmap>

namespace ResultProbes {

QRect ViewportIn(const QAbstractItemView* view, const QWidget* canvas)
{
    // The canvas must be an ancestor of the viewport, which mapTo() requires.
    const QWidget* viewport = view->viewport();
    return QRect(viewport->mapTo(canvas, QPoint(0, 0)), viewport->size());
}

QRect CellIn(const QAbstractItemView* view, const QModelIndex& index, const QWidget* canvas)
{
    return view->visualRect(index).translated(ViewportIn(view, canvas).topLeft());
}

QRect PlayButtonRect(const QAbstractItemView* view, int row, const QFont& font)
{
    const QModelIndex first = view->model()->index(row, 0);
    const QRect cell = view->visualRect(first);
    const int left = cell.left() + 1 + 30;
    const int right = cell.right();
    const int textWidth = QFontMetrics(font).horizontalAdvance(first.data().toString());
    // Example: a cell from 0 to 279 with a text 120 wide gives left = 31 and a start of 31 + (249
    // - 120) / 2 = 95, so the button covers columns 65 to 86.
    const int textStart = left + (right - left + 1 - textWidth) / 2;
    return QRect(QPoint(textStart - 30, cell.top() + 2), QPoint(textStart - 9, cell.top() + 31));
}

// Compares exactly, so a faint antialiased edge counts as ink as well.
QPair<int, int> InkColumns(const QImage& grab, const QRect& rect, const QColor& background)
{
    int first = -1;
    int last = -1;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (grab.pixel(x, y) != background.rgb()) {
                first = first < 0 ? x : first;
                last = x;
                // One differing pixel settles the column; going on to the next x keeps last at the
                // rightmost such column.
                break;
            }
        }
    }
    return {first, last};
}

bool Contains(const QImage& grab, const QRect& rect, const QColor& colour, int tolerance)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = grab.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) <= tolerance && qAbs(pixel.green() - colour.green()) <= tolerance
                && qAbs(pixel.blue() - colour.blue()) <= tolerance)
                return true;
        }
    }
    return false;
}

bool ShowsPicture(const QImage& grab, const QPixmap& picture, const QPoint& topLeft, const QColor& background)
{
    const QImage image = picture.toImage();
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Pixels that are partly or fully transparent are skipped, so soft edges are not
            // compared.
            if (pixel.alpha() != 255)
                continue;
            ++opaque;
            if (grab.pixel(topLeft + QPoint(x, y)) != CKitTestEnvironment::Over(pixel, background))
                return false;
        }
    }
    // A null or fully transparent picture has nothing to compare and must not count as shown.
    return opaque > 0;
}

} // namespace ResultProbes
