/*
 * Turns what one side of a step measured into per-stream figures, judges them and formats them as
 * a table row and notes. Take works out the frames due and the frames lost; WorseThan, Held and
 * Limit judge by the losses, and the shown share is a share of the frames due. The setters can
 * come in any order, but the judging and text methods need them done first. Figures that were not
 * set keep their start values, of which -1 and "-" mark something not measured.
 */
#include "CStepFigures.h"

#include "CBenchClip.h"
#include "CMeasuredTime.h"
#include "CSystemFigures.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <iterator>

CStepFigures::CStepFigures(const QString& side, int streams)
    : m_side(side), m_streams(streams), m_load(CSystemFigures::LoadAverage())
{
}

void CStepFigures::Take(const CMeasuredTime& time, double cpuSeconds, long long received, long long droppedOwn)
{
    const double streamSeconds = time.Seconds() * m_streams;
    m_cpuPerStream = streamSeconds > 0 ? cpuSeconds / streamSeconds : 0;
    m_serverCpuPerStream = streamSeconds > 0 ? time.ServerCpuSeconds() / streamSeconds : 0;
    // The frames due are calculated from the cameras' rate, not counted: 16 streams over 10 s at
    // 25 frames/s make 4000.
    m_sent = std::llround(streamSeconds * CBenchClip::kFramesPerSecond);
    // Below 1 when the server sent fewer frames than were due.
    m_serverPace = m_sent > 0 ? double(time.FramesSent()) / double(m_sent) : 0;
    m_droppedOwn = droppedOwn;
    // With 16 streams the allowance is 48 frames: of 4000 due, 3900 received leave 52 missing and
    // 3960 leave none. The floor of 0 keeps a surplus from cancelling the side's own drops.
    m_dropped = droppedOwn + std::max(0LL, m_sent - received - kEdgeFrames * m_streams);
}

void CStepFigures::SetCores(double side, double machine, double stolen)
{
    m_sideCores = side;
    m_machineCores = machine;
    m_stolenCores = stolen;
}

bool CStepFigures::WorseThan(const CStepFigures& other) const
{
    return m_dropped != other.m_dropped ? m_dropped > other.m_dropped : m_cpuPerStream > other.m_cpuPerStream;
}

QString CStepFigures::Limit() const
{
    // Nearly every core busy, every decode worker busy, frames that never came, frames that waited.
    constexpr double kBusy = 0.9;
    // The first cause that fits is returned, so the order matters: a busy machine is named before
    // a busy pool, and both before missing frames.
    if (int(m_firstPictureMs.size()) < m_streams)
        return QStringLiteral("%1 streams showed no picture within %2 s")
            .arg(m_streams - int(m_firstPictureMs.size()))
            .arg(kFirstPictureTimeoutMs / 1000);
    // On 8 cores, 7.2 busy ones are enough.
    if (m_machineCores >= kBusy * QThread::idealThreadCount())
        return m_stolenCores >= 1 ? QStringLiteral("processor, %1 cores of it taken by the host").arg(m_stolenCores, 0, 'f', 1)
                                  : QStringLiteral("processor");
    // A share that was not measured is -1 and cannot match, as on the ffmpeg side.
    if (m_poolBusy >= kBusy)
        return QStringLiteral("pool");
    // The total exceeds the side's own drops only by frames that did not arrive, beyond the
    // allowance.
    if (m_dropped > m_droppedOwn)
        return QStringLiteral("network");
    // This is also the answer when nothing was dropped, so it means something only after Held()
    // returned false.
    return QStringLiteral("queue");
}

void CStepFigures::SetShown(const std::vector<long long>& before, const std::vector<long long>& after, double seconds)
{
    std::vector<long long> perStream(after.size());
    // before needs an entry for each one in after, in the same stream order.
    for (size_t stream = 0; stream < perStream.size(); ++stream)
        perStream[stream] = after[stream] - before[stream];
    m_shown = 0;
    for (long long shown : perStream)
        m_shown += shown;
    const auto fewest = std::min_element(perStream.begin(), perStream.end());
    // For an empty list min_element returns the end, which must not be read. Views that showed 250
    // and 100 pictures in 10 s give a slowest rate of 10.
    m_slowestRate = fewest != perStream.end() && seconds > 0 ? double(*fewest) / seconds : 0;
}

QString CStepFigures::ShownText() const
{
    // The start value of -1 sets "not measured" apart from a measured 0, which is printed as 0 %.
    if (m_shown < 0 || m_sent <= 0)
        return QStringLiteral("-");
    return QStringLiteral("%1 % / %2").arg(100.0 * double(m_shown) / double(m_sent), 0, 'f', 0).arg(m_slowestRate, 0, 'f', 1);
}

