#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Ticks on the thread that made it whenever that thread's event loop runs, and keeps the
// longest time between two ticks: the longest stretch in which the loop handled nothing.
class CEventLoopGaps : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 5;

    CEventLoopGaps();

    // Starts counting afresh.
    void Start();
    // Ends counting; the longest gap in ms, the stretch up to now included.
    qint64 Stop();

private:
    void Tick();

    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};
