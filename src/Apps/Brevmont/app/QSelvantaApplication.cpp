#include "QSelvantaApplication.h"

#include "Brevmont.h"

#include <QProcess>
#include <QStandardPaths>

QSelvantaApplication::QSelvantaApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

QSelvantaApplication::~QSelvantaApplication()
{
    Brevmont::DeleteInstance();
    m_instanceLock.Release();
    if (m_bRestartOnExit)
        StartAgain();
}

void QSelvantaApplication::StartAgain()
{
    const QString program = applicationFilePath();
    if (QProcess::startDetached(program, arguments().mid(1)))
        qInfo("[QSelvantaApplication::StartAgain] the program starts again");
    else
        qWarning("[QSelvantaApplication::StartAgain] ERROR - %s could not be started", qUtf8Printable(program));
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
