/*
 * Creates the database file inside a temporary folder; the tables are made only if the folder is
 * valid and initLedgrin succeeded.
 */
#include "ConfigDatabaseFixture.h"

ConfigDatabaseFixture::ConfigDatabaseFixture()
    : m_database(std::make_unique<Database::QConfigDatabase>())
{
    m_ready = m_dir.isValid() && m_database->initLedgrin(Path(), QStringLiteral("QSQLITE"), {}, {}, {}, {});
    if (m_ready)
        m_database->createTable();
}

bool ConfigDatabaseFixture::IsReady() const
{
    return m_ready;
}

QString ConfigDatabaseFixture::Path() const
{
    return m_dir.filePath(QStringLiteral("configDatabase.db3"));
}
