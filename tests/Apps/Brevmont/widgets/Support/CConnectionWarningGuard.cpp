/*
 * Collects Qt's failed-connection warnings through a global message handler until a test takes
 * them.
 */
#include "CConnectionWarningGuard.h"

#include <QMutex>

namespace {

QtMessageHandler g_previous = nullptr;
QMutex g_mutex;
QStringList g_caught;

bool IsConnectionWarning(const QString& message)
{
    return message.contains(QLatin1String("No such slot")) || message.contains(QLatin1String("No such signal"));
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && IsConnectionWarning(message)) {
        // Messages can arrive from different threads; the lock ends before the previous handler
        // runs.
        QMutexLocker locker(&g_mutex);
        g_caught.append(message);
    }
    // Caught warnings are passed on too.
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

void CConnectionWarningGuard::Install()
{
    QtMessageHandler previous = qInstallMessageHandler(Handler);
    // On a repeated install the previous handler is Handler itself; storing it would make it call
    // itself endlessly.
    if (previous != Handler)
        g_previous = previous;
}

QStringList CConnectionWarningGuard::Take()
{
    QMutexLocker locker(&g_mutex);
    QStringList caught;
    caught.swap(g_caught);
    return caught;
}
