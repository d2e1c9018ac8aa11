#pragma once

#include "DeviceInfo.h"

#include <QGraphicsView>

class DeviceRecInfoScene;
class JOVPlayBackCtrlManager;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QJvScrollBar;
class QJvScrollBarStyle;
}

// The recording rows under the timeline: one row per channel of the played device,
// scrolled vertically; a wheel turn over the bars asks the timeline to zoom.
class DeviceRecinfoView : public QGraphicsView
{
    Q_OBJECT

public:
    DeviceRecinfoView(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent);

    DeviceRecInfoScene* recInfoScene() const { return m_pScene; }
    int rows() const { return m_nRows; }

signals:
    void signalMouseWheel(int delta);

public slots:
    void changeDeviceInfo(TySpDeviceInfo parentDeviceInfo);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    UI::QJvScrollBarStyle* m_pScrollBarStyle = nullptr;
    UI::QJvScrollBar* m_pScrollBar = nullptr;
    int m_nRows = 32;
    JOVPlayBackCtrlManager* m_pManager = nullptr;
    DeviceRecInfoScene* m_pScene = nullptr;
};
