#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// One sound played once on a PulseAudio sink, over a connection and a main-loop thread of
// its own: the samples go to the server as it asks for them, and the sound has ended when
// the server's drain of the stream has completed, once the sink has played the last of
// them. (Qt's output takes a drained stream buffer for the end and then drops what the
// sink still holds.)
class CPulsePlayback : public QObject
{
    Q_OBJECT

public:
    explicit CPulsePlayback(QObject* parent = nullptr);
    // Stops at once: what was not played yet is dropped.
    ~CPulsePlayback() override;
    CPulsePlayback(const CPulsePlayback&) = delete;
    CPulsePlayback& operator=(const CPulsePlayback&) = delete;

    // Plays interleaved 32-bit float samples on the sink (the server's default when empty);
    // false, with nothing started, when PulseAudio cannot take them.
    bool Start(const QString& sink, int rate, int channels, const QByteArray& samples);

signals:
    // On this object's thread, once: every sample was played, or why not.
    void finished(bool played, const QString& failure);

private:
    static void OnContextState(pa_context* context, void* self);
    static void OnStreamState(pa_stream* stream, void* self);
    static void OnWritable(pa_stream* stream, size_t length, void* self);
    static void OnDrained(pa_stream* stream, int success, void* self);
    // On the main-loop thread.
    void OpenStream();
    void Finish(bool played, const QString& failure);
    QString ContextError() const;
    void Release();

    pa_threaded_mainloop* m_pLoop = nullptr;
    pa_context* m_pContext = nullptr;
    pa_stream* m_pStream = nullptr;
    QByteArray m_sink;
    int m_nRate = 0;
    int m_nChannels = 0;
    QByteArray m_samples;
    size_t m_nWritten = 0;
    bool m_bDraining = false;
    bool m_bFinished = false;
};
