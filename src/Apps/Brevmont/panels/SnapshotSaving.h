#pragma once

#include <QString>

#include <functional>

class QImage;
class QWidget;
class SvContainer;

// Where a display panel's still picture goes: the file the operator chooses in the save
// dialog, proposed in the snapshot folder of the preferences.
namespace SnapshotSaving {

// (parent, caption, proposed file, filter) -> chosen file, empty when cancelled.
using Chooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
// Tests replace the file dialog; an empty chooser puts it back.
void SetChooser(Chooser chooser);

// "/yyyyMMdd_hhmmss." of the local time now.
QString DatedPart();
// "/name." of a view's proposed name, or the dated part when the name is empty.
QString NamedPart(const QString& name);
// The screen under the widget, at the surface's pixel ratio.
QImage GrabArea(const QWidget* area, double ratio);

// Asks for the file and saves the picture in the format of the chosen name's extension;
// a chosen name without extension or a failed write is reported to the operator.
// True when a file was written.
bool Save(QWidget* parent, SvContainer* container, const QImage& picture, const QString& filePart);

} // namespace SnapshotSaving
