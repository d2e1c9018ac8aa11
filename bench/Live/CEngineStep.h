#pragma once

#include "CStepFigures.h"

#include <QtGlobal>

class CBenchOptions;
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

private:
    RtspTestServer& m_server;
    const quint16 m_onvifPort;
    const CBenchOptions& m_options;
    const qint64 m_baselineBytes;
};
