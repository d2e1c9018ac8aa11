/*
 * Routes "http" URLs to Open by slot name and records them until destruction unregisters the
 * handler.
 */
#include "CUrlCatcher.h"

#include <QDesktopServices>

CUrlCatcher::CUrlCatcher()
{
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
}

CUrlCatcher::~CUrlCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void CUrlCatcher::Open(const QUrl& url)
{
    urls << url.toString();
}