QString CStepFigures::OverloadText() const
{
    return QStringLiteral("%1 at %2 cameras: %3 % of the pictures shown, the slowest view %4 pictures/s (goals at 4/3 "
                          "of the program's ceiling: at least %5 %, every view at least %6/s)")
        .arg(m_side)
        .arg(m_streams)
        .arg(m_sent > 0 ? 100.0 * double(std::max(0LL, m_shown)) / double(m_sent) : 0, 0, 'f', 0)
        .arg(m_slowestRate, 0, 'f', 1)
        .arg(kOverloadShownGoal)
        .arg(kOverloadRateGoal);
}

void CStepFigures::SetQueue(int deepest, int total)
{
    m_queue = QStringLiteral("%1/%2").arg(deepest).arg(total);
}

bool CStepFigures::Held() const
{
    return m_dropped == 0 && int(m_firstPictureMs.size()) == m_streams;
}

QString CStepFigures::FirstPictureNote() const
{
    // Slowest() knows only the streams that showed a picture and is 0 if none did, so missing
    // pictures give no note here; Held and FirstPictureText report them.
    if (Slowest() <= kFirstPictureLimitMs)
        return QString();
    return QStringLiteral("%1: slowest first picture %2 ms, over the %3 ms limit (not a ceiling): %4")
        .arg(m_side)
        .arg(Slowest(), 0, 'f', 0)
        .arg(kFirstPictureLimitMs, 0, 'f', 0)
        .arg(m_firstPictureCause.isEmpty() ? QStringLiteral("cause not measured") : m_firstPictureCause);
}

QString CStepFigures::Header()
{
    return Line({"streams", "side", "CPU/stream", "dropped of sent", "shown/slowest view/s", "first picture median/slowest", "queue max/sum",
                 "RSS/stream", "server pace", "server CPU/stream", "cores side/machine/host", "load 1/5 min"});
}

QString CStepFigures::Row() const
{
    return Line({QString::number(m_streams), m_side, QStringLiteral("%1 %").arg(100 * m_cpuPerStream, 0, 'f', 1),
                 QStringLiteral("%1 of %2").arg(m_dropped).arg(m_sent), ShownText(), FirstPictureText(), m_queue,
                 QStringLiteral("%1 MiB").arg(m_bytesPerStream / (1 << 20), 0, 'f', 1),
                 QStringLiteral("%1 %").arg(100 * m_serverPace, 0, 'f', 0),
                 QStringLiteral("%1 %").arg(100 * m_serverCpuPerStream, 0, 'f', 1),
                 QStringLiteral("%1/%2/%3")
                     .arg(m_sideCores, 0, 'f', 1)
                     .arg(m_machineCores, 0, 'f', 1)
                     .arg(m_stolenCores, 0, 'f', 1),
                 m_load});
}

QString CStepFigures::FirstPictureText() const
{
    const int shown = int(m_firstPictureMs.size());
    return shown == m_streams ? QStringLiteral("%1 / %2 ms").arg(Median(), 0, 'f', 0).arg(Slowest(), 0, 'f', 0)
                              : QStringLiteral("%1 of %2 never").arg(m_streams - shown).arg(m_streams);
}

// Cells past the end of the width table are left out, so a new column needs a width here and a
// cell at the same position in both Header and Row.
QString CStepFigures::Line(const QStringList& cells)
{
    // Column widths; a negative one aligns left.
    static const int widths[] = {7, -8, 12, 18, 22, 31, 15, 12, 13, 19, 25, 15};
    QString line;
    // A width of -8 becomes two spaces and text padded to 6. A longer cell is not cut but pushes
    // the rest of the row to the right.
    for (int column = 0; column < cells.size() && column < int(std::size(widths)); ++column) {
        if (widths[column] < 0)
            line += QStringLiteral("  ") + cells[column].leftJustified(-widths[column] - 2);
        else
            line += cells[column].rightJustified(widths[column]);
    }
    return line;
}

double CStepFigures::Median() const
{
    // Works on a copy because nth_element reorders its input.
    std::vector<double> times = m_firstPictureMs;
    if (times.empty())
        return 0;
    // Only the element at size/2 is put in its sorted place. For an even count that is the upper
    // of the middle two: 10, 20, 30 and 40 give 30.
    std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
    return times[times.size() / 2];
}

double CStepFigures::Slowest() const
{
    return m_firstPictureMs.empty() ? 0 : *std::max_element(m_firstPictureMs.begin(), m_firstPictureMs.end());
}
