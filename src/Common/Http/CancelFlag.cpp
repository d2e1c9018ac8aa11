#include "CancelFlag.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace BasisHttp {

CancelFlag::CancelFlag() : m_event(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

CancelFlag::~CancelFlag()
{
    if (m_event >= 0)
        ::close(m_event);
}

void CancelFlag::set()
{
    m_set = true;
    if (m_event >= 0) {
        const eventfd_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_event, &one, sizeof(one));
    }
}

bool CancelFlag::isSet() const
{
    return m_set;
}

}  // namespace BasisHttp
