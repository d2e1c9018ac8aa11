/*
 * Builds a snapshot downloader whose device list comes from a callback that returns one captured
 * device, and leaves its destruction to DestroySnapshotDownloader.
 */
#include "SnapshotFetch.h"

#include "FileDownloader.h"
#include "SnapshotDownloader.h"

FileDownloader* StartSnapshotFetch(const TySpDeviceInfo& device)
{
    return new FileDownloader(nullptr, [device] { return std::optional<QList<TySpDeviceInfo>>({device}); },
                              std::chrono::milliseconds(200));
}

void StopSnapshotFetch(FileDownloader* downloader)
{
    DestroySnapshotDownloader(downloader);
}
