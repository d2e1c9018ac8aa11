#pragma once

#include <QString>
#include <QStringList>

// A SQLite database file together with the files SQLite keeps beside it (rollback
// journal, write-ahead log and its index). A journal left by a write that never ended
// belongs to its database: SQLite plays it back into whatever file has that name.
class CSqliteFiles
{
public:
    // The database and those of its side files that exist.
    static QStringList Existing(const QString& strDatabase);
    // Removes the database and its side files; true when none is left, else the reason in
    // pError when given.
    static bool Remove(const QString& strDatabase, QString* pError = nullptr);
    // Renames the database and its side files to the new name; on a failure the files
    // already renamed get their old names back and the answer is false.
    static bool Move(const QString& strFrom, const QString& strTo);

private:
    static const char* const kSideSuffixes[3];
};
