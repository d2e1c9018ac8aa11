#pragma once

#include <QString>

#include <functional>

// Reports the calls of the program's services to one watcher, in the order they run.
// Nothing is reported while no watcher is set.
class CCallTrace
{
public:
    using Handler = std::function<void(const QString& strCall)>;

    static void SetHandler(Handler handler);
    static void Record(const char* szCall);
};
