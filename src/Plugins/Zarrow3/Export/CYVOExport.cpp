#include "CYVOExport.h"

#include "CBryExportCmdManager.h"
#include "CBryExportUIThread.h"
#include "CBryFrameRecord.h"
#include "CXmlSerializer.h"
#include "CYVOExportCalcSizeParam.h"
#include "CYVOExportConnParam.h"
#include "CYVOExportInfoParam.h"
#include "CYVOExportStreamParam.h"
#include "RECEIVE_BUF.h"

#include <QDebug>

namespace {

constexpr int kVideoBit = 0x1;
constexpr int kAllDataTypes = -1;
constexpr uint64_t kStreamClosedType = uint64_t(-1);
constexpr int kChannels = 32;

} // namespace

CYVOExport::CYVOExport(const CBryExportLimits& limits)
    : m_worker(std::make_unique<CBryExportUIThread>(limits))
    , m_connection(m_worker->Connection())
{
    m_connection->SetOwner(this);
}

CYVOExport::~CYVOExport()
{
    // Once detached, no report of the connection reaches this object any more.
    m_connection->SetOwner(nullptr);
    m_connection.reset();
    m_worker.reset();
    qDebug("~CYVOExport");
}

unsigned long long CYVOExport::Source() const
{
    return reinterpret_cast<unsigned long long>(static_cast<const CYVOBase*>(this));
}

void CYVOExport::Notify(YVO_MESSAGE_TYPE type)
{
    NotifyMessage(Source(), type, 0, 0);
}

int CYVOExport::Connect(QString connection)
{
    CYVOExportConnParam param;
    if (!CXmlSerializer::FromXml(connection, &param))
        return 0;
    return m_worker->Connect(param.strAddress, param.nPort, param.strUser.toUtf8(), param.strPassword.toUtf8(),
                             uint32_t(param.nOemCode), param.bStream1)
               ? 1
               : 0;
}

void CYVOExport::Disconnect()
{
    m_worker->Disconnect();
    // A closed connection runs no export: a later Start after a new Connect works.
    m_started = false;
}

bool CYVOExport::IsConnected()
{
    return m_connection->IsLinked();
}

// ---- Channels ------------------------------------------------------------------

int CYVOExport::OpenStream(QString stream)
{
    CYVOExportStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param) || param.nStreamDataType == 0)
        return 0;
    if (!(param.nStreamDataType & kVideoBit))
        return 1;
    const uint32_t mask = m_connection->GetMaskChannel() | CBryFrameRecord::ChannelBit(param.nChannel);
    m_connection->SetMaskChannel(mask);
    CBryFrameRecord::ReportStream(*this, Source(), YVO_MSG_STREAM_OPENED, param.nChannel % kChannels,
                                  uint64_t(param.nStreamDataType));
    qDebug("Mask = %x", mask);
    return 1;
}

void CYVOExport::CloseStream(QString stream)
{
    qDebug("CloseStream = %s", qUtf8Printable(stream));
    CYVOExportStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param) || param.nStreamDataType != kAllDataTypes)
        return;
    const uint32_t mask = m_connection->GetMaskChannel() & ~CBryFrameRecord::ChannelBit(param.nChannel);
    m_connection->SetMaskChannel(mask);
    m_worker->SetStreamMode(mask);
    CBryFrameRecord::ReportStream(*this, Source(), YVO_MSG_STREAM_CLOSED, param.nChannel % kChannels,
                                  kStreamClosedType);
    qDebug("Mask = %x", mask);
}

void CYVOExport::CloseStreamAll(QString stream)
{
    qDebug("CloseStreamAll = %s", qUtf8Printable(stream));
    CYVOSearchStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param) || param.nStreamDataType != kAllDataTypes)
        return;
    const uint32_t old = m_connection->GetMaskChannel();
    m_connection->SetMaskChannel(0);
    m_worker->SetStreamMode(0);
    for (int channel = 0; channel < kChannels; ++channel) {
        if (old & CBryFrameRecord::ChannelBit(channel))
            CBryFrameRecord::ReportStream(*this, Source(), YVO_MSG_STREAM_CLOSED, channel, kStreamClosedType);
    }
}

bool CYVOExport::IsStreamOpened(QString stream)
{
    qDebug("IsStreamOpened = %s", qUtf8Printable(stream));
    CYVOSearchStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param) || !(param.nStreamDataType & kVideoBit))
        return false;
    return (m_connection->GetMaskChannel() & CBryFrameRecord::ChannelBit(param.nChannel)) != 0;
}

