/*
 * Steps over the top-level boxes from the start of the file by their size fields, without reading
 * their contents, and remembers the last position where the header and the fragments so far were
 * whole.
 */
#include "CMp4Fragments.h"

#include <QIODevice>
#include <QtEndian>

namespace {

constexpr int kBoxHeader = 8;
constexpr int kLargeBoxHeader = 16;

} // namespace

qint64 CMp4Fragments::CompleteLength(QIODevice& file, int* fragments)
{
    const qint64 total = file.size();
    qint64 at = 0;
    qint64 complete = 0;
    int whole = 0;
    bool movie = false;
    bool fragmentOpen = false;
    while (at + kBoxHeader <= total && file.seek(at)) {
        const QByteArray head = file.read(kLargeBoxHeader);
        if (head.size() < kBoxHeader)
            break;
        quint64 size = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4, 4);
        // Size 1 means that the real size is the 64-bit number after the type.
        if (size == 1) {
            if (head.size() < kLargeBoxHeader)
                break;
            size = qFromBigEndian<quint64>(head.constData() + kBoxHeader);
        }
        // A box that runs to the end of the file, or beyond it, is not complete.
        if (size < kBoxHeader || size > quint64(total - at))
            break;
        at += qint64(size);
        if (type == "moov")
            movie = true;
        if (type == "moof") {
            fragmentOpen = true;
        } else if (type == "mdat" && fragmentOpen) {
            fragmentOpen = false;
            ++whole;
        }
        // An open fragment holds the mark back: with the movie box ending at 1000, a moof ending
        // at 1600 and a cut mdat, the result stays 1000.
        if (movie && !fragmentOpen)
            complete = at;
    }
    if (fragments)
        *fragments = movie ? whole : 0;
    return complete;
}
