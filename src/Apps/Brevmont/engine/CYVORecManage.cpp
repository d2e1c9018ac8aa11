/*
 * Runs a separate device session for recordings and hands its calls on to the record streams
 * registered by key in the base class. The stop and period calls look a stream up under the stream
 * lock and keep that lock until the stream has answered, so a stop holds it while the file is
 * finished. Connection messages come in on their own path: they set the connected flag, pass a
 * device failure on to the record streams and close the stream of a channel that has ended.
 */
#include "CYVORecManage.h"

#include "CYVORecordStream.h"
#include "DeviceFailureReason.h"
#include "DeviceInfo.h"

#include <QMutexLocker>

namespace {

// The payload pointer travels as an integer in nParam. Without a payload the result is -1, which
// the close case below tests for.
int ChannelOf(const _YVONOTIFYMSG& message)
{
    const auto* payload = reinterpret_cast<const _YVOMSGSTREAMPARAM*>(static_cast<uintptr_t>(message.nParam));
    return payload ? static_cast<int>(payload->nChannel) : -1;
}

} // namespace

CYVORecManage::CYVORecManage(int managerId, JV_DEVICE_TYPE type, const QString& deviceGuid, int modelId,
                             QGlobalConfig* config)
    : CYVOManage(managerId, type, deviceGuid, modelId, config, false)
{
}

QSharedPointer<CYVORecordStream> CYVORecManage::RecordStream(const QString& key)
{
    // The cast also gives null for a stream of another type, so callers test the pointer.
    return qSharedPointerDynamicCast<CYVORecordStream>(FindStream(key));
}

void CYVORecManage::RecordStop(const QString& key)
{
    QMutexLocker locker(&StreamLock());
    if (const QSharedPointer<CYVORecordStream> stream = RecordStream(key))
        stream->RecordStop();
}

qint64 CYVORecManage::GetRecordRemainTime()
{
    QMutexLocker locker(&StreamLock());
    const QSharedPointer<CYVORecordStream> stream = RecordStream(GetDeviceGuid());
    return stream ? stream->GetRecordRemainTime() : -1;
}

int CYVORecManage::GetRecordPeriod()
{
    QMutexLocker locker(&StreamLock());
    const QSharedPointer<CYVORecordStream> stream = RecordStream(GetDeviceGuid());
    return stream ? stream->GetRecordPeriod() : -1;
}

void CYVORecManage::SetRecordPeriod(int minutes)
{
    QMutexLocker locker(&StreamLock());
    if (const QSharedPointer<CYVORecordStream> stream = RecordStream(GetDeviceGuid()))
        stream->SetRecordPeriod(minutes);
}

void CYVORecManage::AppendRecordPeriod(int minutes)
{
    QMutexLocker locker(&StreamLock());
    if (const QSharedPointer<CYVORecordStream> stream = RecordStream(GetDeviceGuid()))
        stream->AppendRecordPeriod(minutes);
}

void CYVORecManage::DisconnectStream(const QString& key)
{
    // Must come before the base call, because RecordStop finds the stream by its key while it is
    // still registered.
    RecordStop(key);
    CYVOManage::DisconnectStream(key);
}

void CYVORecManage::OnYVOLiveMessageCore(unsigned long long source, _YVONOTIFYMSG* message)
{
    if (!message || source != GetLiveAdapter().GetHandle())
        return;
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    const QByteArray address = device ? device->GetAddress().toUtf8() : QByteArray();
    switch (message->nType) {
    case YVO_MSG_CONNECTED:
        m_bConnected = true;
        if (device)
            qDebug("Record Device Connect : %s", address.constData());
        break;
    case YVO_MSG_DISCONNECTED:
        // The recording stays registered; this session is not reconnected.
        m_bConnected = false;
        if (device)
            qDebug("Record Device Disconnect : %s", address.constData());
        if (message->nValue != YVO_FAILURE_NONE) {
            const QString reason = DeviceFailureReason::Text(message->nValue);
            // Streams that have begun a file ignore the reason: of four channels with one already
            // writing, three report.
            for (const QSharedPointer<CYVOLiveStream>& stream : Streams()) {
                if (const auto record = qSharedPointerDynamicCast<CYVORecordStream>(stream))
                    record->ReportStartFailure(reason);
            }
        }
        break;
    case YVO_MSG_STREAM_OPENED:
        qDebug("Record Stream Opened : Channel = %d, Error = %d", ChannelOf(*message), message->nValue);
        break;
    case YVO_MSG_STREAM_CLOSED:
        qDebug("Record Stream Closed : Channel = %d, Error = %d", ChannelOf(*message), message->nValue);
        // Cast to unsigned, -1 would become a huge channel number, so a message without a payload
        // closes nothing.
        if (ChannelOf(*message) >= 0)
            StopChannelStream(static_cast<unsigned long long>(ChannelOf(*message)));
        break;
    default:
        break;
    }
}