// ---- Export --------------------------------------------------------------------

int CYVOExport::Start(QString request)
{
    CYVOExportInfoParam param;
    if (!CXmlSerializer::FromXml(request, &param) || !IsConnected() || m_started.load())
        return 0;
    m_connection->SetSecondOccurrence(param.nOverlappedID == 1);
    m_start = param.dtStartTime;
    m_end = param.dtEndTime;
    const _DATETIME_PARAM start = _DATETIME_PARAM::WallClockOf(m_start);
    const _DATETIME_PARAM end = _DATETIME_PARAM::WallClockOf(m_end);
    qDebug("[CYVOExport::Start] INFO - %s .. %s", qUtf8Printable(start.ToWallClock().toString(Qt::ISODate)),
           qUtf8Printable(end.ToWallClock().toString(Qt::ISODate)));
    // Started before the request leaves: the recorder may send the whole range and close the
    // connection before this thread runs again, and that end must be taken as the export's.
    m_started = true;
    Notify(YVO_MSG_EXPORT_STARTED);
    const uint32_t mask = m_connection->GetMaskChannel();
    m_worker->Start(start, end, mask, param.nOverlapID);
    m_worker->SetStreamMode(mask);
    return 1;
}

void CYVOExport::Stop()
{
    if (!IsConnected() || !m_started.exchange(false))
        return;
    m_worker->Stop();
    Notify(YVO_MSG_EXPORT_STOPPED);
}

long long CYVOExport::CalcDataSize(QString request)
{
    CYVOExportCalcSizeParam param;
    if (!IsConnected() || !CXmlSerializer::FromXml(request, &param))
        return 0;
    m_connection->SetSecondOccurrence(param.nOverlappedID == 1);
    qDebug("Select OverlapID : %d", param.nOverlappedID);
    uint32_t mask = 0;
    for (const int channel : param.listChannels)
        mask |= CBryFrameRecord::ChannelBit(channel);
    qDebug("Mask Channel = %u, %u", mask, m_connection->GetMaskChannel());
    const _DATETIME_PARAM start = _DATETIME_PARAM::WallClockOf(param.dtStartTime);
    const _DATETIME_PARAM end = _DATETIME_PARAM::WallClockOf(param.dtEndTime);
    m_connection->ClearOverlapInfo();
    if (!m_worker->GetOverlapResult(start))
        return 0;
    const CBryExportCmdManager::OverlapInfo overlap = m_connection->GetOverlapInfo();
    const int selector = Bry::U32(overlap.data(), 0) != 0 ? int(Bry::U32(overlap.data(), 4)) : param.nOverlapID;
    if (!m_worker->GetExportSize(start, end, mask, selector))
        return 0;
    return m_connection->LastExportSize();
}

// ---- Reports of the connection -------------------------------------------------

void CYVOExport::OnExportStream(const RECEIVE_BUF& frame)
{
    switch (frame.header.Type()) {
    case Bry::kTypeVideo: DeliverVideo(frame); break;
    case Bry::kTypeAudio:
    case Bry::kTypeAudio2: DeliverAudio(frame); break;
    default: break;
    }
}

void CYVOExport::DeliverVideo(const RECEIVE_BUF& frame)
{
    _YVODATAVIDEO video;
    _YVOSTREAMDATA data;
    CBryFrameRecord::RecordedVideo(frame, false, "CYVOExport::OnVodoFrameLoaded", video, data);
    try {
        NotifyStream(Source(), &data);
    } catch (...) {
        qDebug("[CYVOExport::OnVodoFrameLoaded] ERROR - Occur exception in callback.");
    }
}

void CYVOExport::DeliverAudio(const RECEIVE_BUF& frame)
{
    _YVODATAAUDIO audio;
    _YVOSTREAMDATA data;
    CBryFrameRecord::RecordedAudio(frame, audio, data);
    try {
        NotifyStream(Source(), &data);
    } catch (...) {
    }
}

void CYVOExport::OnExportMessage(_YVONOTIFYMSG& message)
{
    NotifyMessage(Source(), &message);
}

void CYVOExport::OnExportEnd(bool endOfFile)
{
    // The end of file during an export is the end of the range (message 71 with 1: the export
    // reached its end); anything else is a failure.
    if (m_started.exchange(false) && endOfFile) {
        NotifyMessage(Source(), YVO_MSG_EXPORT_STOPPED, 1, 0);
        return;
    }
    Notify(YVO_MSG_DISCONNECTED);
}
