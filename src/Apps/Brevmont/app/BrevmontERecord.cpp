// Emergency recording started from the main window, its marks and its one error path.
#include "Brevmont.h"

#include "CERecordManager.h"
#include "CYVOManager.h"
#include "CYVORecManage.h"
#include "CYVORecordStream.h"
#include "DispPanel.h"
#include "QActiveLogDatabase.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"

#include <QDebug>
#include <QDir>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace {

// A recording whose period ends within this is extended by an event.
constexpr qint64 kExtendWithinMs = 5000;
// The extending event calls AppendRecordPeriod once with this value: a recording with 4000 ms left
// gets one more minute.
constexpr int kExtendMinutes = 1;

// Dereferences the pointer without a null test, so callers check the camera first.
QString NameOf(const TySpDeviceInfo& spCamera)
{
    return spCamera->GetDeviceName(true);
}

// A file can be made in the folder (permissions alone do not tell, e.g. for root or a
// read-only mount).
bool IsWritableFolder(const QString& path)
{
    // The six X are replaced by a unique name, so parallel probes do not collide. The destructor
    // removes the file when the function returns, and the folder stays as it was.
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".write-probe-XXXXXX")));
    return probe.open();
}

} // namespace

// The hub's own registry wins; the global one is only the fallback while the hub has none.
CYVOManager* Brevmont::SessionRegistry()
{
    CYVOManager* registry = QGlobalConfig::GetInstance()->GetYVOManager();
    return registry ? registry : GetYVOManager();
}

void Brevmont::SetFreeSpaceProbe(FreeSpaceProbe probe)
{
    m_freeSpace = std::move(probe);
}

// The refusals run before anything is opened, and the camera enters the record manager only in the
// last line. An existing recording or a missing live session is refused without a signal, even
// with showError. The marks in the live views are left to the caller.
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
    // With a limit of 16, a camera is accepted while 15 record and refused once 16 do.
    if (records->GetRecordCount() >= hub->m_stPreference.record_max_count) {
        qDebug() << "Emergency Record Failed - MAX Record Count" << NameOf(spCamera);
        if (showError)
            emit signalERecordError(ERECORD_MAX_COUNT, key, QString());
        return false;
    }
    const QString recordPath = hub->m_stPreference.record_path;
    // mkpath also succeeds when the folder exists already. The write probe and the space look-up
    // below need an existing folder, hence this order.
    if (!QDir().mkpath(recordPath) || !IsWritableFolder(recordPath)) {
        qDebug() << "Emergency Record Failed - the record folder cannot be made or written" << recordPath;
        if (showError)
            emit signalERecordError(ERECORD_FILE_FAILED, key, QStringLiteral("%1: %2").arg(NameOf(spCamera), recordPath));
        return false;
    }
    // QStorageInfo gives -1 for a volume it cannot read, which the comparison below refuses like a
    // full disk. Exactly 104857600 free bytes are refused too; one byte more passes.
    const qint64 available = m_freeSpace ? m_freeSpace(recordPath) : QStorageInfo(recordPath).bytesAvailable();
    if (available <= kMinRecordSpace) {
        qDebug() << "Emergency Record Failed - Not enough size" << NameOf(spCamera);
        if (showError)
            emit signalERecordError(ERECORD_NO_SPACE, key, recordPath);
        return false;
    }
    CYVOManager* registry = SessionRegistry();
    // The recording runs over a session of its own but takes its ID, type and model from the live
    // one, so the device must be registered.
    CYVOManage* live = registry->Get(spCamera->GetManagerID());
    if (!live)
        return false;
    if (spCamera->GetAddress().isEmpty() || spCamera->GetStreamPort() == 0) {
        qDebug() << "Emergency Record Failed - no address or port" << NameOf(spCamera);
        if (showError)
            emit signalERecordError(ERECORD_START_FAILED, key, NameOf(spCamera));
        return false;
    }
    // Recording sessions are looked up by the live session's ID, so cameras behind one recorder
    // share one. The fresh flag remembers whether this call made the session and so has to connect
    // it, and to disconnect it on failure.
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
    // Only the value 1 selects the first stream; every other value, 0 included, means the second.
    // SetChannel gets the same flag later, so both calls agree.
    const bool secondStream = hub->m_stPreference.record_stream != 1;
    spSession->SetStreamType(secondStream ? YVO_LIVE_STREAM_SECOND : YVO_LIVE_STREAM_FIRST);
    if (!spSession->ConnectRelayStream(key, kRecordStreamFlags, nullptr, &spStream)) {
        // Nothing was registered: the stream goes, and a session made for it too.
        spSession->DisconnectStream(key);
        // A session found in the manager stays connected, because other cameras may be recording
        // through it.
        if (fresh)
            spSession->Disconnect();
        qDebug() << "Emergency Record Failed - the stream did not open" << NameOf(spCamera);
        if (showError)
            emit signalERecordError(ERECORD_START_FAILED, key, NameOf(spCamera));
        return false;
    }
    spSession->SetChannel(channel, true, secondStream, true);
    return records->Add(key, spSession) > 0;
}

