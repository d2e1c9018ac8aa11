#pragma once

// Receives the messages of an RTSP client of the playback and export kinds:
// 5 (paused at the play start) and 71 (the export connection was lost), value 0.
class NOTIFY_CALLBACK
{
public:
    virtual ~NOTIFY_CALLBACK() = default;
    virtual void OnNotifyMsg(int type, int value) = 0;
};
