#pragma once

#include <QLibrary>
#include <QRecursiveMutex>
#include <QString>

#include <map>

// Opens one shared library from the program's folder and hands out its exported
// C functions, each resolved once and kept under a number chosen by the caller.
class CLibWrapBase
{
public:
    CLibWrapBase();
    virtual ~CLibWrapBase();

    CLibWrapBase(const CLibWrapBase&) = delete;
    CLibWrapBase& operator=(const CLibWrapBase&) = delete;

    // Opens lib<baseName>.so; the first and third texts take no part.
    virtual bool LoadBy(const QString& unused1, const QString& baseName, const QString& unused3);
    // Opens a library file name of the form lib<Name>.so from the program's folder.
    // A name with a directory or other characters is refused. Returns true when a
    // library is loaded already (the first one stays).
    virtual bool Load(const QString& fileName);
    virtual void Unload();

    // The function stored under number, resolving name on the first call for that
    // number; null when nothing is loaded or the library lacks the name.
    QFunctionPointer GetProc(int number, const char* name);

    static QString GetModulePath();
    // The absolute path of lib<baseName>.so in the program's folder; empty when
    // baseName is not a bare name of ASCII letters, digits and '_'.
    static QString LibraryFilePath(const QString& baseName);

private:
    // Our own flag: QLibrary::isLoaded also reports a handle held by another object.
    bool m_loaded = false;
    QLibrary m_library;
    std::map<int, QFunctionPointer> m_functions;
    QRecursiveMutex m_mutex;
};
