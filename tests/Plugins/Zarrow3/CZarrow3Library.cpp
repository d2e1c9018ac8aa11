#include "CZarrow3Library.h"

#include "CRecorderCollector.h"
#include "CXmlSerializer.h"
#include "CYVOExportCalcSizeParam.h"
#include "CYVOExportConnParam.h"
#include "CYVOExportInfoParam.h"

bool CZarrow3Library::Load()
{
    if (!m_library.LoadBy(QString(), QStringLiteral("Zarrow3"), QString()))
        return false;
    return Bind(Create, "YVOCreate") && Bind(CloseHandle, "YVOClose")
           && Bind(RegisterHandler, "YVOLIVE_RegisterHandler") && Bind(Connect, "YVOLIVE_Connect")
           && Bind(Disconnect, "YVOLIVE_Disconnect") && Bind(IsConnected, "YVOLIVE_IsConnected")
           && Bind(OpenStream, "YVOLIVE_OpenStream") && Bind(CloseStream, "YVOLIVE_CloseStream")
           && Bind(CloseStreamAll, "YVOLIVE_CloseStreamAll") && Bind(IsStreamOpened, "YVOLIVE_IsStreamOpened")
           && Bind(DoPTZAction, "YVOLIVE_DoPTZAction") && Bind(SetPTZAction, "YVOLIVE_SetPTZAction")
           && Bind(GetChannelStatus, "YVOLIVE_GetChannelStatus") && Bind(SetViewLayout, "YVOLIVE_SetViewLayout")
           && Bind(SetStreamType, "YVOLIVE_SetStreamType") && Bind(SetEventChannel, "YVOLIVE_SetEventChannel")
           && Bind(IsSupportOrlix, "YVOLIVE_IsSupportOrlix") && Bind(SetSupportOrlix, "YVOLIVE_SetSupportOrlix")
           && Bind(GetOrlixAddress, "YVOLIVE_GetOrlixAddress") && Bind(SetMicData, "YVOLIVE_SetMicData")
           && Bind(EnableAudioTwoWay, "YVOLIVE_EnableAudioTwoWay")
           && Bind(GetCameraConfig, "YVOLIVE_GetCameraConfig")
           && Bind(GetEventLogCount, "YVOLIVE_GetEventLogCount") && Bind(GetEventLog, "YVOLIVE_GetEventLog")
           && Bind(GetSystemLogCount, "YVOLIVE_GetSystemLogCount") && Bind(GetSystemLog, "YVOLIVE_GetSystemLog")
           && Bind(SetChannel, "YVOLIVE_SetChannel") && Bind(RemoveChannel, "YVOLIVE_RemoveChannel")
           && Bind(RemoveAllChannel, "YVOLIVE_RemoveAllChannel") && Bind(Decode, "YVODECODER_Decode")
           && Bind(search.RegisterHandler, "YVOSEARCH_RegisterHandler") && Bind(search.Connect, "YVOSEARCH_Connect")
           && Bind(search.Disconnect, "YVOSEARCH_Disconnect") && Bind(search.IsConnected, "YVOSEARCH_IsConnected")
           && Bind(search.OpenStream, "YVOSEARCH_OpenStream") && Bind(search.CloseStream, "YVOSEARCH_CloseStream")
           && Bind(search.CloseStreamAll, "YVOSEARCH_CloseStreamAll")
           && Bind(search.IsStreamOpened, "YVOSEARCH_IsStreamOpened")
           && Bind(search.GetRecordStatus, "YVOSEARCH_GetRecordStatus")
           && Bind(search.GetOverlappedInfo, "YVOSEARCH_GetOverlappedInfo")
           && Bind(search.SelectOverlappedSection, "YVOSEARCH_SelectOverlappedSection")
           && Bind(search.DoPlayback, "YVOSEARCH_DoPlayback")
           && Bind(search.QueryEventCount, "YVOSEARCH_QueryEventCount")
           && Bind(search.GetEventCount, "YVOSEARCH_GetEventCount") && Bind(search.GetEvents, "YVOSEARCH_GetEvents")
           && Bind(search.GetVAEventCount, "YVOSEARCH_GetVAEventCount")
           && Bind(search.GetVAEvents, "YVOSEARCH_GetVAEvents")
           && Bind(search.GetPosEventCount, "YVOSEARCH_GetPosEventCount")
           && Bind(search.GetPosEvents, "YVOSEARCH_GetPosEvents")
           && Bind(search.GetThumbnail, "YVOSEARCH_GetThumbnail")
           && Bind(search.SetViewLayout, "YVOSEARCH_SetViewLayout")
           && Bind(search.SetStreamType, "YVOSEARCH_SetStreamType")
           && Bind(search.CalcExportDataSize, "YVOSEARCH_CalcExportDataSize")
           && Bind(exporter.RegisterHandler, "YVOEXPORT_RegisterHandler") && Bind(exporter.Connect, "YVOEXPORT_Connect")
           && Bind(exporter.Disconnect, "YVOEXPORT_Disconnect") && Bind(exporter.IsConnected, "YVOEXPORT_IsConnected")
           && Bind(exporter.OpenStream, "YVOEXPORT_OpenStream") && Bind(exporter.CloseStream, "YVOEXPORT_CloseStream")
           && Bind(exporter.CloseStreamAll, "YVOEXPORT_CloseStreamAll")
           && Bind(exporter.IsStreamOpened, "YVOEXPORT_IsStreamOpened") && Bind(exporter.Start, "YVOEXPORT_Start")
           && Bind(exporter.Stop, "YVOEXPORT_Stop") && Bind(exporter.IsStarted, "YVOEXPORT_IsStarted")
           && Bind(exporter.CalcDataSize, "YVOEXPORT_CalcDataSize")
           && Bind(setup.RegisterHandler, "YVOSETUP_RegisterHandler") && Bind(setup.Connect, "YVOSETUP_Connect")
           && Bind(setup.Connect2, "YVOSETUP_Connect2") && Bind(setup.Disconnect, "YVOSETUP_Disconnect")
           && Bind(setup.IsConnected, "YVOSETUP_IsConnected") && Bind(setup.ShowSetup, "YVOSETUP_ShowSetup")
           && Bind(setup.OpenSetup, "YVOSETUP_OpenSetup") && Bind(setup.UpgradeFirmware, "YVOSETUP_UpgradeFirmware")
           && Bind(setup.UpgradeFirmware2, "YVOSETUP_UpgradeFirmware2");
}

