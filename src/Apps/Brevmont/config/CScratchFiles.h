#pragma once

#include <QString>
#include <QStringList>

// The files an operation writes for a while and removes when it ends (copies, rebuilt or
// exported databases beside their final names). Each is noted in the work folder before it
// is made, so that the next start removes those a program killed meanwhile left behind.
// One operation at a time keeps such files.
class CScratchFiles
{
public:
    explicit CScratchFiles(const QString& workDir);
    // Removes every file made, then the note when nothing was left.
    ~CScratchFiles();
    CScratchFiles(const CScratchFiles&) = delete;
    CScratchFiles& operator=(const CScratchFiles&) = delete;

    // A new empty file, its owner's alone, named path, "." and six letters or digits; empty
    // when none can be made.
    QString Make(const QString& path);

    // At the start: removes the files that the note of the work folder names, with SQLite's
    // journals of them, then the note when nothing was left.
    static void RemoveLeftovers(const QString& workDir);

private:
    QString m_strNote;
    QStringList m_listFiles;
};
