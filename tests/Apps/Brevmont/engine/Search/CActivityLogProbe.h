#pragma once

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

// An activity log in a temporary folder, read back as "kind text" per device entry.
class CActivityLogProbe
{
public:
    bool Open();
    // The device entries of the device written since start, oldest first.
    QStringList Entries(const QString& deviceName, const QDateTime& start);

private:
    QTemporaryDir m_dir;
};
