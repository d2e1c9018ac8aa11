#include "HttpConnectionPool.h"

#include <QThreadStorage>

namespace BasisHttp {

HttpConnectionPool& HttpConnectionPool::ofThisThread()
{
    static QThreadStorage<HttpConnectionPool*> pools;
    if (!pools.hasLocalData())
        pools.setLocalData(new HttpConnectionPool());
    return *pools.localData();
}

std::unique_ptr<HttpConnection> HttpConnectionPool::take(const HttpRoute& route)
{
    std::unique_ptr<HttpConnection> found;
    for (auto it = m_idle.begin(); it != m_idle.end();) {
        if (!(*it)->fitForReuse(kMaxIdleMs)) {
            it = m_idle.erase(it);
        } else if (!found && (*it)->route() == route) {
            found = std::move(*it);
            it = m_idle.erase(it);
        } else {
            ++it;
        }
    }
    return found;
}

void HttpConnectionPool::keep(std::unique_ptr<HttpConnection> connection)
{
    connection->setIdle();
    m_idle.push_back(std::move(connection));
    if (int(m_idle.size()) > kMaxIdle)
        m_idle.erase(m_idle.begin());
}

}  // namespace BasisHttp
