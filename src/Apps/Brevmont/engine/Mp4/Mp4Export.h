#pragma once

#include "CORVIX_CAP_DATA.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <set>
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
    // Finishes every file; -1 when one of them could not be finished. A staged export puts in
    // place each file that was finished (with channels to keep, only theirs) and removes the others.
    int Stop(const std::set<int>* keep = nullptr);

    // Before Start: each file is written as "<file>.part" and put under its name only when
    // Stop finished it (a numbered name when a file has that name); Discard removes them instead.
    void SetStaged(bool staged) { m_bStaged = staged; }
    // Closes every writer and removes the files of a staged export.
    void Discard();
    // Files that the last Stop of a staged export put in place, under the names they took.
    int FilesWritten() const { return m_listPlaced.size(); }
    const QStringList& PlacedFiles() const { return m_listPlaced; }
    // A write to one of the files failed: the export cannot be completed.
    bool WriteFailed() const;
    // The channel's file has begun: the video records it accepts go into it.
    bool HoldsVideo(int channel) const;

private:
    // Closes every writer; the channels whose files could not be finished.
    std::set<int> CloseWriters();

    QGlobalConfig* m_pConfig;
    std::map<int, std::unique_ptr<FFFileWriter>> m_mapWriters;
    // Final file name of each writer's channel.
    std::map<int, QString> m_mapFileNames;
    bool m_bStaged = false;
    QStringList m_listPlaced;
    std::vector<QString> m_vecDeviceIds;
};
