#pragma once

#include "CSkinImages.h"
#include "CSurfaceSettings.h"
#include "CViewState.h"

#include <QImage>
#include <QRect>

#include <cstdint>

class QPainter;

namespace Vistrel {

// Draws the views of a surface: picture, caption, frame time and markings. Texts are white
// in a dark outline, the time on a dark backing, so that they read on any picture; the time
// shrinks, and drops its date, to fit a small view.
class CViewPainter
{
public:
    struct View {
        QRect rect;
        const CViewState* state = nullptr;
        QImage picture;                  // null: nothing decoded yet
        uint64_t frameTime = 0;          // seconds since 1970 UTC; 0: unknown
        bool selected = false;
        bool marked = false;             // part of the range being merged or split
        bool stalled = false;            // the live stream delivers no pictures
    };

    CViewPainter(QPainter& painter, const CSkinImages& images, const CSurfaceSettings& settings);

    void PaintView(const View& view);

private:
    void PaintPicture(const View& view);
    void PaintCaption(const View& view);
    void PaintFrameTime(const View& view);
    void PaintMessage(const QRect& rect, const QString& text);
    // The picture dimmed, the stall mark and "Reconnecting…" over it.
    void PaintStall(const QRect& rect);
    // White text in a dark outline, readable on any picture.
    void DrawOutlinedText(const QRect& rect, int flags, const QString& text);
    void PaintBorder(const View& view);

    QPainter& m_painter;
    const CSkinImages& m_images;
    const CSurfaceSettings& m_settings;
};

} // namespace Vistrel
