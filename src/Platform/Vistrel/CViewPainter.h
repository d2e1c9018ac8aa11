#pragma once

#include "COutlinedTexts.h"
#include "CSkinImages.h"
#include "CSurfaceSettings.h"
#include "CViewState.h"

#include <QImage>
#include <QRect>
#include <QTransform>

#include <cstdint>

class QPainter;

namespace Vistrel {

// Draws the views of a surface: picture, caption, frame time and markings. Texts are white
// in a dark outline, the time on a dark backing, so that they read on any picture; the time
// shrinks, and drops its date, to fit a small view. No text covers the status markers: in a
// view too small for all, the time gives way first, then the caption.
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
        QRect markers;                   // the status markers drawn over the view; empty: none
    };

    CViewPainter(QPainter& painter, const CSkinImages& images, const CSurfaceSettings& settings, COutlinedTexts& texts);

    void PaintView(const View& view);

private:
    // Whether the picture, drawn with the transform, hides the whole view.
    static bool Covers(const QTransform& transform, const View& view);
    void PaintPicture(const View& view, const QTransform& transform);
    // The caption's bar; empty when there is no caption or it would cover a marker.
    QRect CaptionBar(const View& view) const;
    void PaintCaption(const View& view, const QRect& bar);
    // The time in the room right of the markers, below the caption; nothing when even the
    // time of day does not fit there.
    void PaintFrameTime(const View& view, const QRect& caption);
    void PaintMessage(const QRect& rect, const QString& text);
    // The picture dimmed, the stall mark and "Reconnecting…" over it.
    void PaintStall(const QRect& rect);
    void PaintBorder(const View& view);

    QPainter& m_painter;
    const CSkinImages& m_images;
    const CSurfaceSettings& m_settings;
    COutlinedTexts& m_texts;
};

} // namespace Vistrel
