#pragma once

#include "CLibWrapBase.h"
#include "YVODefine.h"

#include <QDateTime>
#include <QString>

class CRecorderCollector;

// libZarrow3 opened by name from the program's folder, as the engine opens it, with
// its entry and live functions resolved by name.
class CZarrow3Library
{
public:
    // False when the library or one of the functions below is missing.
    bool Load();
    // A live handle whose messages and frames go to the collector.
    void* CreateLive(CRecorderCollector& collector) const;
    // A search handle whose messages and frames go to the collector.
    void* CreateSearch(CRecorderCollector& collector) const;
    // An export handle whose messages and frames go to the collector.
    void* CreateExport(CRecorderCollector& collector) const;
    // A setup handle whose messages go to the collector.
    void* CreateSetup(CRecorderCollector& collector) const;
    void Close(void*& handle) const;

    // The export area's connection document (the same keys as the search area's).
    static QString ExportConnectionXml(const QString& address, int port, const QByteArray& user,
                                       const QByteArray& password, bool stream1 = false);
    // An export job ("ExportInfo") or a size calculation ("ExportCalcSize" with channels);
    // the times are the recorder's wall clock labelled UTC.
    static QString ExportInfoXml(const QDateTime& start, const QDateTime& end, int overlappedId = 0,
                                 int overlapId = -1);
    static QString ExportSizeXml(const QDateTime& start, const QDateTime& end, const QList<int>& channels,
                                 int overlappedId = 0, int overlapId = -1, bool stream1 = false);

    static QString ConnectionXml(const QString& address, int port, const QByteArray& user,
                                 const QByteArray& password, int oemCode = 0);
    static QString StreamXml(int dataType, int channel);
    // The search area's connection document: the recorder's port as the stream port.
    static QString SearchConnectionXml(const QString& address, int port, const QByteArray& user,
                                       const QByteArray& password);

    void* (*Create)(unsigned type) = nullptr;
    void (*CloseHandle)(void** handle) = nullptr;
    void (*RegisterHandler)(void*, int, void*, void*) = nullptr;
    int (*Connect)(void*, const QString&) = nullptr;
    void (*Disconnect)(void*) = nullptr;
    bool (*IsConnected)(void*) = nullptr;
    int (*OpenStream)(void*, const QString&) = nullptr;
    void (*CloseStream)(void*, const QString&) = nullptr;
    void (*CloseStreamAll)(void*, const QString&) = nullptr;
    int (*IsStreamOpened)(void*, const QString&) = nullptr;
    int (*DoPTZAction)(void*, _YVOPTZBASE*) = nullptr;
    int (*SetPTZAction)(void*, _YVOPTZBASE*) = nullptr;
    int (*GetChannelStatus)(void*, const QString&, QString*) = nullptr;
    void (*SetViewLayout)(void*, bool) = nullptr;
    void (*SetStreamType)(void*, int) = nullptr;
    int (*SetEventChannel)(void*, unsigned long) = nullptr;
    int (*IsSupportOrlix)(void*) = nullptr;
    int (*SetSupportOrlix)(void*, int, const QString&, const QString&, const QString&) = nullptr;
    bool (*GetOrlixAddress)(void*, QString*) = nullptr;
    int (*SetMicData)(void*, char*, int) = nullptr;
    int (*EnableAudioTwoWay)(void*, int) = nullptr;
    int (*GetCameraConfig)(void*, int, bool*, QString*, bool*) = nullptr;
    int (*GetEventLogCount)(void*, int, int, const QDateTime&, const QDateTime&, int) = nullptr;
    bool (*GetEventLog)(void*, int, int, int, const QDateTime&, const QDateTime&, int, QString*) = nullptr;
    int (*GetSystemLogCount)(void*, int, const QDateTime&, const QDateTime&, int) = nullptr;
    bool (*GetSystemLog)(void*, int, int, const QDateTime&, const QDateTime&, int, QString*) = nullptr;
    int (*SetChannel)(void*, int, bool, bool, bool) = nullptr;
    int (*RemoveChannel)(void*, int) = nullptr;
    int (*RemoveAllChannel)(void*) = nullptr;
    bool (*Decode)(void*, _YVOSTREAMDATA*, _YVODECODEDATA*) = nullptr;

    struct Search {
        void (*RegisterHandler)(void*, int, void*, void*) = nullptr;
        int (*Connect)(void*, const QString&) = nullptr;
        void (*Disconnect)(void*) = nullptr;
        bool (*IsConnected)(void*) = nullptr;
        int (*OpenStream)(void*, const QString&) = nullptr;
        void (*CloseStream)(void*, const QString&) = nullptr;
        void (*CloseStreamAll)(void*, const QString&) = nullptr;
        int (*IsStreamOpened)(void*, const QString&) = nullptr;
        int (*GetRecordStatus)(void*, const QString&, QString*) = nullptr;
        int (*GetOverlappedInfo)(void*, const QString&, QString*) = nullptr;
        int (*SelectOverlappedSection)(void*, const QString&) = nullptr;
        int (*DoPlayback)(void*, const QString&) = nullptr;
        int (*QueryEventCount)(void*, const QString&) = nullptr;
        bool (*GetEventCount)(void*, const QString&, int*) = nullptr;
        bool (*GetEvents)(void*, const QString&, QString*) = nullptr;
        bool (*GetVAEventCount)(void*, const QString&, int*) = nullptr;
        bool (*GetVAEvents)(void*, const QString&, QString*) = nullptr;
        bool (*GetPosEventCount)(void*, const QString&, int*) = nullptr;
        bool (*GetPosEvents)(void*, const QString&, QString*) = nullptr;
        bool (*GetThumbnail)(void*, int, const QDateTime*, unsigned long long, int) = nullptr;
        void (*SetViewLayout)(void*, int) = nullptr;
        void (*SetStreamType)(void*, int) = nullptr;
        long long (*CalcExportDataSize)(void*, const QString&) = nullptr;
    } search;

    struct Export {
        void (*RegisterHandler)(void*, int, void*, void*) = nullptr;
        int (*Connect)(void*, const QString&) = nullptr;
        void (*Disconnect)(void*) = nullptr;
        bool (*IsConnected)(void*) = nullptr;
        int (*OpenStream)(void*, const QString&) = nullptr;
        void (*CloseStream)(void*, const QString&) = nullptr;
        void (*CloseStreamAll)(void*, const QString&) = nullptr;
        int (*IsStreamOpened)(void*, const QString&) = nullptr;
        int (*Start)(void*, const QString&) = nullptr;
        void (*Stop)(void*) = nullptr;
        bool (*IsStarted)(void*) = nullptr;
        long long (*CalcDataSize)(void*, const QString&) = nullptr;
    } exporter;

    struct Setup {
        void (*RegisterHandler)(void*, int, void*, void*) = nullptr;
        int (*Connect)(void*, const QString&) = nullptr;
        bool (*Connect2)(void*, const QString&, unsigned int, const QString&, const QString&) = nullptr;
        void (*Disconnect)(void*) = nullptr;
        bool (*IsConnected)(void*) = nullptr;
        bool (*ShowSetup)(void*) = nullptr;
        int (*OpenSetup)(void*, const QString&) = nullptr;
        bool (*UpgradeFirmware)(void*) = nullptr;
        bool (*UpgradeFirmware2)(void*, void*, unsigned int, const QString&) = nullptr;
    } setup;

private:
    template <typename Function>
    bool Bind(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(m_library.GetProc(m_next++, name));
        return function != nullptr;
    }

    CLibWrapBase m_library;
    int m_next = 0;
};
