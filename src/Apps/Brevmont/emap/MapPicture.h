#pragma once

#include <QImage>
#include <QString>

// Reads map pictures: the format from the content, the size checked before decoding.
namespace MapPicture {

constexpr int kMaxSide = 16384;
constexpr qint64 kMaxPixels = 32LL * 1000 * 1000;

// The picture of the file; a null image when it is missing, unreadable, too large or
// corrupt, the reason logged once per file under the caller's name.
QImage Read(const QString& fileName, const char* caller);
// The placeholder shown while no map picture can be shown.
QImage Placeholder();

} // namespace MapPicture
