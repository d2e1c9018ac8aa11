#pragma once

#include <atomic>

namespace BasisHttp {

// Set by one thread to end the requests of another at once: the requesting thread waits on
// the flag's descriptor beside its socket, so setting it wakes that wait.
class CancelFlag {
public:
    CancelFlag();
    ~CancelFlag();
    CancelFlag(const CancelFlag&) = delete;
    CancelFlag& operator=(const CancelFlag&) = delete;

    // Any thread.
    void set();
    bool isSet() const;
    // Readable once the flag is set; -1 when no descriptor could be made (then only isSet tells).
    int descriptor() const { return m_event; }

private:
    std::atomic<bool> m_set{false};
    int m_event = -1;
};

}  // namespace BasisHttp
