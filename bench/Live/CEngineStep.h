#pragma once

#include "CStepFigures.h"

#include <QSharedPointer>
#include <QtGlobal>

#include <vector>

class CBenchOptions;
class CCountedLiveStream;
class CLiveCameraRig;
class CViewWall;
class RtspTestServer;

// The engine side of a step: cameras of the catalogue's generic model on the RTSP server,
// opened through libZarrow4 by the engine, decoded on the main window's pool into the
// views of a CViewWall.
class CEngineStep
{
public:
    // baselineBytes: the process's resident memory before any camera.
    CEngineStep(RtspTestServer& server, quint16 onvifPort, const CBenchOptions& options, qint64 baselineBytes);

    CStepFigures Run(int streams);
    // Opens the cameras into their views, waits for the first pictures, lets them play for the
    // measured time and closes everything again; the figures hold the first pictures only.
    CStepFigures Cycle(int streams);

private:
    using Cameras = std::vector<QSharedPointer<CCountedLiveStream>>;

    // Opens the cameras into the first views of the wall and waits for their first pictures,
    // which go into the figures with what held them up.
    void Open(const CViewWall& wall, CLiveCameraRig& rig, Cameras& cameras, CStepFigures& figures) const;

    RtspTestServer& m_server;
    const quint16 m_onvifPort;
    const CBenchOptions& m_options;
    const qint64 m_baselineBytes;
};
