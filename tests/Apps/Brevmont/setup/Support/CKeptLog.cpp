/*
 * Collects log messages in a shared list by chaining a Qt message handler in front of the previous
 * one.
 */
#include "CKeptLog.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_mutex;
QStringList g_kept;
QtMessageHandler g_previous = nullptr;

void Keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        // Released before forwarding, so a slow previous handler does not hold up Matching.
        QMutexLocker locker(&g_mutex);
        g_kept << message;
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

void CKeptLog::Install()
{
    g_previous = qInstallMessageHandler(Keep);
}

void CKeptLog::Uninstall()
{
    qInstallMessageHandler(g_previous);
}

QStringList CKeptLog::Matching(const QString& text)
{
    QMutexLocker locker(&g_mutex);
    return g_kept.filter(text);
}