void* CZarrow3Library::CreateLive(CRecorderCollector& collector) const
{
    void* handle = Create(YVO_INTERFACE_LIVE);
    RegisterHandler(handle, YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&CRecorderCollector::OnMessage), &collector);
    RegisterHandler(handle, YVO_HANDLER_STREAM, reinterpret_cast<void*>(&CRecorderCollector::OnFrame), &collector);
    return handle;
}

void* CZarrow3Library::CreateSearch(CRecorderCollector& collector) const
{
    void* handle = Create(YVO_INTERFACE_SEARCH);
    search.RegisterHandler(handle, YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&CRecorderCollector::OnMessage),
                           &collector);
    search.RegisterHandler(handle, YVO_HANDLER_STREAM, reinterpret_cast<void*>(&CRecorderCollector::OnFrame),
                           &collector);
    return handle;
}

void* CZarrow3Library::CreateExport(CRecorderCollector& collector) const
{
    void* handle = Create(YVO_INTERFACE_EXPORT);
    exporter.RegisterHandler(handle, YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&CRecorderCollector::OnMessage),
                             &collector);
    exporter.RegisterHandler(handle, YVO_HANDLER_STREAM, reinterpret_cast<void*>(&CRecorderCollector::OnFrame),
                             &collector);
    return handle;
}

void* CZarrow3Library::CreateSetup(CRecorderCollector& collector) const
{
    void* handle = Create(YVO_INTERFACE_SETUP);
    setup.RegisterHandler(handle, YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&CRecorderCollector::OnMessage),
                          &collector);
    return handle;
}

QString CZarrow3Library::ExportConnectionXml(const QString& address, int port, const QByteArray& user,
                                             const QByteArray& password, bool stream1)
{
    CYVOExportConnParam param;
    param.strAddress = address;
    param.nPort = port;
    param.nSearchPort = port;
    param.strUser = QString::fromUtf8(user);
    param.strPassword = QString::fromUtf8(password);
    param.bStream1 = stream1;
    return CXmlSerializer::ToXml(&param);
}

QString CZarrow3Library::ExportInfoXml(const QDateTime& start, const QDateTime& end, int overlappedId, int overlapId)
{
    CYVOExportInfoParam param;
    param.dtStartTime = start;
    param.dtEndTime = end;
    param.nOverlappedID = overlappedId;
    param.nOverlapID = overlapId;
    return CXmlSerializer::ToXml(&param);
}

QString CZarrow3Library::ExportSizeXml(const QDateTime& start, const QDateTime& end, const QList<int>& channels,
                                       int overlappedId, int overlapId, bool stream1)
{
    CYVOExportCalcSizeParam param;
    param.dtStartTime = start;
    param.dtEndTime = end;
    param.nOverlappedID = overlappedId;
    param.nOverlapID = overlapId;
    param.bStream1 = stream1;
    param.listChannels = std::list<int>(channels.begin(), channels.end());
    return CXmlSerializer::ToXml(&param);
}

void CZarrow3Library::Close(void*& handle) const
{
    CloseHandle(&handle);
}

QString CZarrow3Library::ConnectionXml(const QString& address, int port, const QByteArray& user,
                                       const QByteArray& password, int oemCode)
{
    return QStringLiteral("<ConnectionInfo><Address>%1</Address><Port>%2</Port><Webport>80</Webport>"
                          "<User>%3</User><Password>%4</Password><OemCode>%5</OemCode></ConnectionInfo>")
        .arg(address)
        .arg(port)
        .arg(QString::fromUtf8(user).toHtmlEscaped(), QString::fromUtf8(password).toHtmlEscaped())
        .arg(oemCode);
}

QString CZarrow3Library::SearchConnectionXml(const QString& address, int port, const QByteArray& user,
                                             const QByteArray& password)
{
    return QStringLiteral("<ConnectionInfo><Address>%1</Address><StreamPort>%2</StreamPort>"
                          "<User>%3</User><Password>%4</Password></ConnectionInfo>")
        .arg(address)
        .arg(port)
        .arg(QString::fromUtf8(user).toHtmlEscaped(), QString::fromUtf8(password).toHtmlEscaped());
}

QString CZarrow3Library::StreamXml(int dataType, int channel)
{
    return QStringLiteral("<StreamInfo><StreamDataType>%1</StreamDataType><Channel>%2</Channel></StreamInfo>")
        .arg(dataType)
        .arg(channel);
}
