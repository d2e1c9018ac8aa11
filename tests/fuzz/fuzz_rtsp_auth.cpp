#include "CRtspAuth.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

// Each line of the input is a WWW-Authenticate value. Whatever the server sends, the
// Authorization header stays one line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CRtspAuth auth;
    auth.SetCredentials("viewer", "s3cret");
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    for (const QByteArray& challenge : input.split('\n')) {
        auth.OnChallenge(challenge);
        const QByteArray line = auth.Line("DESCRIBE", "rtsp://127.0.0.1:554/stream1");
        if (!line.isEmpty() && (line.count('\n') != 1 || !line.endsWith("\r\n") || line.count('\r') != 1))
            std::abort();
    }
    return 0;
}
