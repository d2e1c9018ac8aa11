#pragma once

#include <QByteArray>
#include <QDateTime>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Request packets of the binary command protocol, built as owned byte buffers
// that a connection's send queue takes over. Bytes that no field names are zero.
class CBryRequest
{
public:
    using Buffer = std::vector<uint8_t>;

    // Login classes (offset 40).
    static constexpr uint32_t kClassMainStream = 100;
    static constexpr uint32_t kClassOther = 127;
    static constexpr size_t kMicAudioSize = 160;
    static constexpr size_t kMicPacketSize = 240;

    struct Login {
        QByteArray user;
        QByteArray password;
        uint32_t connectionClass = kClassOther;
        uint32_t flag44 = 1;      // 0 for the event connection
        uint32_t oemCode = 0;
    };

    // The login request; a user id or password longer than its field is cut, and
    // the cut is logged by its length only.
    static Buffer LoginRequest(const Login& login);
    // A DVR control request with the code at 12 and the parameters from 16 on.
    static Buffer Control(uint32_t code, std::initializer_list<uint32_t> params = {});
    // A PTZ command for the channel.
    static Buffer Ptz(uint32_t ptzCode, uint32_t channel, uint32_t param, uint32_t speed);
    // A microphone audio packet with the first 160 bytes of data; now is the local time.
    static Buffer MicAudio(const char* data, const QDateTime& now);

private:
    static Buffer Header(uint32_t type, size_t size = 76);
};
