#include "SnapshotDownloader.h"

#include "CCallTrace.h"
#include "FileDownloader.h"
#include "QGlobalConfig.h"

namespace {

// The devices the downloader may fetch: none while nobody is logged in.
std::optional<QList<TySpDeviceInfo>> SnapshotDevices()
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    if (!config->IsLogined())
        return std::nullopt;
    return config->GetAllDevice(false);
}

} // namespace

FileDownloader* CreateSnapshotDownloader()
{
    return new FileDownloader(nullptr, &SnapshotDevices);
}

void DestroySnapshotDownloader(FileDownloader* downloader)
{
    CCallTrace::Record("DestroySnapshotDownloader");
    if (!downloader)
        return;
    downloader->close();
    delete downloader;
}
