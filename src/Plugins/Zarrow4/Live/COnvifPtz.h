#pragma once

#include "OnvifRecords.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <optional>

class Onvif;
struct _YVOPTZPANTILT;

// The pan, tilt and zoom moves of an ONVIF camera, sent through its PTZ service on a thread
// of their own so that the engine never waits for the device: the move asked for last is the
// next one sent. The service and the profile to move are found at the first move after the
// connection is set.
class COnvifPtz : public QThread
{
public:
    struct Move {
        float pan = 0;  // -1 left to 1 right
        float tilt = 0; // -1 down to 1 up
        float zoom = 0; // -1 out to 1 in
        bool stop = false;
    };

    explicit COnvifPtz(Onvif* onvif);
    ~COnvifPtz() override;

    void SetConnection(const _ONVIF_CONNECT_T& connect);
    void Request(const Move& move);
    // The move of an engine request; none for a request of nothing this service moves
    // (focus and iris).
    static std::optional<Move> MoveOf(const _YVOPTZPANTILT& action);

protected:
    void run() override;

private:
    bool Open(const _ONVIF_CONNECT_T& connect);
    void Send(const Move& move);

    Onvif* m_onvif;
    QMutex m_mutex; // the request state below
    QWaitCondition m_wake;
    _ONVIF_CONNECT_T m_connect;
    quint64 m_connection = 0; // counts the connections set
    std::optional<Move> m_pending;
    bool m_quit = false;
    // This thread only.
    quint64 m_opened = 0;
    QString m_profile;
};
