/*
 * Turns engine pan, tilt and zoom requests into ONVIF PTZ calls made on a worker thread. MoveOf
 * translates a request, Request puts the result in a one-place slot, and run takes it out and
 * sends it. The slot and the connection data are shared under one mutex, which run releases before
 * it talks to the device, so callers do not wait for the network. SetConnection has to come before
 * Request, which drops moves until a connection is set.
 */
#include "COnvifPtz.h"

#include "Onvif.h"
#include "YVODefine.h"

#include <QMap>
#include <QMutexLocker>

namespace {

constexpr float kFullSpeed = 8.0f;
constexpr float kZoomSpeed = 0.5f;
// Directions of a pan/tilt request, from 2 up going anticlockwise to 9 up-right; 1 stops.
constexpr int kStopDirection = 1;
const struct {
    int direction;
    int pan;
    int tilt;
} kDirections[] = {{2, 0, 1}, {3, -1, 1}, {4, -1, 0}, {5, -1, -1}, {6, 0, -1}, {7, 1, -1}, {8, 1, 0}, {9, 1, 1}};
// Lens codes: 1 stops, 2 out (zoom) or near, 3 in (zoom) or far.
enum Lens { LensStop = 1, LensOut = 2, LensIn = 3 };

// Speed 4 with sign -1 gives -0.5. Speed 0 is raised to 1 and gives 0.125, so a requested
// direction still moves.
float Velocity(int sign, int speed)
{
    return float(sign) * float(qBound(1, speed, int(kFullSpeed))) / kFullSpeed;
}

} // namespace

COnvifPtz::COnvifPtz(Onvif* onvif) : m_onvif(onvif)
{
    setObjectName(QStringLiteral("zarrow4_Ptz"));
}

COnvifPtz::~COnvifPtz()
{
    {
        // Set under the mutex, so that run cannot miss the wake between testing the flag and
        // starting to wait.
        QMutexLocker locker(&m_mutex);
        m_quit = true;
        m_wake.wakeAll();
    }
    wait();
}

std::optional<COnvifPtz::Move> COnvifPtz::MoveOf(const _YVOPTZPANTILT& action)
{
    Move move;
    // Zoom is tested first: a request with both a zoom and a direction moves the lens alone.
    if (action.nZoom == LensIn || action.nZoom == LensOut) {
        move.zoom = action.nZoom == LensIn ? kZoomSpeed : -kZoomSpeed;
        return move;
    }
    if (action.nZoom == LensStop || action.nDirection == kStopDirection) {
        move.stop = true;
        return move;
    }
    for (const auto& entry : kDirections) {
        if (entry.direction != action.nDirection)
            continue;
        move.pan = entry.pan ? Velocity(entry.pan, action.nPanSpeed) : 0;
        move.tilt = entry.tilt ? Velocity(entry.tilt, action.nTiltSpeed) : 0;
        return move;
    }
    return std::nullopt;
}

void COnvifPtz::SetConnection(const _ONVIF_CONNECT_T& connect)
{
    QMutexLocker locker(&m_mutex);
    m_connect = connect;
    ++m_connection;
    // A move meant for the former connection must not reach the new one.
    m_pending.reset();
}

void COnvifPtz::Request(const Move& move)
{
    QMutexLocker locker(&m_mutex);
    if (m_connection == 0 || m_quit)
        return;
    // Replaces a move not yet sent.
    m_pending = move;
    if (!isRunning())
        start();
    m_wake.wakeAll();
}

void COnvifPtz::run()
{
    for (;;) {
        Move move;
        _ONVIF_CONNECT_T connect;
        quint64 connection = 0;
        {
            QMutexLocker locker(&m_mutex);
            while (!m_quit && !m_pending)
                m_wake.wait(&m_mutex);
            if (m_quit)
                return;
            move = *m_pending;
            m_pending.reset();
            connect = m_connect;
            connection = m_connection;
        }
        // The counter is at least 1 here and m_opened starts at 0, so the first move opens the
        // service. A failed open drops this move, and the next one tries again.
        if (m_opened != connection && !Open(connect))
            continue;
        m_opened = connection;
        Send(move);
    }
}

// The camera's PTZ service and the profile it moves: the first that carries a PTZ
// configuration, else the first.
bool COnvifPtz::Open(const _ONVIF_CONNECT_T& connect)
{
    QMap<int, _ONVIF_STREAMINFO> profiles;
    if (!m_onvif->Open(connect) || m_onvif->RequestProfile(connect, profiles) != ONVIF_OK || profiles.isEmpty())
        return false;
    m_profile = profiles.first().strProfileToken;
    for (const _ONVIF_STREAMINFO& profile : qAsConst(profiles)) {
        if (profile.bPtz) {
            m_profile = profile.strProfileToken;
            break;
        }
    }
    return true;
}

void COnvifPtz::Send(const Move& move)
{
    if (move.stop)
        m_onvif->PTZStop(m_profile);
    else
        m_onvif->PTZMove(m_profile, move.pan, move.tilt, move.zoom);
}
