/*
 * Opens a file with libavformat and holds one packet that Next refills and the accessors read.
 * Opening either yields both a context and a packet or leaves both null, so a failed open reads as
 * an empty file.
 */
#include "CTestPacketReader.h"

extern "C" {
#include <libavformat/avformat.h>
}

CTestPacketReader::CTestPacketReader(const QString& path, const QStringList& inputOptions)
{
    AVDictionary* options = nullptr;
    const AVInputFormat* format = nullptr;
    // Options come in pairs, and mid(1) drops the dash: "-framerate", "25" becomes framerate=25.
    // An unpaired last entry is ignored.
    for (int i = 0; i + 1 < inputOptions.size(); i += 2) {
        if (inputOptions[i] == QLatin1String("-f"))
            format = av_find_input_format(inputOptions[i + 1].toUtf8().constData());
        else
            av_dict_set(&options, inputOptions[i].mid(1).toUtf8().constData(), inputOptions[i + 1].toUtf8().constData(), 0);
    }
    if (avformat_open_input(&m_context, path.toUtf8().constData(), format, &options) < 0)
        m_context = nullptr;
    // Opening leaves the options it did not use in the dictionary, which still belongs to the
    // caller.
    av_dict_free(&options);
    m_packet = m_context ? av_packet_alloc() : nullptr;
    if (!m_packet)
        avformat_close_input(&m_context);
}

CTestPacketReader::~CTestPacketReader()
{
    av_packet_free(&m_packet);
    avformat_close_input(&m_context);
}

bool CTestPacketReader::Next()
{
    if (!m_context)
        return false;
    // Releases the previous packet's buffer before the next is read into the same packet.
    av_packet_unref(m_packet);
    return av_read_frame(m_context, m_packet) >= 0;
}

const uint8_t* CTestPacketReader::Data() const
{
    return m_packet ? m_packet->data : nullptr;
}

int CTestPacketReader::Size() const
{
    return m_packet ? m_packet->size : 0;
}

bool CTestPacketReader::IsKey() const
{
    return m_packet && (m_packet->flags & AV_PKT_FLAG_KEY) != 0;
}
