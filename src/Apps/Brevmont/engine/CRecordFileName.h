#pragma once

#include <QDateTime>
#include <QString>

// Names of emergency recording files: "<start>To<end><name text>" with the times as
// yyyyMMdd_hhmmss. Device names come from devices and are made safe for one file name.
class CRecordFileName
{
public:
    // The longest file name the file systems take, in bytes.
    static constexpr int kMaxFileNameBytes = 255;

    // The name with separators, "..", control characters and characters that no file
    // name may hold replaced by "_".
    static QString SafeDeviceName(const QString& name);
    // The file name without extension, cut at a character boundary so that it fits
    // kMaxFileNameBytes with the extension.
    static QString Compose(const QDateTime& start, const QDateTime& end, const QString& nameText,
                           const QString& extension = QStringLiteral(".mp4"));
};
