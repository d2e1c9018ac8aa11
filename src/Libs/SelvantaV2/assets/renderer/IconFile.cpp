/*
 * Packs images into one icon file: a header, a directory with one entry per image, then the image
 * data in the same order. The payloads are encoded first because the directory must state their
 * sizes and offsets. Both streams are little-endian, as the format demands.
 */
#include "IconFile.h"

#include <QBuffer>
#include <QDataStream>

QByteArray IconFile::encode(const QVector<QImage>& images)
{
    QVector<QByteArray> payloads;
    for (const QImage& image : images)
        payloads << (image.width() >= 256 ? png(image) : bitmap(image));
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(images.size());
    // Data starts after the 6-byte header and 16 bytes per entry: with two images the first
    // payload lies at 38.
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const QImage& image = images[i];
        // The size fields are single bytes, in which 0 stands for 256.
        s << quint8(image.width() >= 256 ? 0 : image.width()) << quint8(image.height() >= 256 ? 0 : image.height())
          << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(payloads[i].size()) << quint32(offset);
        offset += payloads[i].size();
    }
    for (const QByteArray& payload : payloads)
        s.writeRawData(payload.constData(), payload.size());
    return out;
}

QByteArray IconFile::bitmap(const QImage& source)
{
    // This also undoes premultiplied alpha, so the colours written below are straight ones.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    // Mask rows hold one bit per pixel, padded to 4 bytes: width 48 needs 8 bytes.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // The header gives twice the height because it counts colour rows and mask rows together. Both
    // follow bottom row first.
    s << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
      << quint32(w * h * 4 + maskStride * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            s << quint8(qBlue(row[x])) << quint8(qGreen(row[x])) << quint8(qRed(row[x])) << quint8(qAlpha(row[x]));
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray mask(maskStride, '\0');
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(row[x]) == 0)
                mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        s.writeRawData(mask.constData(), mask.size());
    }
    return out;
}

QByteArray IconFile::png(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return out;
}
