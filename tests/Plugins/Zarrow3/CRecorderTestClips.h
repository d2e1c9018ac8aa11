#pragma once

#include "CRecorderScenario.h"

#include <QSharedPointer>

// Test clips made once per test program with ffmpeg, and scenarios built on them.
class CRecorderTestClips
{
public:
    static QSharedPointer<CRecorderClip> Get(CRecorderClip::Codec codec, int width, int height, int frames = 50);
    // A scenario with the credentials and channels of 320x240 H.264 (even) and H.265
    // (odd channels) clips, whose second streams are 160x120; every channel paced at 25/s.
    static CRecorderScenario Scenario(int channels, const QByteArray& user = "admin",
                                      const QByteArray& password = "secret");
};
