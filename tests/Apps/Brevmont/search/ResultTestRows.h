#pragma once

#include "BookmarkSearchData.h"
#include "DeviceInfo.h"
#include "EventSearchData.h"
#include "ExportTaskInfo.h"
#include "PosEventSearchtData.h"
#include "commonIndexData.h"

#include <QDateTime>

// Rows for the result table tests and the gallery.
namespace ResultTestRows {

// The n-th hit of a search, a minute apart from 2016-03-05 14:07:09 UTC.
QDateTime HitTime(int n);
EventSearchData Event(int n, const QString& type = QStringLiteral("Motion"));
BookmarkSearchData Bookmark(int n);
PosEventSearchtData TextInput(int n);
ExportTaskInfo Task(quint64 id, int progress, int state);
// One short list entry: its texts and its code.
commonIndexData Entry(const QStringList& names, qint64 number);
TySpDeviceInfo Camera(const QString& name, int channel);
// A recorder whose children are channel cameras on the given channels.
TySpDeviceInfo Recorder(const QString& name, const QList<int>& channels);

} // namespace ResultTestRows
