#pragma once

#include <QImage>
#include <QMap>
#include <QModelIndex>
#include <QRect>
#include <QStringList>

#include "DeviceInfo.h"

class QAbstractItemView;
class QLineEdit;

// Driving the user setup views and pages as an operator does.
namespace UserSetupDriving {

QImage GrabViewport(QAbstractItemView* view);
// The check box of a row as drawn: where the grab changes with the row's check value.
QRect BoxOf(QAbstractItemView* view, const QModelIndex& index);
// Clicks the drawn box of the row, at any level, that shows the text in textColumn.
bool ClickBox(QAbstractItemView* view, const QString& text, int textColumn = 0);
// The texts of column 0 of the top-level rows, or of those checked.
QStringList Rows(const QAbstractItemView* view, bool checkedOnly = false);
// Replaces the field's text by keyboard.
void TypeInto(QLineEdit* field, const QString& text);
// The devices' names, sorted.
QStringList DeviceNames(const QMap<QString, TySpDeviceInfo>& devices);

} // namespace UserSetupDriving
