/*
 * Replaces Qt's message handler while an object lives and gathers every line in a list behind one
 * mutex; the list and the previous handler are shared by all instances, so captures must not
 * overlap.
 */
#include "CLogCapture.h"

#include <QMutexLocker>

namespace {

QMutex g_mutex;
QStringList g_messages;
QtMessageHandler g_previous = nullptr;

} // namespace

CLogCapture::CLogCapture()
{
    QMutexLocker locker(&g_mutex);
    g_messages.clear();
    g_previous = qInstallMessageHandler(&CLogCapture::Handler);
}

CLogCapture::~CLogCapture()
{
    qInstallMessageHandler(g_previous);
}

QStringList CLogCapture::Messages() const
{
    QMutexLocker locker(&g_mutex);
    return g_messages;
}

QStringList CLogCapture::Matching(const QString& text) const
{
    return Messages().filter(text);
}

void CLogCapture::Handler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker locker(&g_mutex);
    g_messages << message;
}
