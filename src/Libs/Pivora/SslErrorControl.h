#pragma once

#include "PivoraExport.h"

#include <QEventLoop>
#include <QObject>
#include <QString>

// A TLS error report for a view to show: exec() holds the caller in a nested event loop until the
// user ignores the errors or cancels.
class PIVORA_EXPORT SslErrorControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
public:
    explicit SslErrorControl(QObject* parent = nullptr);
    ~SslErrorControl() override;

    // Shows the report and waits for the decision; emits ignoreSslErrors() when the user ignored.
    // A report that comes while another shows is cancelled at once.
    void exec(const QString& message);
    bool visible() const { return m_bVisible; }
    QString message() const { return m_strMessage; }

signals:
    void visibleChanged();
    void messageChanged();
    void ignoreSslErrors();
    void viewCertificateChainRequested();

public slots:
    void ignore();
    void cancel();
    void viewCertificateChain();

private:
    void Decide(bool ignore);

    QEventLoop m_eventLoop;
    bool m_bIgnore = false;
    bool m_bVisible = false;
    QString m_strMessage;
    bool m_bDecided = false;
};
