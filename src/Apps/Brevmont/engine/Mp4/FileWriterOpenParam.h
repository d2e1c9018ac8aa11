#pragma once

#include <QByteArray>

// The tracks a file writer creates when it opens a file. Codecs are FFmpeg codec
// identifiers.
class FileWriterOpenParam
{
public:
    virtual ~FileWriterOpenParam() = default;

    int videoCodec = 0;
    int width = 0;           // 0: 1280
    int height = 0;          // 0: 720
    int timeBaseNum = 1;
    int timeBaseDen = 30;    // 0: time base 1/30 and key-frame interval 30
    int keyFrameInterval = 30;
    int audioCodec = 0;
    int audioSampleRate = 0; // 0: 44100
    QByteArray videoExtradata;
    QByteArray audioExtradata;
    int option = 0;
};
