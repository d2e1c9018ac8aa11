#pragma once

#include <QGraphicsView>

class KeyMapGraphicsScene;
class MapCtrlManager;

// The mini-map: the whole current map with the frame of the main view's shown part.
class KeyMapGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    KeyMapGraphicsView(MapCtrlManager* manager, QWidget* parent = nullptr);

    KeyMapGraphicsScene* keyMapScene() const { return m_pScene; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    KeyMapGraphicsScene* m_pScene;
};
