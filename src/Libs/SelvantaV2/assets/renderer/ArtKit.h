#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// Drawing helpers shared by the painters of whole pictures.
class ArtKit
{
public:
    // The program emblem drawn at the size of rect (a simpler drawing below 28 px).
    static void emblem(QPainter& p, const QRectF& rect, const QString& sourceDir, bool greyed = false);
    // The program name as a word mark, its cap height about px pixels.
    static void wordmark(QPainter& p, const QPointF& baselineLeft, int px, const QColor& colour);
    static double wordmarkWidth(int px);
    static QFont font(int pixelSize, int weight, double letterSpacing = 0.0);
    // A dark view tile with a suggestion of a scene, for pictures of the video wall.
    static void sceneTile(QPainter& p, const QRectF& rect, int variant, double opacity);
    // A camera glyph drawn from the project's SVG in one colour.
    static void cameraGlyph(QPainter& p, const QRectF& rect, const QString& sourceDir, const QColor& colour,
                            const QString& file = QStringLiteral("camera.svg"));
    static QString productName() { return QStringLiteral("BREVMONT"); }
};
