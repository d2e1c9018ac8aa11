#pragma once

#include "CInstanceLock.h"

#include <QApplication>

// The program's application object: it holds the single-instance marker for its whole
// life and, when destroyed, also destroys the main window.
class QSelvantaApplication : public QApplication
{
    Q_OBJECT

public:
    QSelvantaApplication(int& argc, char** argv);
    ~QSelvantaApplication() override;

    // True when this process now holds the marker; false while another instance of the
    // same user runs or the marker cannot be made.
    bool AcquireInstance();

    // Where the marker lives: the user's application-data folder.
    static QString InstanceLockPath();

    // With true, the program starts again once this instance has ended and released its
    // marker.
    void SetRestartOnExit(bool restart) { m_bRestartOnExit = restart; }
    bool RestartOnExit() const { return m_bRestartOnExit; }

private:
    void StartAgain();

    CInstanceLock m_instanceLock;
    bool m_bRestartOnExit = false;
};
