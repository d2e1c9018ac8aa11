#include "CConfigBackupFiles.h"

#include "QConfigDatabase.h"
#include "QConfigDatabaseFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// An empty owner-only file beside path, kept after the object is gone; empty name on failure.
QString ReserveBeside(const QString& path)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

bool Fail(QString* reason, const QString& text)
{
    *reason = text;
    return false;
}

} // namespace

bool CConfigBackupFiles::Export(const QString& target, QString* reason)
{
    const QString temporary = ReserveBeside(target);
    if (temporary.isEmpty())
        return Fail(reason, QStringLiteral("no file can be made beside %1").arg(target));
    if (!Database::QConfigDatabase::GetInstance()->copyInto(temporary)) {
        QFile::remove(temporary);
        return Fail(reason, QStringLiteral("the database could not be copied to %1").arg(temporary));
    }
    QFile::setPermissions(temporary, kOwnerOnly);
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        return Fail(reason, QStringLiteral("%1 could not be replaced").arg(target));
    }
    return true;
}

bool CConfigBackupFiles::Stage(const QString& source, const QString& staged, QString* reason)
{
    if (QFileInfo::exists(staged))
        return Fail(reason, QStringLiteral("an import is staged already as %1").arg(staged));
    const QString fault = Database::QConfigDatabaseFile::Fault(source);
    if (!fault.isEmpty())
        return Fail(reason, QStringLiteral("%1: %2").arg(source, fault));
    QFile input(source);
    QTemporaryFile output(staged + QStringLiteral(".XXXXXX"));
    if (!input.open(QIODevice::ReadOnly) || !output.open())
        return Fail(reason, QStringLiteral("%1 could not be copied beside %2").arg(source, staged));
    while (!input.atEnd()) {
        const QByteArray block = input.read(1 << 20);
        if (block.isEmpty() || output.write(block) != block.size())
            return Fail(reason, QStringLiteral("%1 could not be copied beside %2").arg(source, staged));
    }
    if (!output.flush() || ::fsync(output.handle()) != 0)
        return Fail(reason, QStringLiteral("the copy beside %1 could not be written").arg(staged));
    // The staged name is taken only when free: an import staged meanwhile stays.
    output.setAutoRemove(false);
    if (!output.rename(staged)) {
        QFile::remove(output.fileName());
        return Fail(reason, QStringLiteral("%1 could not be staged").arg(staged));
    }
    return true;
}
