#include "CCountedLiveStream.h"

bool CCountedLiveStream::OnYVOStream(unsigned long long source, _YVOSTREAMDATA* frame)
{
    if (IsOwnFrame(source, frame) && frame->nMediaType == YVO_MEDIA_VIDEO)
        ++m_nReceived;
    return CYVOLiveStream::OnYVOStream(source, frame);
}
