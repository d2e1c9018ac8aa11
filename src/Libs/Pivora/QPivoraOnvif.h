#pragma once

#include "PTZInterface.h"

class Onvif;

// The speed of a speed step: 1 to 7 give 0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8; any other step 1.0.
PIVORA_EXPORT float GetOnvifSpeed(int step);

// PTZ of ONVIF cameras through the ONVIF client: continuous moves and stops of one media profile.
// A command is not sent again while it repeats the last one sent with the same velocities.
// Results: 0 sent (or a repeat), -1 nothing sent, -2 the camera did not take it.
class PIVORA_EXPORT QPivoraOnvif : public PTZInterface
{
    Q_OBJECT
public:
    explicit QPivoraOnvif(QObject* parent = nullptr);
    ~QPivoraOnvif() override;

    bool Connect(_PTZ_CONNECT_PARAM record, bool reconnect) override;
    void Disconnect() override;
    // True between a successful Connect and Disconnect.
    bool IsConnected() override;
    int DoKeepAlive() override;
    int DoPtzControl(_EnumPtzAction& action, int value) override;
    // "move" (x, y), "zoom" (z) or "stop".
    int DoPtzControl(const char* command, float x, float y, float z);

private:
    struct Command {
        enum Kind { None, Move, Zoom, Stop } kind = None;
        float x = 0;
        float y = 0;
        float z = 0;
        bool operator==(const Command& other) const;
    };
    Command CommandOf(_EnumPtzAction action) const;

    Onvif* m_pOnvif;
    bool m_bConnected = false;
    Command m_lastCommand;
};
