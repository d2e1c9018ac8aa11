#pragma once

#include "CStepFigures.h"

#include <optional>

class CBenchOptions;
class RtspTestServer;

// The side of a step beside the engine: one "ffmpeg -threads 1 -rtsp_transport tcp -i URL -f null -"
// per stream on the same server, decoding at full size on one thread per stream.
class CFfmpegStep
{
public:
    CFfmpegStep(RtspTestServer& server, const CBenchOptions& options);

    // Nothing when the processes would leave less than 5 GiB of the memory available.
    std::optional<CStepFigures> Run(int streams);

private:
    RtspTestServer& m_server;
    const CBenchOptions& m_options;
    // A guess until measured.
    double m_bytesPerProcess = 64.0 * (1 << 20);
};
