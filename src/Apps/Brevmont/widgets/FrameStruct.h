#pragma once

class QPixmap;

namespace UI {

// One frame of a frame list panel; the panel reads only the picture, which stays the caller's.
struct FrameStruct
{
    QPixmap* pixmap = nullptr;
};

} // namespace UI
