#include "CBrySetupCmdManager.h"

#include "BRY_DVR_UPGRADE_CMD.h"
#include "IOService.h"

#include <QDebug>
#include <QFileInfo>

#include <limits>

CBrySetupCmdManager::CBrySetupCmdManager(const CBrySetupLimits& limits)
    : CBryCmdManager("setup", SocketOptions{false, false})
    , m_limits(limits)
    , m_timer(IOService::Context())
{
}

CBrySetupCmdManager::~CBrySetupCmdManager()
{
    qDebug("~CBrySetupCmdManager()");
}

void CBrySetupCmdManager::SetOemCode(uint32_t oemCode)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_oemCode = oemCode;
}

int CBrySetupCmdManager::ChunkProgress(int64_t sent, int64_t size)
{
    const float share = (70.0f * float(sent)) / float(size);
    return int(20.0 + double(share));
}

// ---- Connection ----------------------------------------------------------------

bool CBrySetupCmdManager::Connect(const QString& address, int port, const QByteArray& user,
                                  const QByteArray& password)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!IsUsable(address, port)) {
        qDebug("[CBrySetupCmdManager::Connect] ERROR - no address or port to connect to");
        return false;
    }
    m_target.host = HostOf(address);
    m_target.port = uint16_t(port);
    m_target.login.user = user;
    m_target.login.password = password;
    m_target.login.connectionClass = CBryRequest::kClassOther;
    m_target.login.oemCode = m_oemCode;
    m_login.Arm();
    BeginConnect(m_target);
    return true;
}

void CBrySetupCmdManager::Disconnect()
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        CloseSocket();
        SetLink(kDisconnected);
        ClearLoggedIn();
        CloseFile();
        m_stage = Stage::Idle;
        ++m_timerArm;
        m_timer.cancel();
        m_reports.clear();
    }
    m_login.Fail();
    qDebug("Setup DisConnect OK.");
}

bool CBrySetupCmdManager::OnLoginReply(const PACKET_HEADER& reply, bool accepted)
{
    if (accepted)
        SetLink(kConnected);
    else
        qDebug("[CBrySetupCmdManager::OnLoginReply] ERROR - the recorder refused the login (%u)",
               reply.U32(Bry::kOffsetCode));
    m_login.Wake();
    return true;
}

void CBrySetupCmdManager::OnError(const char* where, const asio::error_code& error)
{
    qDebug("[CBrySetupCmdManager::OnError] INFO - %s: %s", where, error.message().c_str());
    SetLink(kDisconnected);
    ClearLoggedIn();
    ++m_timerArm;
    m_timer.cancel();
    if (m_stage != Stage::Idle)
        End(YVO_FWUPGRADE_DISCONNECT, -1);
}

void CBrySetupCmdManager::AfterError()
{
    m_login.Fail();
    RunReports();
}

void CBrySetupCmdManager::AfterReceived()
{
    RunReports();
}

void CBrySetupCmdManager::RunReports()
{
    std::vector<Pending> reports;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        reports.swap(m_reports);
    }
    for (const Pending& report : reports) {
        m_callback.With([&report](QYVOFWUpgradeStatusCallback& callback) {
            callback.OnStatus(YVO_FWUPGRADE_REASON_TYPE(report.status));
            if (report.progress >= 0)
                callback.OnProgress(report.progress);
        });
    }
}

// ---- Upload --------------------------------------------------------------------

void CBrySetupCmdManager::CloseFile()
{
    if (m_file.isOpen())
        m_file.close();
}

bool CBrySetupCmdManager::UpgradeFirmware(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty()) {
        qDebug("[CBrySetupCmdManager::UpgradeFirmware] ERROR - no file name in the path");
        return false;
    }
    if (m_state != kConnected) {
        qDebug("[CBrySetupCmdManager::UpgradeFirmware] ERROR - not logged in");
        return false;
    }
    CloseFile();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        qDebug("[CBrySetupCmdManager::UpgradeFirmware] ERROR - cannot read %s: %s", qUtf8Printable(name),
               qUtf8Printable(m_file.errorString()));
        return false;
    }
    m_fileSize = m_file.size();
    if (m_fileSize <= 0 || m_fileSize > int64_t(std::numeric_limits<uint32_t>::max())) {
        qDebug("[CBrySetupCmdManager::UpgradeFirmware] ERROR - %s has %lld bytes, outside 1 .. 2^32 - 1",
               qUtf8Printable(name), static_cast<long long>(m_fileSize));
        CloseFile();
        return false;
    }
    m_sent = 0;
    m_chunkSize = 0;
    m_sequence = 0;
    m_reports.clear();
    Queue(BRY_DVR_UPGRADE_CMD::Announce(), Stage::Announced, m_limits.replyLimit);
    qDebug("[CBrySetupCmdManager::UpgradeFirmware] INFO - upgrade of %s (%lld bytes) announced", qUtf8Printable(name),
           static_cast<long long>(m_fileSize));
    return true;
}

void CBrySetupCmdManager::Queue(CBryRequest::Buffer request, Stage next, CBryWait::Duration limit)
{
    m_stage = next;
    const uint64_t arm = ++m_timerArm;
    m_timer.expires_after(limit);
    std::weak_ptr<CBryConnection> weak = weak_from_this();
    m_timer.async_wait([weak, arm](const asio::error_code& error) {
        if (error)
            return;
        if (const auto self = std::static_pointer_cast<CBrySetupCmdManager>(weak.lock()))
            self->OnTimer(arm);
    });
    async_request_command(std::move(request));
}

