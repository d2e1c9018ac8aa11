// Emergency recording started from the main window.
#include "Brevmont.h"

#include "CERecordManager.h"
#include "CYVOManager.h"
#include "CYVORecManage.h"
#include "CYVORecordStream.h"
#include "QGlobalConfig.h"

#include <QDebug>
#include <QStorageInfo>

namespace {

QString NameOf(const TySpDeviceInfo& spCamera)
{
    return spCamera->GetDeviceName(true);
}

} // namespace

void Brevmont::SetFreeSpaceProbe(FreeSpaceProbe probe)
{
    m_freeSpace = std::move(probe);
}

bool Brevmont::AddERecord(TySpDeviceInfo spCamera, bool showError)
{
    if (!spCamera)
        return false;
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    CERecordManager* records = GetERecordManager();
    const QString key = spCamera->GetGuid();
    if (records->IsEnableERecord(key)) {
        qDebug() << "Emergency Record Failed - Already Recording" << NameOf(spCamera);
        return false;
    }
    if (records->GetRecordCount() >= hub->m_stPreference.record_max_count) {
        qDebug() << "Emergency Record Failed - MAX Record Count" << NameOf(spCamera);
        if (showError)
            emit signalERecordError(ERECORD_MAX_COUNT, key, QString());
        return false;
    }
    const QString recordPath = hub->m_stPreference.record_path;
    const qint64 available = m_freeSpace ? m_freeSpace(recordPath) : QStorageInfo(recordPath).bytesAvailable();
    if (available <= kMinRecordSpace) {
        qDebug() << "Emergency Record Failed - Not enough size" << NameOf(spCamera);
        if (showError)
            emit signalERecordError(ERECORD_NO_SPACE, key, recordPath);
        return false;
    }
    CYVOManager* registry = hub->GetYVOManager();
    CYVOManage* live = registry ? registry->Get(spCamera->GetManagerID()) : nullptr;
    if (!live)
        return false;
    QSharedPointer<CYVORecManage> spSession = records->Find(live->GetID());
    const bool fresh = !spSession;
    if (fresh) {
        spSession.reset(new CYVORecManage(live->GetID(), live->GetDeviceType(), live->GetDeviceGuid(),
                                          live->GetModelID(), registry->GetGlobalConfig()));
        spSession->Connect(spCamera->GetAddress(), spCamera->GetStreamPort(), spCamera->GetWebServerPort(),
                           spCamera->GetLoginID(), spCamera->GetLoginPassword(), LIVE_PROTOCOL_DEFAULT, true);
    }
    const int channel = spCamera->GetDeviceChannel();
    QSharedPointer<CYVOLiveStream> spStream(new CYVORecordStream(
        spSession.data(), static_cast<unsigned long long>(channel), key,
        static_cast<unsigned long long>(live->GetProtocolID())));
    const bool secondStream = hub->m_stPreference.record_stream != 1;
    spSession->SetStreamType(secondStream ? YVO_LIVE_STREAM_SECOND : YVO_LIVE_STREAM_FIRST);
    if (!spSession->ConnectRelayStream(key, kRecordStreamFlags, nullptr, &spStream)) {
        // Nothing was registered: the stream goes, and a session made for it too.
        spSession->DisconnectStream(key);
        if (fresh)
            spSession->Disconnect();
        qDebug() << "Emergency Record Failed - the stream did not open" << NameOf(spCamera);
        emit signalERecordError(ERECORD_DISCONNECTED, key, NameOf(spCamera));
        return false;
    }
    spSession->SetChannel(channel, true, secondStream, true);
    return records->Add(key, spSession) > 0;
}
