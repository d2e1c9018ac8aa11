#include "CYVOExportAdapter.h"

#include "CXmlSerializer.h"
#include "CYVOExportCalcSizeParam.h"
#include "CYVOExportInfoParam.h"

#include <QDateTime>
#include <QDebug>

namespace {

enum ExportFunction {
    FN_START = 117,
    FN_STOP = 118,
    FN_IS_STARTED = 119,
    FN_CALC_DATA_SIZE = 120,
    FN_OPEN_STREAM_EX = 121,
};

} // namespace

const CYVOAdapterBase::HandlerNames CYVOExportAdapter::kHandlers = {
    kName, "YVOEXPORT_RegisterHandler", "YVOEXPORT_UnregisterHandler", "YVOEXPORT_UnregisterAllHandlers"};

bool CYVOExportAdapter::Connect(const QString& address, int port, int streamPort, const QString& user,
                                const QString& password, const QString& modelParam, unsigned int oemCode,
                                bool isAsync, int waitTime)
{
    // The export area has no search port of its own.
    const int searchPort = port;
    return CallRecordedConnect(kName, FN_CONNECT, "YVOEXPORT_Connect", address, port, streamPort, searchPort, user,
                               password, modelParam, oemCode, isAsync, waitTime, m_bStream1) != 0;
}

void CYVOExportAdapter::Disconnect()
{
    CallGuardedVoid(kName, FN_DISCONNECT, "YVOEXPORT_Disconnect", "Disconnect");
}

bool CYVOExportAdapter::IsConnected()
{
    return CallGuarded<bool>(kName, FN_IS_CONNECTED, "YVOEXPORT_IsConnected", "IsConnected", false);
}

bool CYVOExportAdapter::OpenStream(unsigned long long dataType, int channel, const QDateTime& time)
{
    return CallRecordedStream(kName, FN_OPEN_STREAM, "YVOEXPORT_OpenStream", "OpenStream", dataType, channel,
                              &time) != 0;
}

bool CYVOExportAdapter::OpenStreamEx(unsigned long long dataType, std::list<int>& channels, const QDateTime& time)
{
    return CallRecordedStreams(kName, FN_OPEN_STREAM_EX, "YVOEXPORT_OpenStreamEx", dataType, channels, time) != 0;
}

void CYVOExportAdapter::CloseStream(unsigned long long dataType, int channel)
{
    CallRecordedStream(kName, FN_CLOSE_STREAM, "YVOEXPORT_CloseStream", "CloseStream", dataType, channel);
}

void CYVOExportAdapter::CloseStreamAll(unsigned long long dataType)
{
    CallRecordedStream(kName, FN_CLOSE_STREAM_ALL, "YVOEXPORT_CloseStreamAll", "CloseStreamAll", dataType, -1);
}

bool CYVOExportAdapter::IsStreamOpened(unsigned long long dataType, int channel)
{
    return CallRecordedStream(kName, FN_IS_STREAM_OPENED, "YVOEXPORT_IsStreamOpened", "IsStreamOpened", dataType, channel) != 0;
}

bool CYVOExportAdapter::Start(const QString& filePath, const QDateTime& start, const QDateTime& end,
                              int overlappedId, const QString& password, bool includeViewer)
{
    qDebug() << "[CYVOExportAdapter::Start]" << start << end;
    CYVOExportInfoParam param;
    SetExportRange(param, start, end, overlappedId, includeViewer, m_nOverlapID);
    param.strFilePath = filePath;
    param.strPassword = password;
    param.nMethod = filePath.isEmpty() ? 1 : 2;
    return CallXml(kName, FN_START, "YVOEXPORT_Start", "Start", param) != 0;
}

bool CYVOExportAdapter::Start(const QDateTime& start, const QDateTime& end, int overlappedId)
{
    return Start(QString(), start, end, overlappedId, QString(), false);
}

void CYVOExportAdapter::Stop()
{
    CallGuardedVoid(kName, FN_STOP, "YVOEXPORT_Stop", "Stop");
}

bool CYVOExportAdapter::IsStarted()
{
    return CallGuarded<bool>(kName, FN_IS_STARTED, "YVOEXPORT_IsStarted", "IsStarted", false);
}

unsigned long long CYVOExportAdapter::CalcDataSize(const std::list<int>& channels, const QDateTime& start,
                                                   const QDateTime& end, int overlappedId, bool includeViewer, bool)
{
    CYVOExportCalcSizeParam param;
    SetExportRange(param, start, end, overlappedId, includeViewer, m_nOverlapID);
    param.listChannels = channels;
    const QString xml = CXmlSerializer::ToXml(&param);
    const long long size = CallGuarded<long long, const QString&>(kName, FN_CALC_DATA_SIZE,
                                                                  "YVOEXPORT_CalcDataSize", "CalcDataSize", 0, xml);
    return static_cast<unsigned long long>(size);
}
