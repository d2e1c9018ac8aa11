#pragma once

#include <QImage>
#include <QString>

// Reads map pictures: the format from the content, the size checked before decoding.
namespace MapPicture {

constexpr int kMaxSide = 16384;
constexpr qint64 kMaxPixels = 32LL * 1000 * 1000;
// Far above what a picture of kMaxPixels takes in any of the formats offered.
constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

enum class Problem {
    None,
    Missing,
    NotAFile,       // a folder, a pipe or a device: a pipe would never end
    FileTooLarge,   // more than kMaxFileBytes
    NotAPicture,    // no picture format this program reads
    TooManyPixels,  // wider or higher than kMaxSide, or more than kMaxPixels
    Damaged,        // cut short or corrupt
};

// The picture of the file; a null image, with the problem, when there is none, the reason
// logged once per file under the caller's name.
QImage Read(const QString& fileName, const char* caller, Problem* problem = nullptr);
// The placeholder shown while no map picture can be shown.
QImage Placeholder();

} // namespace MapPicture
