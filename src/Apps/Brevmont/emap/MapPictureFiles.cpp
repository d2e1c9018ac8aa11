#include "MapPictureFiles.h"

#include "CPrivateFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString MapsFolder(const QString& workDir)
{
    return QDir(workDir).filePath(QStringLiteral("maps"));
}

QString StagedFolder(const QString& workDir)
{
    return QDir(MapsFolder(workDir)).filePath(QStringLiteral("staged"));
}

bool IsIn(const QString& folder, const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).absolutePath() == QDir(folder).absolutePath();
}

} // namespace

namespace MapPictureFiles {

QString StagedPath(const QString& workDir, const QString& mapGuid, const QString& format)
{
    QString name = mapGuid;
    name.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    // Both the folder of the pictures in place and that of the staged ones are private.
    CPrivateFiles::MakeFolder(MapsFolder(workDir));
    CPrivateFiles::MakeFolder(StagedFolder(workDir));
    return QDir(StagedFolder(workDir)).filePath(QStringLiteral("%1.%2").arg(name, format));
}

bool IsStaged(const QString& workDir, const QString& path)
{
    return IsIn(StagedFolder(workDir), path);
}

QString PlacedPath(const QString& workDir, const QString& stagedPath)
{
    return QDir(MapsFolder(workDir)).filePath(QFileInfo(stagedPath).fileName());
}

bool IsOwned(const QString& workDir, const QString& path)
{
    return IsIn(MapsFolder(workDir), path) || IsStaged(workDir, path);
}

bool Place(const QString& workDir, const QString& stagedPath)
{
    const QString placed = PlacedPath(workDir, stagedPath);
    // rename() replaces the picture there in one step; QFile::rename() would refuse it.
    if (std::rename(QFile::encodeName(stagedPath).constData(), QFile::encodeName(placed).constData()) == 0)
        return true;
    qWarning().noquote() << QStringLiteral("[MapPictureFiles::Place] ERROR - \"%1\" not moved to \"%2\": %3")
                                .arg(stagedPath, placed, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

void DropStaged(const QString& workDir)
{
    QDir staged(StagedFolder(workDir));
    if (staged.exists() && !staged.removeRecursively())
        qWarning().noquote() << QStringLiteral("[MapPictureFiles::DropStaged] ERROR - \"%1\" not removed")
                                    .arg(staged.path());
}

} // namespace MapPictureFiles
