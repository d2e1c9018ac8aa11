#pragma once

#include "ClipExportChoice.h"
#include "DeviceInfo.h"
#include "_EXPORTTASK.h"

#include <QSet>

// Turns an accepted clip export dialog into the export executer's task record.
class ExportTaskBuilder
{
public:
    // A new task with the next id. For a recorder, its channels in stored order whose GUID
    // is among the checked ones; for any other device, the device itself.
    static _EXPORTTASK Build(const DEVICE_INFO& device, const QSet<QString>& checkedGuids,
                             const ClipExportChoice& choice);
    // Every file an MP4 task of the path writes: the path up to "[CH]", then "[n].mp4" per channel.
    static QStringList Mp4OutputFiles(const QString& path, const std::list<int>& channels);

private:
    static void AddStreams(_EXPORTTASK& task, const DEVICE_INFO& device, const QSet<QString>& checkedGuids);
    static void SetFormat(_EXPORTTASK& task, const ClipExportChoice& choice);
};
