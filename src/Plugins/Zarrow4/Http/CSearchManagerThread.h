#pragma once

#include <QThread>

class CSearchManager;

// The search worker: runs the manager's request loop.
class CSearchManagerThread : public QThread
{
    Q_OBJECT
public:
    explicit CSearchManagerThread(CSearchManager* manager);

protected:
    void run() override;

private:
    CSearchManager* m_manager;
};
