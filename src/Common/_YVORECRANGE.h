#pragma once

#include "YVODefine.h"

#include <QDateTime>

// Payload of the recording-range message: after the record head, the current
// time, the first and the last recorded time. The search plug-in builds it, the
// device engine reads it; it lives for the delivery only.
struct _YVORECRANGE final : _YVOSTRUCTUREBASE {
    _YVORECRANGE() : _YVOSTRUCTUREBASE(sizeof(_YVORECRANGE)) {}
    // The times are objects: copied by assignment, never byte-wise.
    void CopyTo(_YVOSTRUCTUREBASE* destination) const override
    {
        auto* range = dynamic_cast<_YVORECRANGE*>(destination);
        if (!range || range == this)
            return;
        range->dtCurrent = dtCurrent;
        range->dtFirst = dtFirst;
        range->dtLast = dtLast;
    }

    QDateTime dtCurrent;
    QDateTime dtFirst;
    QDateTime dtLast;
};
