#include "QSelvantaApplication.h"

#include "Brevmont.h"

#include <QStandardPaths>

QSelvantaApplication::QSelvantaApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

QSelvantaApplication::~QSelvantaApplication()
{
    Brevmont::DeleteInstance();
    m_instanceLock.Release();
}

bool QSelvantaApplication::AcquireInstance()
{
    return m_instanceLock.Acquire(InstanceLockPath());
}

QString QSelvantaApplication::InstanceLockPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/SelvantaApplication.lock");
}
