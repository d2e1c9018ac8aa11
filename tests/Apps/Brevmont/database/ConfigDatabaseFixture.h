#pragma once

#include "QConfigDatabase.h"

#include <QTemporaryDir>

#include <memory>

// A new configuration database file with every table, opened through the database class.
class ConfigDatabaseFixture {
public:
    ConfigDatabaseFixture();

    bool IsReady() const;
    Database::QConfigDatabase& Database() { return *m_database; }
    QString Path() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Database::QConfigDatabase> m_database;
    bool m_ready = false;
};
