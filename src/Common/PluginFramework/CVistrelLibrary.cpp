#include "CVistrelLibrary.h"

#include <mutex>

namespace {

// QLibrary counts the loads of one file without a lock of its own: decoders and
// encoders made on several threads load and unload the library one at a time.
std::mutex g_loadMutex;

using CreateFunction = void* (*)();
using ReleaseFunction = void (*)(void**);

} // namespace

bool CVistrelLibrary::OpenInstance(const QString& file, int createIndex, const char* createName)
{
    if (m_instance)
        return true;
    {
        std::lock_guard<std::mutex> lock(g_loadMutex);
        if (!CLibWrapBase::Load(file))
            return false;
    }
    if (auto create = Resolve<CreateFunction>(createIndex, createName))
        m_instance = create();
    return m_instance != nullptr;
}

void CVistrelLibrary::CloseInstance(int releaseIndex, const char* releaseName)
{
    if (m_instance) {
        if (auto release = Resolve<ReleaseFunction>(releaseIndex, releaseName))
            release(&m_instance);
        m_instance = nullptr;
    }
    std::lock_guard<std::mutex> lock(g_loadMutex);
    CLibWrapBase::Unload();
}
