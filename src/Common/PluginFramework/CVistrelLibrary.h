#pragma once

#include "CLibWrapBase.h"

#include <QString>

// The display library opened by name with one instance of its decoder or
// encoder, made by its create function and given back to its release function.
class CVistrelLibrary : public CLibWrapBase
{
public:
    bool HasInstance() const { return m_instance != nullptr; }

protected:
    explicit CVistrelLibrary(const QString& libraryFile) : m_libraryFile(libraryFile) {}

    // Loads the library and makes the instance; true when both exist.
    bool OpenInstance(const QString& file, int createIndex, const char* createName);
    // Gives the instance back and unloads the library.
    void CloseInstance(int releaseIndex, const char* releaseName);

    template <typename Function>
    Function Resolve(int index, const char* name)
    {
        return reinterpret_cast<Function>(GetProc(index, name));
    }

    QString m_libraryFile;
    void* m_instance = nullptr;
};