void CBrySetupCmdManager::OnTimer(uint64_t arm)
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (arm != m_timerArm || m_stage == Stage::Idle)
            return;
        qDebug("[CBrySetupCmdManager::OnTimer] ERROR - the recorder did not answer the upgrade in time");
    }
    FailCurrent("reply", asio::error::timed_out);
}

void CBrySetupCmdManager::End(int status, int progress)
{
    Report(status, progress);
    CloseFile();
    m_stage = Stage::Idle;
    ++m_timerArm;
    m_timer.cancel();
}

CBryStep CBrySetupCmdManager::DispatchPacket(const uint8_t* packet, size_t)
{
    if (Bry::U32(packet, Bry::kOffsetType) == Bry::kTypeFirmware) {
        PACKET_HEADER reply;
        std::memcpy(reply.bytes, packet, Bry::kHeaderSize);
        OnUpgradeReply(reply.U32(Bry::kOffsetCode), reply);
    }
    return CBryStep::Done(Bry::kHeaderSize);
}

void CBrySetupCmdManager::OnUpgradeReply(uint32_t code, const PACKET_HEADER& reply)
{
    using Cmd = BRY_DVR_UPGRADE_CMD;
    if (m_stage == Stage::Idle) {
        qDebug("[CBrySetupCmdManager::OnUpgradeReply] INFO - reply %u while no upgrade runs", code);
        return;
    }
    const bool expected = (code == Cmd::kAckInfo && m_stage == Stage::Announced)
                          || (code == Cmd::kFileName && m_stage == Stage::NameSent)
                          || (code == Cmd::kAckSize && m_stage == Stage::SizeSent)
                          || (code == Cmd::kAckData && m_stage == Stage::Sending)
                          || (code == Cmd::kAckComplete && m_stage == Stage::Completing);
    if (!expected) {
        qDebug("[CBrySetupCmdManager::OnUpgradeReply] ERROR - reply %u does not fit the upgrade", code);
        End(YVO_FWUPGRADE_NOT_SUPPORT, 0);
        return;
    }
    switch (code) {
    case Cmd::kAckInfo:
        Queue(Cmd::FileName(QFileInfo(m_file.fileName()).fileName().toUtf8()), Stage::NameSent, m_limits.replyLimit);
        Report(YVO_FWUPGRADE_NO_FAILURE, 5);
        break;
    case Cmd::kFileName: OnFileNameReply(reply.U32(Cmd::kOffsetResult)); break;
    case Cmd::kAckSize: OnSizeReply(int32_t(reply.U32(Cmd::kOffsetSize))); break;
    case Cmd::kAckData: OnChunkReply(reply.U32(Cmd::kOffsetResult)); break;
    default: End(YVO_FWUPGRADE_NO_FAILURE, 100); break;
    }
}

void CBrySetupCmdManager::OnFileNameReply(uint32_t result)
{
    using Cmd = BRY_DVR_UPGRADE_CMD;
    if (result != Cmd::kAcceptSmallChunks && result != Cmd::kAcceptLargeChunks) {
        End(int(result), 10);
        return;
    }
    m_chunkSize = result == Cmd::kAcceptLargeChunks ? kLargeChunk : kSmallChunk;
    Queue(Cmd::Size(uint32_t(m_fileSize)), Stage::SizeSent, m_limits.replyLimit);
    Report(YVO_FWUPGRADE_NO_FAILURE, 10);
}

void CBrySetupCmdManager::OnSizeReply(int32_t acknowledged)
{
    if (uint32_t(acknowledged) != uint32_t(m_fileSize)) {
        qDebug("[CBrySetupCmdManager::OnSizeReply] ERROR - the recorder took %u of %lld bytes", uint32_t(acknowledged),
               static_cast<long long>(m_fileSize));
        End(YVO_FWUPGRADE_NOT_ENOUGH_SPACE, -1);
        return;
    }
    if (SendChunk())
        Report(YVO_FWUPGRADE_NO_FAILURE, 20);
}

void CBrySetupCmdManager::OnChunkReply(uint32_t result)
{
    if (result != BRY_DVR_UPGRADE_CMD::kChunkReceived)
        return;
    if (m_sent == m_fileSize) {
        CloseFile();
        Queue(BRY_DVR_UPGRADE_CMD::Complete(), Stage::Completing, m_limits.completionLimit);
        Report(YVO_FWUPGRADE_NO_FAILURE, 90);
        return;
    }
    if (SendChunk())
        Report(YVO_FWUPGRADE_NO_FAILURE, ChunkProgress(m_sent, m_fileSize));
}

bool CBrySetupCmdManager::SendChunk()
{
    const int64_t wanted = std::min<int64_t>(m_chunkSize, m_fileSize - m_sent);
    QByteArray chunk(int(wanted), '\0');
    const qint64 count = wanted > 0 ? m_file.read(chunk.data(), wanted) : -1;
    if (count <= 0) {
        qDebug("[CBrySetupCmdManager::SendChunk] ERROR - the firmware file could not be read at byte %lld: %s",
               static_cast<long long>(m_sent), qUtf8Printable(m_file.errorString()));
        End(YVO_FWUPGRADE_NOT_SUPPORT, 0);
        return false;
    }
    m_sent += count;
    ++m_sequence;
    Queue(BRY_DVR_UPGRADE_CMD::Data(m_sequence, chunk.constData(), uint32_t(count)), Stage::Sending,
          m_limits.replyLimit);
    return true;
}
