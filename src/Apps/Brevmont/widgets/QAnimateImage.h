#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class QPixmap;

namespace UI {

// Cycles through a list of pixmaps on a worker thread of its own and emits each frame
// in turn at a fixed period; receivers on other threads get the frames queued.
class QAnimateImage : public QObject
{
    Q_OBJECT

public:
    explicit QAnimateImage(QObject* parent = nullptr);
    // One frame per file, in list order; a file that does not load gives a null frame.
    // These frames belong to the animator.
    QAnimateImage(const QStringList& files, QObject* parent = nullptr);
    ~QAnimateImage() override;

    // Replaces the frames; only while stopped. The frames stay the caller's.
    void setPixmapList(QList<QPixmap*>& frames);
    // The pause after each frame; under a millisecond pauses one millisecond.
    void setTimerSec(double seconds);
    void start();
    void stop();
    // The frame the next step emits; a null pixmap without frames.
    QPixmap getCurrentPixmap();

signals:
    void frameChanged(const QPixmap& pixmap);

private slots:
    void changeImage();

private:
    void Run();
    void JoinWorker();

    QList<QPixmap*> m_frames;
    std::thread m_worker;
    std::atomic<double> m_dPeriod{0.1};
    qint64 m_nCounter = 0;
    std::atomic<bool> m_bRunning{false};
    QMutex m_counterMutex;
    std::mutex m_sleepMutex;
    std::condition_variable m_wake;
    QList<QPixmap*> m_ownFrames;
};

} // namespace UI
