#include "CZarrow3Library.h"

#include "CRecorderCollector.h"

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
           && Bind(search.SetStreamType, "YVOSEARCH_SetStreamType");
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
