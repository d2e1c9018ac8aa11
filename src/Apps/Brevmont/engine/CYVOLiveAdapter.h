/*
 * Puts typed calls with Qt strings and standard lists in front of a plug-in's live functions, and
 * hands its static handler table to the base class on construction. A session connects first, and
 * the stream calls then name a stream by data type and channel together. Private helpers take the
 * parameter documents and PTZ records, so the public calls can stay plain. CYVOLiveStream relies
 * on this object twice: it compares the adapter's handle with the source of an arriving frame, and
 * it switches two-way audio off here when it stops while capturing.
 */
#pragma once

#include "CYVOHandlerAdapter.h"
#include "CChannelStatusMemo.h"
#include "CYVOChannelStatus.h"

#include <list>

// Used only by reference below, so a declaration is enough and the header needs no definition.
class ISerializable;
struct _YVOPTZBASE;

// The live area of a device plug-in: connection, live streams, channel status,
// PTZ, relays, triggers, the relay-server address and two-way audio.
class CYVOLiveAdapter : public CYVOHandlerAdapter
{
public:
    static constexpr const char* kName = "CYVOLiveAdapter";
    static const HandlerNames kHandlers;

    CYVOLiveAdapter() : CYVOHandlerAdapter(kHandlers) {}
    int GetAdapterType() const override { return 0; }

    bool Connect(const QString& address, int port, int webPort, const QString& user, const QString& password,
                 const QString& modelParam, unsigned int oemCode, bool isAsync, int waitTime,
                 const QString& ptzType);
    // The main stream's path and port that the next Connect hands to the plug-in.
    void SetStreamProbe(const QString& path, int port)
    {
        // Only stores the two values, so it has to run before the Connect that should use them.
        // They stay set until the next call here.
        m_strStreamPath = path;
        m_nStreamPort = port;
    }
    void Disconnect();
    bool IsConnected();
    // A port above 0 replaces the document's default port 554.
    bool OpenStream(unsigned long long dataType, int channel, const QString& url1, const QString& url2,
                    const QString& protocol, int port = 0);
    // Takes the same data type and channel pair that OpenStream was given. The channel alone
    // doesn't name a stream.
    void CloseStream(unsigned long long dataType, int channel);
    void CloseStreamAll(unsigned long long dataType);
    bool IsStreamOpened(unsigned long long dataType, int channel);

    void ControlPanTilt(int direction, int panSpeed, int tiltSpeed, int lens1, int lens2, int lens3, int channel);
    void MovePreset(int preset, int channel);
    void SetPreset(int preset, int channel);
    void ToggleTour(int tourType, int tour, bool on, int channel);
    void ToggleAux(int output, bool on, int channel);
    void ToggleLight(bool on, int channel);
    void ToggleWiper(bool on, int channel);
    void ToggleRelay(int relay, bool on, int channel);
    void DoManualTrigger(int output, int channel);

    bool GetChannelStatus(int channelType, int maxChannel, const std::list<int>& requested, int statusType,
                          std::list<CYVOChannelStatus>& result);
    // Same query without a list of requested channels.
    bool GetChannelStatus(int channelType, int maxChannel, int statusType, std::list<CYVOChannelStatus>& result);

    // The plug-in's own zero-terminated text; null when it has none.
    const char32_t* GetStreamName(int channel);
    void SetViewLayout(int layout);
    void SetStreamType(int type);
    int SetEventChannel(int mask);
    bool IsSupportOrlix();
    int SetSupportOrlix(bool enable, const QString& server, const QString& id, const QString& password);
    bool GetOrlixAddress(QString& address);
    bool SetMicData(char* data, int length);
    bool EnableAudioTwoWay(bool on);
    bool GetCameraConfig(int channel, bool& flag1, QString& text, bool& flag2);
    int SetChannel(int channel, bool enable, bool secondStream, bool applyNow);
    int RemoveChannel(int channel);
    int RemoveAllChannel();

private:
    // Calls an area function that takes one parameter document, in the catch-all.
    int CallWithXml(int id, const char* name, const char* operation, ISerializable& param);
    void CallPTZ(int id, const char* name, const char* operation, _YVOPTZBASE& record);
    void PTZPreset(int id, const char* name, const char* operation, int action, int preset, int channel);
    void PTZAux(const char* operation, int kind, int output, bool on, int channel);
    // The list comes as a pointer, unlike in the public overload, so the argument can also be
    // null.
    bool QueryChannelStatus(int channelType, int maxChannel, const std::list<int>* requested, int statusType,
                            std::list<CYVOChannelStatus>& result);

private:
    QString m_strStreamPath;
    // Until SetStreamProbe is called, the port is 0 and the path above is empty.
    int m_nStreamPort = 0;
    CChannelStatusMemo m_statusMemo;
};
