/*
 * Plays one block of float samples through PulseAudio and reports the end with a single finished
 * signal. Start keeps the samples and starts a threaded main loop; from then on its callbacks
 * drive the work: the ready context opens the stream, the stream asks for data, and the last write
 * starts a drain. Success and failure both end in Finish, which passes the result to this object's
 * own thread. Release must run outside the main-loop thread, because it waits for that thread to
 * end.
 */
#include "CPulsePlayback.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace {

constexpr char kClientName[] = "brevmont";
constexpr char kStreamName[] = "event sound";

// Interleaved 32-bit float samples, as the sound's reader gives them.
pa_sample_spec FloatSamples(int rate, int channels)
{
    return {PA_SAMPLE_FLOAT32LE, uint32_t(rate), uint8_t(channels)};
}

} // namespace

CPulsePlayback::CPulsePlayback(QObject* parent)
    : QObject(parent)
{
}

CPulsePlayback::~CPulsePlayback()
{
    Release();
}

bool CPulsePlayback::Start(const QString& sink, int rate, int channels, const QByteArray& samples)
{
    const pa_sample_spec format = FloatSamples(rate, channels);
    // The channel count is tested as an int because FloatSamples narrows it to 8 bits: 258 would
    // turn into 2 and pass as valid. A loop that already exists means Start was called before.
    if (m_pLoop || samples.isEmpty() || channels <= 0 || channels > int(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&format))
        return false;
    m_sink = sink.toUtf8();
    m_nRate = rate;
    m_nChannels = channels;
    // The fields are filled in before the loop thread starts, since its callbacks read them.
    m_samples = samples;
    m_pLoop = pa_threaded_mainloop_new();
    if (!m_pLoop)
        return false;
    m_pContext = pa_context_new(pa_threaded_mainloop_get_api(m_pLoop), kClientName);
    if (!m_pContext) {
        Release();
        return false;
    }
    // Set before connecting, so that no state change is missed.
    pa_context_set_state_callback(m_pContext, &CPulsePlayback::OnContextState, this);
    // The rest runs on the main-loop thread, from the context's state changes on.
    if (pa_context_connect(m_pContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_pLoop) < 0) {
        Release();
        return false;
    }
    return true;
}

void CPulsePlayback::OnContextState(pa_context* context, void* self)
{
    auto* playback = static_cast<CPulsePlayback*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        playback->OpenStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        playback->Finish(false, playback->ContextError());
        break;
    default:
        break;
    }
}

void CPulsePlayback::OpenStream()
{
    const pa_sample_spec format = FloatSamples(m_nRate, m_nChannels);
    pa_channel_map map;
    // Channel counts without a standard layout still get a map, with the extra channels marked as
    // auxiliary.
    pa_channel_map_init_extend(&map, unsigned(m_nChannels), PA_CHANNEL_MAP_DEFAULT);
    m_pStream = pa_stream_new(m_pContext, kStreamName, &format, &map);
    if (!m_pStream) {
        Finish(false, ContextError());
        return;
    }
    pa_stream_set_state_callback(m_pStream, &CPulsePlayback::OnStreamState, this);
    pa_stream_set_write_callback(m_pStream, &CPulsePlayback::OnWritable, this);
    // An empty sink name leaves the choice of output to the server.
    if (pa_stream_connect_playback(m_pStream, m_sink.isEmpty() ? nullptr : m_sink.constData(), nullptr,
                                   PA_STREAM_NOFLAGS, nullptr, nullptr)
        < 0)
        Finish(false, ContextError());
}

// Only failure matters here: once the stream is ready, the write callback asks for data by itself.
void CPulsePlayback::OnStreamState(pa_stream* stream, void* self)
{
    auto* playback = static_cast<CPulsePlayback*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
        playback->Finish(false, playback->ContextError());
}

// Writes as many whole frames as the server asks for. With 1004 bytes of 8-byte frames and a
// request for 600, it writes 600 and waits for the next call, which writes 400; the last 4 bytes
// are no full frame and are never sent.
void CPulsePlayback::OnWritable(pa_stream* stream, size_t length, void* self)
{
    auto* playback = static_cast<CPulsePlayback*>(self);
    const size_t frame = pa_frame_size(pa_stream_get_sample_spec(stream));
    const size_t left = size_t(playback->m_samples.size()) - playback->m_nWritten;
    size_t chunk = std::min(length, left);
    chunk -= chunk % frame;
    if (chunk > 0) {
        if (pa_stream_write(stream, playback->m_samples.constData() + playback->m_nWritten, chunk, nullptr, 0,
                            PA_SEEK_RELATIVE)
            < 0) {
            playback->Finish(false, playback->ContextError());
            return;
        }
        playback->m_nWritten += chunk;
    }
    if (playback->m_nWritten + frame <= size_t(playback->m_samples.size()) || playback->m_bDraining)
        return;
    // All written: playback starts even short of the server's pre-buffer, and ends drained.
    playback->m_bDraining = true;
    // Nothing is left to write, so further requests are switched off before draining.
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    if (pa_operation* start = pa_stream_trigger(stream, nullptr, nullptr))
        pa_operation_unref(start);
    pa_operation* drain = pa_stream_drain(stream, &CPulsePlayback::OnDrained, self);
    if (!drain) {
        playback->Finish(false, playback->ContextError());
        return;
    }
    // This gives up only our reference; the drain goes on and ends in OnDrained.
    pa_operation_unref(drain);
}

void CPulsePlayback::OnDrained(pa_stream*, int success, void* self)
{
    auto* playback = static_cast<CPulsePlayback*>(self);
    playback->Finish(success != 0, success ? QString() : playback->ContextError());
}

// The first result wins: a stream or context failure reported after it is dropped, so finished is
// emitted at most once.
void CPulsePlayback::Finish(bool played, const QString& failure)
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    // Posted under the main-loop lock: Release takes it before this object goes.
    QMetaObject::invokeMethod(
        this, [this, played, failure] { emit finished(played, failure); }, Qt::QueuedConnection);
}

QString CPulsePlayback::ContextError() const
{
    return QString::fromUtf8(pa_strerror(pa_context_errno(m_pContext)));
}

// Also clears up after a Start that failed halfway, so the stream and context may be missing.
void CPulsePlayback::Release()
{
    if (!m_pLoop)
        return;
    pa_threaded_mainloop_lock(m_pLoop);
    if (m_pStream) {
        // The callbacks go first, because disconnecting changes the states and would otherwise
        // report a failure through Finish.
        pa_stream_set_state_callback(m_pStream, nullptr, nullptr);
        pa_stream_set_write_callback(m_pStream, nullptr, nullptr);
        pa_stream_disconnect(m_pStream);
        pa_stream_unref(m_pStream);
        m_pStream = nullptr;
    }
    if (m_pContext) {
        pa_context_set_state_callback(m_pContext, nullptr, nullptr);
        pa_context_disconnect(m_pContext);
        pa_context_unref(m_pContext);
        m_pContext = nullptr;
    }
    // The lock must be given up before the stop, which waits for the loop thread; that thread may
    // need the lock to finish.
    pa_threaded_mainloop_unlock(m_pLoop);
    pa_threaded_mainloop_stop(m_pLoop);
    pa_threaded_mainloop_free(m_pLoop);
    m_pLoop = nullptr;
}
