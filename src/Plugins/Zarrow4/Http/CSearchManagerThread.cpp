#include "CSearchManagerThread.h"

#include "CSearchManager.h"

CSearchManagerThread::CSearchManagerThread(CSearchManager* manager)
    : m_manager(manager)
{
}

void CSearchManagerThread::run()
{
    m_manager->run();
}
