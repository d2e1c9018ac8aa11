/*
 * Opens the process-wide activity log on a database file in a temporary folder and reads it back
 * as plain strings, so a test can check which entries an action wrote for one device.
 */
#include "CActivityLogProbe.h"

#include "QActiveLogDatabase.h"

bool CActivityLogProbe::Open()
{
    Database::QActiveLogDatabase* log = Database::QActiveLogDatabase::GetInstance();
    if (!m_dir.isValid()
        || !log->initLedgrin(m_dir.filePath("activeLogDatabase.db3"), QStringLiteral("QSQLITE"), {}, {}, {}, {}))
        return false;
    log->createTable();
    return true;
}

QStringList CActivityLogProbe::Entries(const QString& deviceName, const QDateTime& start)
{
    Database::QActiveLogDatabase* log = Database::QActiveLogDatabase::GetInstance();
    // Lets pending writes land first; a select made earlier could miss an entry just logged.
    log->waitForAllLogWrite(-1);
    std::list<tagActiveLogStruct> entries;
    log->selectLog(start.addSecs(-5), QDateTime::currentDateTime().addSecs(5), Database::QActiveLogDatabase::Device,
                   100, entries);
    QStringList found;
    for (const tagActiveLogStruct& entry : entries) {
        if (entry.device_name == deviceName)
            found << QString("%1 %2").arg(entry.log).arg(entry.etc).trimmed();
    }
    return found;
}
