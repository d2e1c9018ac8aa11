#pragma once

#include <QString>
#include <QTemporaryDir>

// Where a benchmark writes what it makes: a temporary folder of its own, removed with this
// object. Each run writes into a fresh folder inside it, and the folder of the run before is
// removed first, so that the files of many runs never pile up.
class CBenchOutput
{
public:
    bool IsValid() const { return m_dir.isValid(); }
    QString Path() const { return m_dir.path(); }
    // An empty folder for the next run; what the last run wrote is gone.
    QString NextRun();

private:
    QTemporaryDir m_dir;
    QString m_run;
    int m_runs = 0;
};
