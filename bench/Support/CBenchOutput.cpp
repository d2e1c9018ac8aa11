/*
 * Gives each run a numbered folder and deletes the one before it.
 */
#include "CBenchOutput.h"

#include <QDir>

QString CBenchOutput::NextRun()
{
    if (!m_run.isEmpty())
        QDir(m_run).removeRecursively();
    m_run = m_dir.filePath(QStringLiteral("run%1").arg(++m_runs));
    QDir().mkpath(m_run);
    return m_run;
}
