#pragma once

struct RECEIVE_BUF;
struct _YVONOTIFYMSG;

// What an export connection reports to the export object. Frames come on an I/O
// thread inside the receive step; the other reports come after it, outside the
// connection's locks.
class IBryExportOwner
{
public:
    virtual ~IBryExportOwner() = default;

    // A frame of a selected channel; record and payload live for the call only.
    virtual void OnExportStream(const RECEIVE_BUF& frame) = 0;
    virtual void OnExportMessage(_YVONOTIFYMSG& message) = 0;
    // The connection ended by itself: the recorder closed it (end of file), or it failed.
    virtual void OnExportEnd(bool endOfFile) = 0;
};
