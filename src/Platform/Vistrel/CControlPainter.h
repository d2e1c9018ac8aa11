#pragma once

#include "CSkinImages.h"
#include "CViewControls.h"
#include "CViewInteraction.h"
#include "CViewState.h"

class QPainter;

namespace Vistrel {

// Draws the on-screen elements of a view as CViewControls placed them, each in
// the face its state and the mouse give it, with the PTZ pad, the time bar and
// the angle box behind them; and the tooltip over everything.
class CControlPainter
{
public:
    CControlPainter(QPainter& painter, const CSkinImages& images);

    void Paint(const CViewControls& controls, const CViewState& state, const CViewInteraction& interaction);
    // A tooltip near a point, kept inside the bounds.
    void PaintTooltip(const QPoint& at, const QString& text, const QRect& bounds);

private:
    void PaintTimeBar(const CViewControls& controls, const CViewState& state);
    void PaintPtzDrag(const CViewControls& controls, const CViewInteraction& interaction);
    void PaintItem(const CViewControls::Item& item, const CViewInteraction& interaction);
    void PaintText(const QRect& rect, int flags, const QString& text);

    QPainter& m_painter;
    const CSkinImages& m_images;
};

} // namespace Vistrel
