/*
 * Tries the wanted path first and then its numbered forms, either looking for an unused name or
 * moving a file straight onto it.
 */
#include "CFreeFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString CFreeFileName::Numbered(const QString& path, int number)
{
    if (number <= 1)
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    // The number goes before the last extension only: "a.b.mp4" with 2 becomes "a.b (2).mp4".
    const QString name = info.completeBaseName() + QStringLiteral(" (%1)").arg(number)
                         + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    // A bare name stays bare, without "./" in front.
    return info.path() == QLatin1String(".") && !path.startsWith(QLatin1String("./")) ? name
                                                                                     : info.dir().filePath(name);
}

QString CFreeFileName::Free(const QString& path)
{
    for (int number = 1; number <= kMaxNumber; ++number) {
        const QString candidate = Numbered(path, number);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

QString CFreeFileName::Place(const QString& from, const QString& wanted)
{
    for (int number = 1; number <= kMaxNumber; ++number) {
        const QString candidate = Numbered(wanted, number);
        // QFile::rename never replaces an existing file.
        if (QFile::rename(from, candidate))
            return candidate;
        // When the name is still free, the move failed for another reason, and further numbers
        // would not help.
        if (!QFileInfo::exists(candidate))
            return QString();
    }
    return QString();
}
