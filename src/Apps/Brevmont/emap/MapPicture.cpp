/*
 * Loads a picture file into a QImage after a row of checks that runs from the cheapest to the full
 * decoding. The first check that fails decides the problem and its wording, and Read() then logs
 * it once and returns a null image. The placeholder takes the same path, so the same limits hold
 * for it.
 */
#include "MapPicture.h"

#include "DispPanel.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QSet>

namespace {

// Logs once per file and reason.
void LogOnce(const char* caller, const QString& fileName, const QString& reason)
{
    // Shared by all callers for the life of the process, hence the lock. A file that fails again
    // for another reason is logged again.
    static QMutex mutex;
    static QSet<QString> logged;
    QMutexLocker locker(&mutex);
    const QString key = fileName + QLatin1Char('\n') + reason;
    if (logged.contains(key))
        return;
    logged.insert(key);
    qWarning().noquote() << QStringLiteral("[%1] map picture \"%2\" not shown: %3").arg(caller, fileName, reason);
}

// Why the file holds no picture that can be shown, with the reader's words; None when image
// holds it.
MapPicture::Problem ReadInto(const QString& fileName, QImage* image, QString* why)
{
    using MapPicture::Problem;
    const QFileInfo file(fileName);
    if (!file.exists()) {
        *why = QStringLiteral("no such file");
        return Problem::Missing;
    }
    // Checked before the file is opened: opening a pipe waits for a writer.
    if (!file.isFile()) {
        *why = QStringLiteral("not a regular file");
        return Problem::NotAFile;
    }
    // A file of exactly the limit, 268435456 bytes, still passes.
    if (file.size() > MapPicture::kMaxFileBytes) {
        *why = QStringLiteral("%1 bytes, more than %2").arg(file.size()).arg(MapPicture::kMaxFileBytes);
        return Problem::FileTooLarge;
    }
    QImageReader reader(fileName);
    // The suffix is not relied on: a PNG named "plan.jpg" is still read as PNG.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        *why = reader.errorString();
        return Problem::NotAPicture;
    }
    // Asked before read(), so that an oversized picture is refused before its pixels are decoded.
    // A format that cannot tell its size gives an invalid one and is refused too.
    const QSize size = reader.size();
    // Both sides and the area count: 8000 x 4000 is exactly 32000000 pixels and passes, 8000 x
    // 4001 does not, and 16384 x 16384 fails on the area alone.
    if (!size.isValid() || size.width() > MapPicture::kMaxSide || size.height() > MapPicture::kMaxSide
        || qint64(size.width()) * size.height() > MapPicture::kMaxPixels) {
        *why = QStringLiteral("size %1 x %2 out of bounds").arg(size.width()).arg(size.height());
        return Problem::TooManyPixels;
    }
    // A failed read may leave part of a picture behind; it is emptied so that callers can go by
    // isNull().
    if (!reader.read(image) || image->isNull()) {
        *why = reader.errorString();
        *image = QImage();
        return Problem::Damaged;
    }
    return Problem::None;
}

} // namespace

namespace MapPicture {

QImage Read(const QString& fileName, const char* caller, Problem* problem)
{
    QImage image;
    QString why;
    const Problem found = ReadInto(fileName, &image, &why);
    if (found != Problem::None)
        LogOnce(caller, fileName, why);
    if (problem)
        *problem = found;
    return image;
}

QImage Placeholder()
{
    // An empty path gives a null image at once, without a log line about a missing file.
    const QString path = SELVANTAV2::DispPanel::FindImage(QStringLiteral("video_loss_logo"));
    return path.isEmpty() ? QImage() : Read(path, "MapPicture::Placeholder");
}

} // namespace MapPicture
