#pragma once

#include "CYVOHandlerAdapter.h"

#include <list>

// The export area of a device plug-in: the export connection and streams, the
// export of a time range and its size.
class CYVOExportAdapter : public CYVOHandlerAdapter
{
public:
    static constexpr const char* kName = "CYVOExportAdapter";
    static const HandlerNames kHandlers;

    CYVOExportAdapter() : CYVOHandlerAdapter(kHandlers) {}
    int GetAdapterType() const override { return 3; }

    bool Connect(const QString& address, int port, int streamPort, const QString& user, const QString& password,
                 const QString& modelParam, unsigned int oemCode, bool isAsync, int waitTime);
    void Disconnect();
    bool IsConnected();
    bool OpenStream(unsigned long long dataType, int channel, const QDateTime& time);
    bool OpenStreamEx(unsigned long long dataType, std::list<int>& channels, const QDateTime& time);
    void CloseStream(unsigned long long dataType, int channel);
    void CloseStreamAll(unsigned long long dataType);
    bool IsStreamOpened(unsigned long long dataType, int channel);

    // Exports to filePath (Method 2), or to the clip sink when the path is empty (Method 1).
    bool Start(const QString& filePath, const QDateTime& start, const QDateTime& end, int overlappedId,
               const QString& password, bool includeViewer);
    bool Start(const QDateTime& start, const QDateTime& end, int overlappedId);
    void Stop();
    bool IsStarted();
    unsigned long long CalcDataSize(const std::list<int>& channels, const QDateTime& start, const QDateTime& end,
                                    int overlappedId, bool includeViewer, bool flag);

    // The section sent with Start and CalcDataSize; the session sets it before them.
    void SetOverlapID(int overlapId) { m_nOverlapID = overlapId; }
    int GetOverlapID() const { return m_nOverlapID; }
    // Whether the connection asks for the first stream; the session sets it before Connect.
    void SetStream1(bool stream1) { m_bStream1 = stream1; }

private:
    int m_nOverlapID = -1;
    bool m_bStream1 = false;
};
