#include "SslErrorControl.h"

SslErrorControl::SslErrorControl(QObject* parent) : QObject(parent)
{
}

SslErrorControl::~SslErrorControl() = default;

void SslErrorControl::exec(const QString& message)
{
    if (m_bVisible) {
        qDebug("[SslErrorControl::exec] ERROR - a report shows already; the new one is cancelled");
        return;
    }
    m_strMessage = message;
    emit messageChanged();
    m_bIgnore = false;
    m_bDecided = false;
    m_bVisible = true;
    emit visibleChanged();
    if (!m_bDecided)
        m_eventLoop.exec();
    if (m_bIgnore)
        emit ignoreSslErrors();
    m_bVisible = false;
    emit visibleChanged();
}

void SslErrorControl::ignore()
{
    Decide(true);
}

void SslErrorControl::cancel()
{
    Decide(false);
}

void SslErrorControl::viewCertificateChain()
{
    emit viewCertificateChainRequested();
}

void SslErrorControl::Decide(bool ignore)
{
    if (!m_bVisible || m_bDecided)
        return;
    m_bIgnore = ignore;
    m_bDecided = true;
    m_eventLoop.quit();
}
