#include "Mp4Export.h"

#include "DeviceInfo.h"
#include "FFFileWriter.h"
#include "QGlobalConfig.h"

Mp4Export::Mp4Export(QGlobalConfig* config)
    : m_pConfig(config)
{
}

Mp4Export::~Mp4Export()
{
    Stop();
}

int Mp4Export::Start(QString path, std::vector<QString>* deviceIds, bool perChannelNames, bool fragmented)
{
    m_vecDeviceIds = deviceIds ? *deviceIds : std::vector<QString>();
    Stop();
    QGlobalConfig* config = m_pConfig ? m_pConfig : QGlobalConfig::GetInstance();
    for (const QString& id : m_vecDeviceIds) {
        const TySpDeviceInfo device = config->GetDevice(id);
        if (!device)
            continue;
        const int channel = device->GetDeviceChannel();
        const QString fileName = perChannelNames
                                     ? path.left(path.indexOf(QLatin1String("[CH]")))
                                           + QStringLiteral("[%1].mp4").arg(channel + 1)
                                     : path + QStringLiteral(".mp4");
        auto writer = std::make_unique<FFFileWriter>();
        writer->setFilePath(fileName.toUtf8().constData());
        writer->setFragmented(fragmented);
        // A device on a channel that already has a writer takes it over; the other one is closed.
        m_mapWriters[channel] = std::move(writer);
    }
    return m_mapWriters.empty() ? -1 : 0;
}

int Mp4Export::AddQueue(Engine::CORVIX_CAP_DATA* record)
{
    if (!record)
        return -1;
    const auto found = m_mapWriters.find(record->nChannel);
    return found == m_mapWriters.end() ? -1 : found->second->write(record);
}

int Mp4Export::Stop()
{
    int result = 0;
    for (auto& entry : m_mapWriters) {
        if (entry.second->close() < 0)
            result = -1;
    }
    m_mapWriters.clear();
    return result;
}
