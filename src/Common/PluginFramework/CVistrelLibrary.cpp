#include "CVistrelLibrary.h"

namespace {

using CreateFunction = void* (*)();
using ReleaseFunction = void (*)(void**);

} // namespace

bool CVistrelLibrary::OpenInstance(const QString& file, int createIndex, const char* createName)
{
    if (m_instance)
        return true;
    if (!CLibWrapBase::Load(file))
        return false;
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
    CLibWrapBase::Unload();
}
