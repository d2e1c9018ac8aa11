/*
 * Fills a dock frame with a single map view, created without a parent and handed over through
 * SetContent.
 */
#include "MiniMapDockWidget.h"

#include "KeyMapGraphicsView.h"

MiniMapDockWidget::MiniMapDockWidget(MapCtrlManager* manager, const QString& title, QWidget* parent,
                                     Qt::WindowFlags flags)
    : MapDockFrame(title, parent, flags), m_pView(new KeyMapGraphicsView(manager, nullptr))
{
    SetContent(m_pView);
}
