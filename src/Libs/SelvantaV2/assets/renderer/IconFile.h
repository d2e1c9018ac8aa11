#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

// Writes a Windows icon file: images below 256 pixels as 32-bit bitmaps with their
// mask, the 256-pixel image as PNG.
class IconFile
{
public:
    static QByteArray encode(const QVector<QImage>& images);

private:
    static QByteArray bitmap(const QImage& image);
    static QByteArray png(const QImage& image);
};
