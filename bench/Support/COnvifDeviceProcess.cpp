/*
 * Starts the device as a child, learns its port from the first line it prints, and stops it on
 * destruction, by force after five seconds.
 */
#include "COnvifDeviceProcess.h"

#include <QCoreApplication>
#include <QUrl>

COnvifDeviceProcess::~COnvifDeviceProcess()
{
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

bool COnvifDeviceProcess::Start()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationDirPath() + "/onvif-test-device", QStringList());
    if (!m_process.waitForStarted(5000))
        return false;
    // Also ends when the device exits early; without a line to read the port is 0 and Start
    // answers false.
    while (m_process.state() == QProcess::Running && !m_process.canReadLine())
        m_process.waitForReadyRead(200);
    // The device prints its service URL once it listens.
    m_port = quint16(QUrl(QString::fromLatin1(m_process.readLine().trimmed())).port(0));
    return m_port != 0;
}
