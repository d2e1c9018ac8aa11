#include "MapPicture.h"

#include "DispPanel.h"

#include <QDebug>
#include <QImageReader>
#include <QMutex>
#include <QSet>

namespace {

// Logs once per file and reason.
void LogOnce(const char* caller, const QString& fileName, const QString& reason)
{
    static QMutex mutex;
    static QSet<QString> logged;
    QMutexLocker locker(&mutex);
    const QString key = fileName + QLatin1Char('\n') + reason;
    if (logged.contains(key))
        return;
    logged.insert(key);
    qWarning().noquote() << QStringLiteral("[%1] map picture \"%2\" not shown: %3").arg(caller, fileName, reason);
}

} // namespace

namespace MapPicture {

QImage Read(const QString& fileName, const char* caller)
{
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        LogOnce(caller, fileName, reader.errorString());
        return QImage();
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide
        || qint64(size.width()) * size.height() > kMaxPixels) {
        LogOnce(caller, fileName, QStringLiteral("size %1 x %2 out of bounds").arg(size.width()).arg(size.height()));
        return QImage();
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        LogOnce(caller, fileName, reader.errorString());
        return QImage();
    }
    return image;
}

QImage Placeholder()
{
    const QString path = SELVANTAV2::DispPanel::FindImage(QStringLiteral("video_loss_logo"));
    return path.isEmpty() ? QImage() : Read(path, "MapPicture::Placeholder");
}

} // namespace MapPicture
