/*
 * Frees item models in small slices driven by a zero-interval timer. Release() queues a model on a
 * single instance, created on first use and owned by the application; Step() shrinks the front
 * model and deletes it when it has no rows. DeleteAll() frees the remainder at once when the
 * application quits.
 */
#include "CModelRelease.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// What one turn of the event loop spends, and the top-level rows freed between looks at the clock.
constexpr qint64 kSliceMs = 4;
constexpr int kRowsAtOnce = 8;

// The QPointer turns null when the application deletes the instance, so no dangling pointer is
// left.
QPointer<CModelRelease>& Instance()
{
    static QPointer<CModelRelease> instance;
    return instance;
}

} // namespace

CModelRelease::CModelRelease(QCoreApplication* application) : QObject(application)
{
    // Qt fires a zero timer once the pending events are handled, so input and painting get their
    // turn between slices.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &CModelRelease::Step);
    // What is left goes while the application and its skin are whole.
    connect(application, &QCoreApplication::aboutToQuit, this, &CModelRelease::DeleteAll);
}

CModelRelease::~CModelRelease()
{
    DeleteAll();
}

void CModelRelease::DeleteAll()
{
    m_timer.stop();
    while (!m_models.empty()) {
        delete m_models.front();
        m_models.pop_front();
    }
}

void CModelRelease::Release(QStandardItemModel* model)
{
    if (!model)
        return;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        delete model;
        return;
    }
    if (!Instance())
        Instance() = new CModelRelease(application);
    // Without a parent, the old owner cannot delete the model while it waits in the queue.
    model->setParent(nullptr);
    model->blockSignals(true);
    Instance()->m_models.push_back(model);
    Instance()->m_timer.start();
}

void CModelRelease::Step()
{
    QElapsedTimer clock;
    clock.start();
    while (!m_models.empty() && clock.elapsed() < kSliceMs) {
        QStandardItemModel* model = m_models.front();
        const int rows = model->rowCount();
        if (rows > 0) {
            const int count = std::min(rows, kRowsAtOnce);
            // Taken from the end, so no remaining rows need to move up: 20 rows go as 8, 8 and 4,
            // and the next pass deletes the model.
            model->removeRows(rows - count, count);
            continue;
        }
        m_models.pop_front();
        delete model;
    }
    if (m_models.empty())
        m_timer.stop();
}
