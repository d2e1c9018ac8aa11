#pragma once

#include "HttpConnection.h"

#include <memory>
#include <vector>

namespace BasisHttp {

// The idle connections of one thread, kept for its next requests and closed when it ends.
class HttpConnectionPool {
public:
    static constexpr int kMaxIdle = 4;
    static constexpr qint64 kMaxIdleMs = 30000;

    static HttpConnectionPool& ofThisThread();

    // An idle connection of that route still fit for a request, or null; unfit ones are dropped.
    std::unique_ptr<HttpConnection> take(const HttpRoute& route);
    // Kept for reuse; the oldest goes when the pool is full.
    void keep(std::unique_ptr<HttpConnection> connection);

private:
    std::vector<std::unique_ptr<HttpConnection>> m_idle;   // oldest first
};

}  // namespace BasisHttp
