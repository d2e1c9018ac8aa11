#pragma once

#include "_CONNECTION_INFO_T.h"

#include <QByteArray>
#include <QtGlobal>

namespace ScoutraLib {

// Asks a device for its "/config.txt" description, with Basic credentials from the
// connection record, over HTTPS when the record's SSL flag is set.
class CDescriptionRequest {
public:
    static constexpr quint64 kFirstWaitMs = 3000;
    static constexpr quint64 kFlags = 8;

    // True with the body when the device answered with HTTP status 200 within waitMs.
    static bool Fetch(_CONNECTION_INFO_T* connection, quint64 waitMs, QByteArray* body);
};

}  // namespace ScoutraLib
