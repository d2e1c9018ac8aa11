#include "CBaseDS.h"

namespace Corvix {

bool CBaseDS::Open(int limit, FreeCallback free, void* context)
{
    m_limit = limit;
    m_free = free;
    m_context = context;
    m_count = 0;
    m_opened = true;
    return true;
}

void CBaseDS::Close()
{
    m_opened = false;
    m_limit = -1;
    m_count = 0;
    m_context = nullptr;
    m_free = nullptr;
}

void CBaseDS::Counted(int change)
{
    m_count = m_count + change < 0 ? 0 : m_count + change;
}

void CBaseDS::Free(void* item) const
{
    if (m_free)
        m_free(item, m_context);
}

} // namespace Corvix
