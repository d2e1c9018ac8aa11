#pragma once

#include "CBryCmdManager.h"
#include "CBryOwnerGate.h"
#include "CBrySetupLimits.h"
#include "CBryWait.h"
#include "QYVOFWUpgradeStatusCallback.h"

#include <QFile>
#include <QString>

#include <asio.hpp>

#include <atomic>
#include <utility>
#include <vector>

// The setup session with a recorder and its firmware upload (packet type 17): the
// upgrade is announced, the file name and size are sent, then the file in chunks,
// one in flight at a time, and the upload is closed. The course is reported to the
// status callback as (status, progress) pairs on the I/O threads, in order.
//
// A reply that does not fit the course ends it with status 1, a connection failure or
// a reply that does not come within its limit with status 4. Failures are reported
// only while an upgrade runs.
class CBrySetupCmdManager : public CBryCmdManager
{
public:
    static constexpr uint32_t kSmallChunk = 2048;
    static constexpr uint32_t kLargeChunk = 512u << 10;

    explicit CBrySetupCmdManager(const CBrySetupLimits& limits = CBrySetupLimits());
    ~CBrySetupCmdManager() override;

    void SetCallback(QYVOFWUpgradeStatusCallback* callback) { m_callback.Attach(callback); }
    void SetOemCode(uint32_t oemCode);

    // False for port 0 or an empty address; true when the attempt was started.
    bool Connect(const QString& address, int port, const QByteArray& user, const QByteArray& password);
    // Closes the connection and the firmware file without a report.
    void Disconnect();
    // A login reply (accepted or not) arrived within the limit; false at once when the attempt failed.
    bool blockWait(CBryWait::Duration limit) { return m_login.blockWait(limit); }

    // Announces the upgrade of the file; false, reporting nothing, when not logged in,
    // the name is empty, the file cannot be read or does not fit 32 bits.
    bool UpgradeFirmware(const QString& path);

    // The progress of sent bytes: 20 + 70 x sent / size in single precision, truncated.
    static int ChunkProgress(int64_t sent, int64_t size);

private:
    enum class Stage { Idle, Announced, NameSent, SizeSent, Sending, Completing };
    struct Pending {
        int status;
        int progress;   // -1: none
    };

    bool OnLoginReply(const PACKET_HEADER& reply, bool accepted) override;
    CBryStep DispatchPacket(const uint8_t* packet, size_t available) override;
    void AfterReceived() override;
    void OnError(const char* where, const asio::error_code& error) override;
    void AfterError() override;

    // Under the state mutex.
    void OnUpgradeReply(uint32_t code, const PACKET_HEADER& reply);
    void OnFileNameReply(uint32_t result);
    void OnSizeReply(int32_t acknowledged);
    void OnChunkReply(uint32_t result);
    bool SendChunk();
    void Queue(CBryRequest::Buffer request, Stage next, CBryWait::Duration limit);
    void End(int status, int progress);
    void Report(int status, int progress = -1) { m_reports.push_back({status, progress}); }
    void CloseFile();
    void RunReports();
    void OnTimer(uint64_t arm);

    const CBrySetupLimits m_limits;
    CBryOwnerGate<QYVOFWUpgradeStatusCallback> m_callback;
    CBryWait m_login;
    asio::steady_timer m_timer;

    // Under the state mutex.
    Target m_target;
    uint32_t m_oemCode = 0;
    Stage m_stage = Stage::Idle;
    QFile m_file;
    int64_t m_fileSize = 0;
    int64_t m_sent = 0;
    uint32_t m_chunkSize = 0;
    uint32_t m_sequence = 0;
    uint64_t m_timerArm = 0;
    std::vector<Pending> m_reports;
};
