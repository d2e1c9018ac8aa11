#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class CMeasuredTime;

// What one side of a step measured, printed as one row of the table.
class CStepFigures
{
public:
    // A first picture later than this is named in the row; a stream that shows none within
    // the time-out does not hold.
    static constexpr double kFirstPictureLimitMs = 5000;
    static constexpr int kFirstPictureTimeoutMs = 30000;
    // Measured times per step and side; the worst is printed.
    static constexpr int kSamples = 3;
    // Frames per stream that the receiver may be short of the cameras' rate: in flight at
    // the edges of the measured time rather than dropped.
    static constexpr long long kEdgeFrames = 3;
    // Past the ceiling (4/3 of it): the share of pictures shown and the slowest view's rate.
    static constexpr int kOverloadShownGoal = 60;
    static constexpr int kOverloadRateGoal = 5;

    CStepFigures(const QString& side, int streams);

    // Takes the measured time's figures: the CPU seconds of the receiving side, the frames it
    // received whole and those it dropped (or holds too late to show) itself. The frames sent
    // are those of cameras at 25 frames/s; what never arrived counts as dropped too.
    void Take(const CMeasuredTime& time, double cpuSeconds, long long received, long long droppedOwn);
    void SetFirstPictures(const std::vector<double>& times) { m_firstPictureMs = times; }
    // What the side measured of its first pictures' road, named when one passes the limit.
    void SetFirstPictureCause(const QString& cause) { m_firstPictureCause = cause; }
    // The pictures each stream showed (the program: decoded within a second of their arrival;
    // ffmpeg: decoded) over the measured time, from its counts before and after it.
    void SetShown(const std::vector<long long>& before, const std::vector<long long>& after, double seconds);
    void SetQueue(int deepest, int total);
    void SetMemory(double bytesPerStream) { m_bytesPerStream = bytesPerStream; }
    // Cores kept busy over the measured time: by the side (all its processes), by the machine,
    // and of those the ones the host gave to other guests.
    void SetCores(double side, double machine, double stolen);
    // Average busy share of the decode pool's workers, 0 to 1 (the program only).
    void SetPoolBusy(double share) { m_poolBusy = share; }

    // More frames dropped, or as many at a higher CPU cost.
    bool WorseThan(const CStepFigures& other) const;
    // Why a step that did not hold failed: processor, pool, network, queue, or no first picture.
    QString Limit() const;
    // "median / slowest ms", or how many streams never showed one.
    QString FirstPictureText() const;
    // "shown % of sent / the slowest stream's pictures per second", or "-" when not measured.
    QString ShownText() const;
    // The shown share and the slowest stream beside their goals for a step past the ceiling.
    QString OverloadText() const;
    // The slowest first picture beside its limit and its cause; empty within the limit.
    QString FirstPictureNote() const;
    int Streams() const { return m_streams; }
    double SideCores() const { return m_sideCores; }
    double MachineCores() const { return m_machineCores; }
    double StolenCores() const { return m_stolenCores; }

    // No frame dropped and every stream showed a first picture within the time-out; a late
    // first picture is named (FirstPictureNote) but sets no ceiling.
    bool Held() const;
    static QString Header();
    QString Row() const;

private:
    static QString Line(const QStringList& cells);
    double Median() const;
    double Slowest() const;

    QString m_side;
    int m_streams;
    QString m_load;
    double m_cpuPerStream = 0;
    double m_serverCpuPerStream = 0;
    long long m_sent = 0;
    long long m_dropped = 0;
    // The share of the cameras' frames the server sent.
    double m_serverPace = 0;
    std::vector<double> m_firstPictureMs;
    QString m_firstPictureCause;
    QString m_queue = QStringLiteral("-");
    long long m_shown = -1;
    double m_slowestRate = 0;
    double m_bytesPerStream = 0;
    long long m_droppedOwn = 0;
    double m_sideCores = 0;
    double m_machineCores = 0;
    double m_stolenCores = 0;
    double m_poolBusy = -1;
};
