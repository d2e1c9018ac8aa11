#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a Qt signal on the thread that made the object: the
// handler only writes a byte into a socket pair, whose reading end a notifier watches.
class CShutdownSignals : public QObject
{
    Q_OBJECT

public:
    explicit CShutdownSignals(QObject* parent = nullptr);
    // Restores the default handlers.
    ~CShutdownSignals() override;

    bool IsInstalled() const { return m_pNotifier != nullptr; }

signals:
    void signalShutdownRequested(int signalNumber);

private slots:
    void slotReadSignal();

private:
    QSocketNotifier* m_pNotifier = nullptr;
};
