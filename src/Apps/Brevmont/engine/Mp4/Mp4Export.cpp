/*
 * Routes frame records to one MP4 writer per channel and settles which files survive. Start builds
 * two maps under the same channel number, writers and final names; AddQueue looks up the writer,
 * and Stop or Discard closes the writers before touching the files. In a staged export the writers
 * work on ".part" files, which Stop moves to their final names or removes.
 */
#include "Mp4Export.h"

#include "CFreeFileName.h"
#include "DeviceInfo.h"
#include "FFFileWriter.h"
#include "QGlobalConfig.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

namespace {

QString StagingName(const QString& fileName)
{
    return fileName + QStringLiteral(".part");
}

} // namespace

Mp4Export::Mp4Export(QGlobalConfig* config)
    : m_pConfig(config)
{
}

// Stop empties the name map, so destroying a staged export after Stop finds nothing to remove.
Mp4Export::~Mp4Export()
{
    // Files of a staged export that nobody stopped were not completed.
    if (m_bStaged)
        Discard();
    else
        Stop();
}

int Mp4Export::Start(QString path, std::vector<QString>* deviceIds, bool perChannelNames, bool fragmented)
{
    m_vecDeviceIds = deviceIds ? *deviceIds : std::vector<QString>();
    // Finishing the previous run also empties both maps, so the result below depends only on the
    // devices of this start.
    Stop();
    QGlobalConfig* config = m_pConfig ? m_pConfig : QGlobalConfig::GetInstance();
    for (const QString& id : m_vecDeviceIds) {
        const TySpDeviceInfo device = config->GetDevice(id);
        if (!device)
            continue;
        const int channel = device->GetDeviceChannel();
        // With per-channel names, "a[CH].mp4" on channel 2 becomes "a[3].mp4"; a path without
        // "[CH]" is kept whole, as left() returns the full string for -1.
        const QString fileName = perChannelNames
                                     ? path.left(path.indexOf(QLatin1String("[CH]")))
                                           + QStringLiteral("[%1].mp4").arg(channel + 1)
                                     : path + QStringLiteral(".mp4");
        auto writer = std::make_unique<FFFileWriter>();
        writer->setFilePath((m_bStaged ? StagingName(fileName) : fileName).toUtf8().constData());
        writer->setFormatName("mp4");
        writer->setFragmented(fragmented);
        // A device on a channel that already has a writer takes it over; the other one is closed.
        m_mapWriters[channel] = std::move(writer);
        m_mapFileNames[channel] = fileName;
    }
    return m_mapWriters.empty() ? -1 : 0;
}

int Mp4Export::AddQueue(Engine::CORVIX_CAP_DATA* record)
{
    if (!record)
        return -1;
    const auto found = m_mapWriters.find(record->nChannel);
    return found == m_mapWriters.end() ? -1 : found->second->write(record);
}

bool Mp4Export::WriteFailed() const
{
    // Closing empties the map and makes this false, so ask before Stop or Discard.
    return std::any_of(m_mapWriters.begin(), m_mapWriters.end(),
                       [](const auto& entry) { return entry.second->WriteFailed(); });
}

std::set<int> Mp4Export::CloseWriters()
{
    std::set<int> unfinished;
    for (auto& entry : m_mapWriters) {
        if (entry.second->close() < 0)
            unfinished.insert(entry.first);
    }
    m_mapWriters.clear();
    return unfinished;
}

bool Mp4Export::HoldsVideo(int channel) const
{
    const auto found = m_mapWriters.find(channel);
    return found != m_mapWriters.end() && found->second->HoldsVideo();
}

int Mp4Export::Stop(const std::set<int>* keep)
{
    // The writers must be closed first: only then is it known which files are finished, and no
    // writer still has a file open when it is moved.
    const std::set<int> unfinished = CloseWriters();
    m_listPlaced.clear();
    if (m_bStaged) {
        for (const auto& entry : m_mapFileNames) {
            const QString staging = StagingName(entry.second);
            // A channel whose writer left no file, for instance because no key frame came, is
            // passed over without an error.
            if (!QFile::exists(staging))
                continue;
            const bool finished = unfinished.count(entry.first) == 0;
            // Each file is judged on its own: one channel's failure leaves the others' files.
            const bool kept = finished && (!keep || keep->count(entry.first) > 0);
            // A file of the name already there stays; the new one takes a numbered name.
            const QString placed = kept ? CFreeFileName::Place(staging, entry.second) : QString();
            // An empty name means the file was not kept or could not be placed; either way its
            // staging file goes.
            if (!placed.isEmpty()) {
                m_listPlaced << placed;
            } else {
                qDebug() << "[Mp4Export::Stop] ERROR -" << (finished ? "short of its range" : "not finished")
                         << "- nothing written to" << entry.second;
                QFile::remove(staging);
            }
        }
    }
    m_mapFileNames.clear();
    // Only a failed close gives -1; a file dropped because its channel is not in keep does not
    // change the result.
    return unfinished.empty() ? 0 : -1;
}

void Mp4Export::Discard()
{
    CloseWriters();
    for (const auto& entry : m_mapFileNames)
        QFile::remove(StagingName(entry.second));
    m_mapFileNames.clear();
    m_listPlaced.clear();
}
