#pragma once

#include "CORVIX_CAP_DATA.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

class FFFileWriter;
class QGlobalConfig;

// One MP4 file per channel of a set of devices (one camera, or the channels of one
// recorder): routes every frame record to the writer of its channel, on the caller's thread.
class Mp4Export
{
public:
    // Devices are looked up in the configuration hub (the process-wide one for null).
    explicit Mp4Export(QGlobalConfig* config = nullptr);
    virtual ~Mp4Export();
    Mp4Export(const Mp4Export&) = delete;
    Mp4Export& operator=(const Mp4Export&) = delete;

    // Finishes the files of a previous start, then makes one writer per known device:
    // per-channel names replace the path's first "[CH]" and what follows by
    // "[channel + 1].mp4", else the file is the path with ".mp4". 0, or -1 when no device
    // got a writer. Each file is created at its channel's first usable key frame.
    int Start(QString path, std::vector<QString>* deviceIds, bool perChannelNames, bool fragmented = false);
    // The writer's result; -1 when no writer serves the record's channel.
    int AddQueue(Engine::CORVIX_CAP_DATA* record);
    // Finishes every file; -1 when one of them could not be finished.
    int Stop();

private:
    QGlobalConfig* m_pConfig;
    std::map<int, std::unique_ptr<FFFileWriter>> m_mapWriters;
    std::vector<QString> m_vecDeviceIds;
};
