/*
 * Builds a device's snapshot path from its address and channel, so devices that share both also
 * share one file.
 */
#include "SnapshotFile.h"

#include "CPrivateFiles.h"

#include <QDir>
#include <QStandardPaths>

namespace SnapshotFile {

QString PathOf(const TySpDeviceInfo& device)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Makes only the application-data folder, not images/snapshot below it.
    CPrivateFiles::MakeFolder(folder);
    return QStringLiteral("%1/images/snapshot/%2")
        .arg(folder, QStringLiteral("%1-%2.jpg").arg(device->GetAddress()).arg(device->GetDeviceChannel()));
}

} // namespace SnapshotFile
