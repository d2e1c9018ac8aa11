#include "ResourceLimit.h"

#include <QDebug>

#include <sys/resource.h>

void SetResourceLimit(int resource, unsigned long long value)
{
    const auto which = static_cast<__rlimit_resource_t>(resource);
    rlimit limit{};
    if (getrlimit(which, &limit) != 0) {
        qDebug() << "getrlimit failed 1 : " << resource << value;
        return;
    }
    qDebug() << "Current Number of Files" << static_cast<unsigned long long>(limit.rlim_cur)
             << static_cast<unsigned long long>(limit.rlim_max);
    limit.rlim_cur = static_cast<rlim_t>(value);
    if (setrlimit(which, &limit) != 0) {
        qDebug() << "setrlimit failed : " << resource << value;
        return;
    }
    if (getrlimit(which, &limit) != 0) {
        qDebug() << "getrlimit failed 2 : " << resource << value;
        return;
    }
    qDebug() << "Change Number of Files" << static_cast<unsigned long long>(limit.rlim_cur)
             << static_cast<unsigned long long>(limit.rlim_max);
}
