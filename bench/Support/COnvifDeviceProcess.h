#pragma once

#include <QProcess>

// The loopback ONVIF test device run as a program of its own, so that its work and the
// requests it keeps stay out of the figures of the process under test.
class COnvifDeviceProcess
{
public:
    ~COnvifDeviceProcess();

    // Runs onvif-test-device from the program's folder; false when it did not come up.
    bool Start();
    quint16 Port() const { return m_port; }

private:
    QProcess m_process;
    quint16 m_port = 0;
};
