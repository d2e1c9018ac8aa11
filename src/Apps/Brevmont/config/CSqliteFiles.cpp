#include "CSqliteFiles.h"

#include <QFile>
#include <QList>
#include <QPair>

const char* const CSqliteFiles::kSideSuffixes[3] = {"-journal", "-wal", "-shm"};

QStringList CSqliteFiles::Existing(const QString& strDatabase)
{
    QStringList listFiles;
    if (QFile::exists(strDatabase))
        listFiles.append(strDatabase);
    for (const char* szSuffix : kSideSuffixes) {
        const QString strSide = strDatabase + QLatin1String(szSuffix);
        if (QFile::exists(strSide))
            listFiles.append(strSide);
    }
    return listFiles;
}

bool CSqliteFiles::Remove(const QString& strDatabase, QString* pError)
{
    // The database goes first: when it cannot be removed its journal still belongs to it.
    for (const QString& strFile : Existing(strDatabase)) {
        QFile file(strFile);
        if (!file.remove()) {
            if (pError)
                *pError = file.errorString();
            return false;
        }
    }
    return true;
}

bool CSqliteFiles::Move(const QString& strFrom, const QString& strTo)
{
    QList<QPair<QString, QString>> listDone;
    for (const QString& strFile : Existing(strFrom)) {
        const QString strTarget = strTo + strFile.mid(strFrom.size());
        if (!QFile::rename(strFile, strTarget)) {
            for (const auto& done : qAsConst(listDone))
                QFile::rename(done.second, done.first);
            return false;
        }
        listDone.append(qMakePair(strFile, strTarget));
    }
    return true;
}