// The cast covers both ends of the range in one comparison: a kind of -1 becomes 4294967295, far
// above PRIMARY_LIVE_4, and is skipped.
void Brevmont::SetEnableERecord(QString streamKey, bool on)
{
    for (SELVANTAV2::DispPanel* panel : AllDisplayPanels()) {
        // The live panels only; negative kinds are none of them.
        if (unsigned(panel->getClassification()) <= unsigned(PRIMARY_LIVE_4))
            panel->SetEnableERecord(streamKey, on);
    }
}

// Refusals stay silent here (showError is false), so a burst of events cannot stack up message
// boxes. The mark is set only after AddERecord reports success.
void Brevmont::slotEmergencyRecord(TySpDeviceInfo spDeviceInfo)
{
    if (IsShuttingDown() || !spDeviceInfo)
        return;
    CERecordManager* records = GetERecordManager();
    const QString key = spDeviceInfo->GetGuid();
    if (!records->IsEnableERecord(key)) {
        if (AddERecord(spDeviceInfo, false))
            SetEnableERecord(key, true);
        return;
    }
    // The recording was checked by the camera's GUID, but the session is found by the manager ID.
    // A missing session gives -1, which must be excluded below: -1 is also less than 5000, and the
    // extension would then go through a null pointer.
    const QSharedPointer<CYVORecManage> spSession = records->Find(spDeviceInfo->GetManagerID());
    const qint64 remain = spSession ? spSession->GetRecordRemainTime() : -1;
    // With 4200 ms left the period grows; with 30000 ms left the event changes nothing and is only
    // logged.
    if (remain != -1 && remain <= kExtendWithinMs) {
        spSession->AppendRecordPeriod(kExtendMinutes);
        qDebug() << "Event Out::Emergency Record - Append 1Min" << NameOf(spDeviceInfo);
    }
    qDebug() << "Event Out::Emergency Record - Already Recoding.." << NameOf(spDeviceInfo);
}

// The third argument depends on the code: a folder, a camera name or a finished message. Whatever
// the code, the function ends by removing the recording and clearing its marks.
void Brevmont::slotERecordError(int nError, QString sDeviceID, QString sRecordFileName)
{
    // Only the closed state returns early. While the shut-down is still running, recordings that
    // end are logged and removed, just without a message box.
    if (m_eState == State::Closed)
        return;
    const QString user = QGlobalConfig::GetInstance()->Get_LoginUser();
    // The name comes from the record manager, so it is asked for before Remove takes the recording
    // out.
    const QString deviceName = GetERecordManager()->GetDeviceName(sDeviceID);
    QString message;
    // No code sets both flags: a recording that could not begin gets a box, and one that ended
    // gets a log entry.
    bool box = false;
    bool logged = false;
    switch (nError) {
    case ERECORD_FILE_FAILED:
        message = tr("Failed to create recording file.[%1]").arg(sRecordFileName);
        box = true;
        break;
    case ERECORD_NO_SPACE:
        message = tr("Not enough space to record. You need free space of minimum 100Mbytes.[%1]").arg(sRecordFileName);
        box = true;
        break;
    case ERECORD_DISCONNECTED:
        message = tr("Abnormally device is disconnected.[%1]").arg(sRecordFileName);
        logged = true;
        break;
    case ERECORD_START_FAILED:
        message = tr("Emergency recording cannot start.[%1]").arg(sRecordFileName);
        box = true;
        break;
    case ERECORD_MAX_COUNT:
        message = tr("Emergency record is supported up to 16 channels.");
        box = true;
        break;
    case ERECORD_TIMEOUT:
        message = tr("The device is exited due to timeout.");
        logged = true;
        break;
    // The sender supplies the whole text here, and it goes into the log unchanged.
    case ERECORD_STOPPED:
        message = sRecordFileName;
        logged = true;
        break;
    // An unknown code shows and logs nothing but still reaches the removal below.
    default:
        break;
    }
    if (box && !IsShuttingDown()) {
        auto* dialog = new QColorMessageBox(QColorMessageBox::Warning, QString(), message, QColorMessageBox::DoneOnly,
                                            this, this);
        // exec() runs a nested event loop until the operator answers, so other slots can run
        // meanwhile, and the removal below waits for the answer.
        dialog->exec();
        delete dialog;
    }
    if (logged)
        Database::QActiveLogDatabase::GetInstance()->addDeviceLog(DEVLOG_DEVICE_EMERGENCY_RECORD_STOP, deviceName, user, message);
    // The recording goes first and the marks after it, so no view loses its mark while the manager
    // still lists the camera.
    GetERecordManager()->Remove(sDeviceID);
    SetEnableERecord(sDeviceID, false);
}
