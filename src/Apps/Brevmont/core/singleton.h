#pragma once

namespace YVOCOMMON {

// The one object of T, made on first use; safe from any thread.
template <class T> class singleton
{
public:
    static T& getInstance()
    {
        static T instance;
        return instance;
    }

    singleton() = delete;
};

} // namespace YVOCOMMON
