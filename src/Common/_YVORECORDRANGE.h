#pragma once

#include "YVODefine.h"

#include <QDateTime>

// Payload of the recording-range message: the first and the last recorded time.
struct _YVORECORDRANGE final : _YVOSTRUCTUREBASE {
    _YVORECORDRANGE() : _YVOSTRUCTUREBASE(sizeof(_YVORECORDRANGE)) {}
    // The times are objects: copied by assignment, never byte-wise.
    void CopyTo(_YVOSTRUCTUREBASE* destination) const override
    {
        auto* range = dynamic_cast<_YVORECORDRANGE*>(destination);
        if (!range || range == this)
            return;
        range->dtFirst = dtFirst;
        range->dtLast = dtLast;
    }

    QDateTime dtFirst;
    QDateTime dtLast;
};
