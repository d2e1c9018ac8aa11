/*
 * Declares a dock around one key map view, which is created with the dock and reached through
 * keyMapView().
 */
#pragma once

#include "MapDockFrame.h"

class KeyMapGraphicsView;
class MapCtrlManager;

// The mini-map dock.
class MiniMapDockWidget : public MapDockFrame
{
    Q_OBJECT

public:
    MiniMapDockWidget(MapCtrlManager* manager, const QString& title, QWidget* parent, Qt::WindowFlags flags);

    KeyMapGraphicsView* keyMapView() const { return m_pView; }

private:
    KeyMapGraphicsView* m_pView;
};
