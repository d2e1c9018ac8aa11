#pragma once

#include "CBaseDev.h"

#include <atomic>

// A device for tests: it reports every command it takes from its queue through the command
// callback. Open video (20003) on a record with a port first connects to the record's address
// and waits for the camera's first byte (result 0 when one came, 1 otherwise); command 2
// ends the worker.
class CTestDevice : public Corvix::CBaseDev
{
public:
    explicit CTestDevice(const Corvix::DEV_CREATE_PARAM* param);
    ~CTestDevice() override;

    static Corvix::CBaseDev* Create(const Corvix::DEV_CREATE_PARAM* param);
    // Test devices alive in the process.
    static int Alive() { return s_alive; }

    int Passes() const { return m_passes; }
    using CBaseDev::SetSessionTimeout;

protected:
    bool DoJob() override;

private:
    CORVIX_ERR AwaitCamera();

    std::atomic<int> m_passes{0};
    static std::atomic<int> s_alive;
};
