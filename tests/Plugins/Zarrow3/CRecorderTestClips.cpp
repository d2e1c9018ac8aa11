#include "CRecorderTestClips.h"

#include <QMap>
#include <QMutex>
#include <QTemporaryDir>

QSharedPointer<CRecorderClip> CRecorderTestClips::Get(CRecorderClip::Codec codec, int width, int height, int frames)
{
    static QMutex mutex;
    static QTemporaryDir directory;
    static QMap<QString, QSharedPointer<CRecorderClip>> clips;
    const QString name = QStringLiteral("%1-%2x%3-%4.%5")
                             .arg(codec == CRecorderClip::H264 ? "h264" : "h265")
                             .arg(width)
                             .arg(height)
                             .arg(frames)
                             .arg(codec == CRecorderClip::H264 ? "h264" : "h265");
    QMutexLocker locker(&mutex);
    if (!clips.contains(name)) {
        auto clip = QSharedPointer<CRecorderClip>::create();
        if (!clip->Make(directory.filePath(name), codec, width, height, frames, 25, 10))
            return nullptr;
        clips.insert(name, clip);
    }
    return clips.value(name);
}

CRecorderScenario CRecorderTestClips::Scenario(int channels, const QByteArray& user, const QByteArray& password)
{
    CRecorderScenario scenario;
    scenario.user = user;
    scenario.password = password;
    for (int i = 0; i < channels; ++i) {
        const CRecorderClip::Codec codec = i % 2 ? CRecorderClip::H265 : CRecorderClip::H264;
        CRecorderScenario::Channel channel;
        channel.clip = Get(codec, 320, 240);
        channel.subClip = Get(codec, 160, 120);
        scenario.channels.append(channel);
    }
    return scenario;
}
