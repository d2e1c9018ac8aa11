#pragma once

#include <QStringList>

// The names of the threads of this process, as the system shows them.
class ProcessThreads {
public:
    static QStringList names();
};
