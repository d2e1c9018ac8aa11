#pragma once

#include <QCache>
#include <QImage>
#include <QPoint>
#include <QString>

class QFont;
class QPainter;
class QRect;

namespace Vistrel {

// Texts in white with a dark outline, each drawn once into a picture of the text's own
// bounds and kept, so that a repaint blends that picture instead of laying the text out
// nine times. GUI thread.
class COutlinedTexts
{
public:
    COutlinedTexts();

    // Draws the text into the rectangle with the painter's font and the alignment flags, cut
    // to the rectangle; elided at the right first when asked.
    void Draw(QPainter& painter, const QRect& rect, int flags, const QString& text, bool elide = false);

private:
    struct Picture {
        QImage image;
        QPoint offset; // of the picture in the rectangle
    };

    static Picture Render(const QFont& font, const QRect& rect, qreal ratio, int flags, const QString& text, bool elide);

    QCache<QString, Picture> m_cache;
};

} // namespace Vistrel
