#pragma once

#include <QMutex>
#include <QPointer>

class QNetworkReply;

namespace OnvifLib {

// Set by one thread to end the requests of another at once: the request under way is
// aborted from its own thread's event loop, without that thread polling the flag.
class CancelFlag {
public:
    // Any thread.
    void set();
    bool isSet() const;
    // The requesting thread, around a request: while watched, setting the flag aborts it.
    void watch(QNetworkReply* reply);
    void unwatch();

private:
    mutable QMutex m_mutex;
    bool m_set = false;
    QPointer<QNetworkReply> m_reply;
};

}  // namespace OnvifLib
