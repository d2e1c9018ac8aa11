/*
 * Plays a list of pixmaps by stepping a counter on a worker thread and emitting a copy of each
 * frame. stop() clears the running flag and wakes the pause but does not wait; the next start() or
 * the destructor joins the worker. One mutex covers the counter and frame lookup, the other the
 * pause.
 */
#include "QAnimateImage.h"

#include <QPixmap>

#include <algorithm>
#include <chrono>

namespace UI {

QAnimateImage::QAnimateImage(QObject* parent) : QObject(parent)
{
}

QAnimateImage::QAnimateImage(const QStringList& files, QObject* parent) : QObject(parent)
{
    for (const QString& file : files)
        m_ownFrames.append(new QPixmap(file));
    m_frames = m_ownFrames;
}

QAnimateImage::~QAnimateImage()
{
    stop();
    // The worker reads the frames, so it has to end before they are freed.
    JoinWorker();
    qDeleteAll(m_ownFrames);
}

void QAnimateImage::setPixmapList(QList<QPixmap*>& frames)
{
    m_frames = frames;
}

void QAnimateImage::setTimerSec(double seconds)
{
    m_dPeriod = seconds;
}

void QAnimateImage::start()
{
    if (m_bRunning)
        return;
    // A worker still finishing its last pause ends before the new one starts.
    JoinWorker();
    m_bRunning = true;
    m_worker = std::thread([this] { Run(); });
}

void QAnimateImage::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_sleepMutex);
        // Changed under the mutex the worker sleeps on; otherwise the wake-up could fall between
        // its check and its sleep and be lost.
        m_bRunning = false;
    }
    m_wake.notify_all();
}

void QAnimateImage::JoinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

QPixmap QAnimateImage::getCurrentPixmap()
{
    QMutexLocker locker(&m_counterMutex);
    if (m_frames.isEmpty())
        return QPixmap();
    const QPixmap* frame = m_nCounter < m_frames.size() ? m_frames.at(int(m_nCounter)) : m_frames.first();
    return frame ? *frame : QPixmap();
}

void QAnimateImage::changeImage()
{
    QPixmap frame;
    {
        QMutexLocker locker(&m_counterMutex);
        if (m_frames.isEmpty())
            return;
        if (m_nCounter >= m_frames.size())
            m_nCounter = 0;
        const QPixmap* next = m_frames.at(int(m_nCounter++));
        if (next)
            frame = *next;
    }
    // Emitted after the lock is released, so a directly connected receiver can call
    // getCurrentPixmap() without a deadlock.
    emit frameChanged(frame);
}

void QAnimateImage::Run()
{
    std::unique_lock<std::mutex> lock(m_sleepMutex);
    while (m_bRunning) {
        lock.unlock();
        changeImage();
        // A pause of at least a millisecond keeps the receivers' queue from flooding.
        const double milliseconds = std::clamp(m_dPeriod * 1000.0, 1.0, 86400000.0);
        const auto pause = std::chrono::milliseconds(qint64(milliseconds));
        lock.lock();
        m_wake.wait_for(lock, pause, [this] { return !m_bRunning; });
    }
}

} // namespace UI
