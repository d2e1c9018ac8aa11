#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

// An HTTP peer on 127.0.0.1 that answers every request as its kind says, each connection on a
// thread of its own, until the client goes or the peer is destroyed. Plain sockets: the peer
// needs no event loop and keeps sending while the client's thread is busy.
class CHostilePeer
{
public:
    enum class Kind {
        EndlessInterim,  // "100 Continue" after "100 Continue", never a final answer
        EndlessChunked,  // a 200 whose chunked body never ends, as fast as the client takes it
        Drip,            // a 200 of 1,000 bytes, one byte every 100 ms
        ShortBody,       // a 200 of 1,000 bytes that stops after 10, the connection held open
        ShortBodyClosed, // the same, then the connection closes
        LongLength,      // a whole answer to what was asked, its Content-Length 1,000 bytes more; then it closes
        OversizeBody,    // a 200 of 100 MB, as fast as the client takes it
        DeepXml,         // a complete 200 whose XML body nests elements depth levels deep
    };

    // The peers every client is tried against.
    struct Case {
        const char* name;
        Kind kind;
        int depth;
    };
    static const QList<Case>& Cases();

    // What a client dealing with a hostile peer may take beyond its time-out on a loaded
    // machine, and the most heap it may hold for a reply of that cap: a buffer grown by
    // reallocation holds its old and its new block for a moment.
    static constexpr int kLateMs = 3000;
    static constexpr qint64 HeapBound(qint64 replyCap) { return 2 * replyCap + 16 * 1024 * 1024; }

    explicit CHostilePeer(Kind kind, int depth = 0);
    ~CHostilePeer();
    CHostilePeer(const CHostilePeer&) = delete;
    CHostilePeer& operator=(const CHostilePeer&) = delete;

    // The port it listens on; 0 when it could not start.
    quint16 Start();
    // Connections accepted so far.
    int Connections() const { return m_connections; }

    // An XML document whose elements nest depth levels deep.
    static QByteArray NestedXml(int depth);
    // What a device would answer in whole: a description for a GET, a SOAP answer otherwise.
    static QByteArray WholeAnswer(const QByteArray& request);

private:
    void Accept();
    void Serve(int descriptor);
    // Plays the kind on one request; false when the connection is over.
    bool Answer(int descriptor, const QByteArray& request);
    // The next request's head and body; false when the connection is over.
    bool ReadRequest(int descriptor, QByteArray* request);
    bool Send(int descriptor, const QByteArray& bytes);
    bool SendForever(int descriptor, const QByteArray& block);
    // Waits ms; true when the client closed meanwhile or the peer stops.
    bool Gone(int descriptor, int ms);

    const Kind m_kind;
    const int m_depth;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::list<std::thread> m_serving;
};
