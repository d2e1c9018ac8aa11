#pragma once

#include "DeviceInfo.h"
#include "Map.h"
#include "MapDevice.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QTimer>

#include <functional>

class MapWorkingCopy;
class QMapWidgetDlg;
class SvSetupDlg;
class QWidget;

// Steps through the map editor's real dialogs, answered from the event loop.
namespace MapEditorSteps {

// Runs act on the next modal dialog of type T once it is shown.
template <class T> void WhenShown(std::function<void(T*)> act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start(20);
}

// Clicks the Map tab of the shown setup window; its page, null without one.
QMapWidgetDlg* ShowMapTab(SvSetupDlg* setup);
// A width x height PNG of a gradient with a frame, written into folder; its path.
QString WritePicture(const QString& folder, const QString& name, int width, int height);
// The widget's grab under build/screenshots/<name>.png.
void SaveGrab(QWidget* widget, const QString& name);
// The map group header's "Add": a "Gardening Plan" named name from the picture (the file
// chooser answers with it); the new map of the working copy, null when none was made.
TySpMap AddMap(QMapWidgetDlg* page, const QString& name, const QString& picture);
// "Add Device" on the current map: a new device group of that name in "Green" holding the
// devices.
void PlaceDevices(QMapWidgetDlg* page, const QString& group, const QList<TySpDeviceInfo>& devices);
TySpMapDevice NamedPlacement(MapWorkingCopy* copy, const TySpMap& map, const QString& name);

} // namespace MapEditorSteps
