#pragma once

#include "CStepFigures.h"

class CBenchOptions;
class RtspTestServer;

// The side of a step beside the engine: one "ffmpeg -rtsp_transport tcp -i URL -f null -"
// per stream on the same server, decoding at full size on its own threads.
class CFfmpegStep
{
public:
    CFfmpegStep(RtspTestServer& server, const CBenchOptions& options);

    CStepFigures Run(int streams);

private:
    RtspTestServer& m_server;
    const CBenchOptions& m_options;
};
