#pragma once

#include <QObject>
#include <QTimer>

#include <deque>

class QCoreApplication;
class QStandardItemModel;

// Gives the rows of item models back while the GUI thread has nothing else to do, a few
// milliseconds at a time, so that closing a view of hundreds of thousands of cells is not
// held up by freeing them. A model handed over is no one's any more: it has no parent and
// no view, emits nothing from then on and is deleted once its rows are gone, or with the
// application. GUI thread only.
class CModelRelease : public QObject
{
    Q_OBJECT

public:
    static void Release(QStandardItemModel* model);

private:
    explicit CModelRelease(QCoreApplication* application);
    ~CModelRelease() override;

    void Step();
    void DeleteAll();

    std::deque<QStandardItemModel*> m_models;
    QTimer m_timer;
};
