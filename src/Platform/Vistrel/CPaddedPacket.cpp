/*
 * Copies a compressed unit into a reused buffer with zeroed padding and lends it to the decoder
 * through one long-lived packet.
 */
#include "CPaddedPacket.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstring>

namespace Vistrel {

CPaddedPacket::CPaddedPacket()
    : m_packet(av_packet_alloc())
{
}

CPaddedPacket::~CPaddedPacket()
{
    av_packet_free(&m_packet);
}

int CPaddedPacket::Send(AVCodecContext* context, const uint8_t* data, size_t length)
{
    m_buffer.resize(length + AV_INPUT_BUFFER_PADDING_SIZE);
    std::memcpy(m_buffer.data(), data, length);
    std::memset(m_buffer.data() + length, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    m_packet->data = m_buffer.data();
    m_packet->size = int(length);
    const int result = avcodec_send_packet(context, m_packet);
    // The packet merely borrows m_buffer, whose storage the next resize may move.
    m_packet->data = nullptr;
    m_packet->size = 0;
    return result;
}

} // namespace Vistrel
