/*
 * Fills an export task from the device, the checked channels and the dialog's choice. Build sets
 * the plain fields first, then AddStreams collects the stream GUIDs and channel numbers, and
 * SetFormat derives the output files from them. A recorder type contributes its checked children,
 * other types contribute themselves.
 */
#include "ExportTaskBuilder.h"

#include "TimelineSeconds.h"

namespace {

constexpr qint32 kAnyOverlappedSection = -1;
constexpr quint64 kStreamSelection = 1;
constexpr quint64 kProgressTotal = 100;
const QString kChannelMark = QStringLiteral("[CH]");

bool ExportsChildren(JV_DEVICE_TYPE type)
{
    return type == JV_DEVICE_TYPE_ARDOVA_NVR || type == JV_DEVICE_TYPE_NVR || type == JV_DEVICE_TYPE_VODO;
}

} // namespace

_EXPORTTASK ExportTaskBuilder::Build(const DEVICE_INFO& device, const QSet<QString>& checkedGuids,
                                     const ClipExportChoice& choice)
{
    _EXPORTTASK task;
    task.dtStart = TimelineSeconds::ToDateTime(choice.start);
    task.dtEnd = TimelineSeconds::ToDateTime(choice.end);
    task.nOverlappedID = kAnyOverlappedSection;
    task.bIncludeViewer = true;
    task.strDeviceID = device.GetGuid();
    task.nDeviceType = device.GetDeviceType();
    task.ullStreamSelection = kStreamSelection;
    task.ullProgressTotal = kProgressTotal;
    // The task takes the counter's present value and the counter moves on for the next one.
    task.ullTaskID = _EXPORTTASK::ullNextTaskID++;
    task.strFilePath = choice.path;
    task.ullSize = choice.sizeEstimate;
    task.bMainStream = choice.mainStream;
    // Must run before SetFormat, which names one MP4 file per entry of listChannels.
    AddStreams(task, device, checkedGuids);
    SetFormat(task, choice);
    return task;
}

void ExportTaskBuilder::AddStreams(_EXPORTTASK& task, const DEVICE_INFO& device, const QSet<QString>& checkedGuids)
{
    if (!ExportsChildren(device.GetDeviceType())) {
        task.listStreamIDs << device.GetGuid();
        task.listChannels.push_back(device.GetDeviceChannel());
        return;
    }
    for (const TySpDeviceInfo& child : device.GetChildDevices()) {
        if (!child || !checkedGuids.contains(child->GetGuid()))
            continue;
        // Both lists grow together, so the same position in each means the same channel. With no
        // child checked both stay empty, and an MP4 task then gets no output files.
        task.listStreamIDs << child->GetGuid();
        task.listChannels.push_back(child->GetDeviceChannel());
    }
}

void ExportTaskBuilder::SetFormat(_EXPORTTASK& task, const ClipExportChoice& choice)
{
    switch (choice.format) {
    case ClipExportChoice::FormatVideoFile:
        task.nFormat = _EXPORTTASK::FORMAT_MP4;
        task.listOutputFiles = Mp4OutputFiles(task.strFilePath, task.listChannels);
        break;
    case ClipExportChoice::FormatViewer:
        task.nFormat = _EXPORTTASK::FORMAT_CLIP;
        if (choice.passwordOn)
            task.strPassword = choice.password;
        task.listOutputFiles << task.strFilePath;
        break;
    default:
        break;
    }
}

// Channels count from 0 and file names from 1: "clip[CH].mp4" with channels 0 and 3 gives
// "clip[1].mp4" and "clip[4].mp4". Without the mark the whole path is the prefix.
QStringList ExportTaskBuilder::Mp4OutputFiles(const QString& path, const std::list<int>& channels)
{
    const int mark = path.indexOf(kChannelMark);
    const QString prefix = mark < 0 ? path : path.left(mark);
    QStringList files;
    for (const int channel : channels)
        files << prefix + QStringLiteral("[%1].mp4").arg(channel + 1);
    return files;
}
