/*
 * Draws a grid of video views into one window and plays their sound. Decoded records enter at
 * MediaRender on the decode threads: pictures go into the view's CViewPicture, sound into one sink
 * shared by the views. New pictures and changed settings mark the repaint schedule; StartFrame and
 * DrawFrame then run on this object's thread at the display's pace and lead to Paint, which works
 * from copies. m_layoutLock guards the pager and surface size, m_stateLock the view states and
 * settings, m_audioMutex the sink. The first two are taken one after the other, not nested, and
 * m_stateLock may be taken inside m_audioMutex but not the reverse.
 */
#include "CVistrel.h"

#include "CControlPainter.h"
#include "COverlayPainter.h"
#include "CPictureGeometry.h"
#include "CStageTimes.h"
#include "CSurfaceInput.h"
#include "CViewPainter.h"
#include "CWaveAudioSink.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cmath>

using Vistrel::CControlPainter;
using Vistrel::COverlayPainter;
using Vistrel::CSurfaceSettings;
using Vistrel::CViewControls;
using Vistrel::CViewInteraction;
using Vistrel::CViewPainter;
using Vistrel::CViewState;

namespace {
constexpr int kMaxAudioChannels = 8;
constexpr uint32_t kMaxAudioRate = 192000;
constexpr uint32_t kMaxAudioBytes = 1u << 20;

// Counts on the video codecs being numbered from zero up to H265. The kind is unsigned, so it
// needs no lower bound; a video codec numbered higher is refused until this range grows.
bool IsVideoKind(uint32_t kind)
{
    return kind <= uint32_t(AVCODEC_TYPE_H265);
}

// Both ends belong to the range, so it depends on the order of the audio codecs in their
// enumeration.
bool IsAudioKind(uint32_t kind)
{
    return kind >= uint32_t(AVCODEC_TYPE_PCM) && kind <= uint32_t(AVCODEC_TYPE_AAC);
}

// A caption made safe to stand as a file name: letters, digits, blanks, '-' and '_'.
QString FileNameOf(const QString& caption)
{
    // Trimmed first, so that blanks at the ends vanish while those inside stay. An empty caption
    // gives an empty name.
    QString name = caption.trimmed();
    for (QChar& character : name) {
        // Letters of any script pass. "Gate 1/A: north" becomes "Gate 1_A_ north". The test sees
        // one UTF-16 unit at a time, so a character stored as a surrogate pair turns into two
        // underscores.
        if (!character.isLetterOrNumber() && character != QLatin1Char(' ') && character != QLatin1Char('-'))
            character = QLatin1Char('_');
    }
    return name;
}
} // namespace

// The caller owns the object and gives it back through DestroyVistrel.
CVistrel* CVistrel::CreateVistrel()
{
    return new CVistrel;
}

// Null is accepted, since deleting a null pointer does nothing.
void CVistrel::DestroyVistrel(CVistrel* vistrel)
{
    delete vistrel;
}

// The stall timer repeats once UpdateStallCheck starts it. The frame timer fires once for each
// StartFrame and is precise because its waits are only a few milliseconds long, where a coarse
// timer's slack would show as uneven motion.
CVistrel::CVistrel(QObject* parent) : QObject(parent)
{
    m_stallTimer.setInterval(kStallCheckMs);
    connect(&m_stallTimer, &QTimer::timeout, this, &CVistrel::CheckStalls);
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &CVistrel::DrawFrame);
}

// Runs Destroy even if the owner has already called it; stopping a stopped timer and resetting an
// empty sink do nothing.
CVistrel::~CVistrel()
{
    Destroy();
}

// A view count outside 1 to kMaxViews is refused before anything changes. A later call keeps the
// surface that exists and only applies the new view total, geometry and live flag.
bool CVistrel::Create(int views, const QRect& geometry, bool live, QWidget*)
{
    if (views < 1 || views > kMaxViews) {
        qWarning("[CVistrel::Create] ERROR - %d views asked, 1 to %d possible", views, kMaxViews);
        return false;
    }
    {
        std::unique_lock<std::shared_mutex> locker(m_layoutLock);
        m_pager.SetViewTotal(views);
        m_surfaceSize = geometry.size();
    }
    m_live = live;
    // A program without a QGuiApplication gets no window, yet Create succeeds: pictures are still
    // stored and can be fetched with GetImage, while RequestFrame drops the repaint marks.
    if (!m_surface && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_surface = new CVistrelSurface(*this);
        // RequestFrame may run on a decode thread and asks this flag instead of m_surface, so it
        // is raised only after the surface exists.
        m_hasWindow = true;
        // UpdateStallCheck needs a surface, so decoders bound before this point start being
        // watched here.
        WatchStalls();
    }
    if (m_surface)
        m_surface->setGeometry(geometry);
    m_created = true;
    return true;
}

// The flag falls first, so that marks set from now on by the decode threads no longer ask for
// frames while the timers and the surface go away.
void CVistrel::Destroy()
{
    m_hasWindow = false;
    m_stallTimer.stop();
    m_frameTimer.stop();
    // A frame asked for and never drawn would keep later marks from asking again.
    m_schedule.Take();
    delete m_surface.data();
    {
        // Waits for a PlayAudio that is using the sink. Later calls find no sink and return false.
        std::lock_guard<std::mutex> lock(m_audioMutex);
        m_audioSink.reset();
    }
    m_created = false;
}

CVistrelSurface* CVistrel::GetSurface() const
{
    return m_surface.data();
}

double CVistrel::GetDevicePixelRatio() const
{
    if (m_surface)
        return m_surface->devicePixelRatio();
    // Before the surface exists the primary screen answers instead. That screen may only be asked
    // for under a QGuiApplication, so without one the ratio is 1.0.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->devicePixelRatio() : 1.0;
}

// ---------------------------------------------------------------------------
// Layouts and pages

bool CVistrel::SetViewLayout(int layout)
{
    // The repaint can be requested while the lock is held because RequestFrame only queues
    // StartFrame. A direct call through to DrawFrame would take m_layoutLock again on the same
    // thread.
    std::unique_lock<std::shared_mutex> locker(m_layoutLock);
    const bool changed = m_pager.SetViewLayout(layout);
    ScheduleRepaint();
    return changed;
}

int CVistrel::GetViewLayout() const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    return m_pager.ViewLayout();
}

int CVistrel::GetViewCount(int layout) const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    return m_pager.ViewCount(layout);
}

bool CVistrel::GetLayout(int layout, CLayoutItem& item) const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    return m_pager.Layouts().GetLayout(layout, item);
}

bool CVistrel::GetLayoutXml(int layout, QString& xml) const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    return m_pager.Layouts().GetLayoutXml(layout, xml);
}

void CVistrel::UpdateLayout(int layout, CLayoutItem& item)
{
    std::unique_lock<std::shared_mutex> locker(m_layoutLock);
    m_pager.StoreLayout(layout, item);
    ScheduleRepaint();
}

bool CVistrel::DeleteLayout(int layout)
{
    // Compared before the removal, because afterwards the pager may already name another layout.
    // Only the loss of the layout on show is reported.
    bool shown = false;
    {
        std::unique_lock<std::shared_mutex> locker(m_layoutLock);
        shown = m_pager.ViewLayout() == layout;
        if (!m_pager.RemoveLayout(layout))
            return false;
    }
    if (shown)
        ReportLayout();
    ScheduleRepaint();
    return true;
}

void CVistrel::GetCustomLayout(CCustomLayout& layouts) const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    layouts = m_pager.Layouts();
}

// The new set may lack the layout on show, so the pager's choice is compared before and after, and
// listeners hear of it only when it moved.
void CVistrel::SetCustomLayout(CCustomLayout& layouts)
{
    bool changed = false;
    {
        std::unique_lock<std::shared_mutex> locker(m_layoutLock);
        const int before = m_pager.ViewLayout();
        m_pager.SetLayouts(layouts);
        changed = m_pager.ViewLayout() != before;
    }
    if (changed)
        ReportLayout();
    ScheduleRepaint();
}

void CVistrel::SetEnableCustomLayout(bool on)
{
    std::unique_lock<std::shared_mutex> locker(m_layoutLock);
    m_pager.SetEditing(on);
    ScheduleRepaint();
}

bool CVistrel::IsEnableCustomLayout() const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    return m_pager.IsEditing();
}

bool CVistrel::SetMerge(bool merge)
{
    std::unique_lock<std::shared_mutex> locker(m_layoutLock);
    ScheduleRepaint();
    return m_pager.Merge(merge);
}

// Ends an edit of the layout: keep stores the edited one under the number and name, otherwise it
// is dropped. Both count as success, but only a stored one is reported. Without an edit under way
// nothing happens and the result is false.
bool CVistrel::SaveLayout(int layout, QString name, bool keep)
{
    {
        std::unique_lock<std::shared_mutex> locker(m_layoutLock);
        if (!m_pager.IsEditing())
            return false;
        if (!keep) {
            m_pager.DropEdited();
            ScheduleRepaint();
            return true;
        }
        m_pager.SaveEdited(layout, name);
    }
    ReportLayout();
    ScheduleRepaint();
    return true;
}

int CVistrel::GetCurPage() const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    return m_pager.CurPage();
}

bool CVistrel::SetCurPage(int page)
{
    std::unique_lock<std::shared_mutex> locker(m_layoutLock);
    ScheduleRepaint();
    return m_pager.SetCurPage(page);
}

int CVistrel::GetSelect() const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    return m_pager.Selected();
}

// Emits nothing itself, unlike ClickView, which announces the user's own choice with
// signalChannelSelect.
bool CVistrel::SetSelect(int view)
{
    std::unique_lock<std::shared_mutex> locker(m_layoutLock);
    ScheduleRepaint();
    return m_pager.Select(view);
}

// Call it with m_layoutLock released: the lock is not recursive and is taken here. The values are
// copied and the signal goes out after the unlock, so a directly connected slot can call back into
// setters that need the lock exclusively.
void CVistrel::ReportLayout()
{
    int layout = 0, page = 0;
    {
        std::shared_lock<std::shared_mutex> locker(m_layoutLock);
        layout = m_pager.ViewLayout();
        page = m_pager.CurPage();
    }
    if (m_surface)
        emit m_surface->signalUpdatePage(layout, page, true);
}

// ---------------------------------------------------------------------------
// Frame path

bool CVistrel::IsShowChannel(int view) const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    return m_pager.IsShown(view);
}

// For a view that is not on the page the result is false and rect keeps its old value.
bool CVistrel::GetRect(int view, QRect& rect) const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    const QRect shown = m_pager.ViewRect(view, m_surfaceSize);
    if (shown.isEmpty())
        return false;
    rect = shown;
    return true;
}

// The one check of the channel on the frame path: RenderPicture, KeepAnalytics and PlayAudio index
// their arrays with nChannel and rely on it. Kinds that are neither video nor audio return false.
bool CVistrel::MediaRender(_MEDIA_INFO_T* info, bool)
{
    if (!info || !IsView(info->nChannel))
        return false;
    if (IsVideoKind(info->nMediaKind))
        return RenderPicture(*info);
    if (IsAudioKind(info->nMediaKind))
        return PlayAudio(*info);
    return false;
}

bool CVistrel::RenderPicture(const _MEDIA_INFO_T& info)
{
    // Noted before the page and format are looked at, so the stall watch measures delivery by the
    // decoder and not whether a picture could be shown.
    m_stallWatch.Arrived(info.nChannel, Vistrel::CStallWatch::Now());
    // Spares the conversion for views nobody sees. Their pictures are not stored and so do not
    // advance the view's sequence either.
    if (!IsShowChannel(info.nChannel))
        return false;
    // A record without a format is taken as I420.
    const auto format = _DISP_VIDEO_OUTPUT(info.pFormat ? *info.pFormat : uint32_t(DISP_VIDEO_I420));
    if (!m_pictures[size_t(info.nChannel)].Store(info.picture, format, info.nFrameTime))
        return false;
    // Only after a successful store, so that a refused record does not replace the analytics
    // belonging to the picture still on show.
    KeepAnalytics(info);
    ScheduleViewRepaint(info.nChannel);
    return true;
}

void CVistrel::KeepAnalytics(const _MEDIA_INFO_T& info)
{
    // The copy is made before the lock is taken, which then covers only the exchange of the
    // pointer. Painting shares the constant object through its copy of the state. A picture
    // without analytics leaves this null and so clears the previous ones.
    std::shared_ptr<const stVA_EVENT_META> meta;
    if (info.pMetaData)
        meta = std::make_shared<const stVA_EVENT_META>(*static_cast<const stVA_EVENT_META*>(info.pMetaData));
    // When either size is zero the decoded picture's own size serves, rounded down to even
    // numbers: 1279 x 721 becomes 1278 x 720.
    const QSize frame = info.nPictureWidth && info.nPictureHeight
        ? QSize(int(info.nPictureWidth), int(info.nPictureHeight))
        : QSize(int(info.picture.nWidth & ~1u), int(info.picture.nHeight & ~1u));
    std::lock_guard<std::mutex> lock(m_stateLock);
    CViewState& state = m_views[size_t(info.nChannel)];
    state.vaMeta = std::move(meta);
    state.vaFrameSize = frame;
}

bool CVistrel::PlayAudio(const _MEDIA_INFO_T& info)
{
    // Tested before the lock, so that silent views do not hold up the one that plays.
    if (!m_audioOn[size_t(info.nChannel)])
        return false;
    const _DECODED_PICTURE& pcm = info.picture;
    // Audio travels in the picture record: nStride12 carries the channel count, and nHeight the
    // sample rate when nAudio2 is zero.
    const int channels = int(pcm.nStride12);
    const uint32_t rate = info.nAudio2 ? info.nAudio2 : pcm.nHeight;
    if (!pcm.pPlane0 || pcm.nBytes == 0 || pcm.nBytes > kMaxAudioBytes || channels < 1 || channels > kMaxAudioChannels
        || rate == 0 || rate > kMaxAudioRate)
        return false;
    std::lock_guard<std::mutex> lock(m_audioMutex);
    if (!m_audioSink)
        return false;
    // The device is opened again only when the format changes. SetEnableAudio zeroes both values
    // for a new sink, and zero was refused above, so the first block always opens the device.
    if (int(rate) != m_audioRate || channels != m_audioChannels) {
        m_audioRate = int(rate);
        m_audioChannels = channels;
        m_audioSink->ReCreateOutputDevice(m_audioRate, m_audioChannels, 16);
    }
    return m_audioSink->SetBuffer(pcm.pPlane0, pcm.nBytes);
}

// The mark returns true only when no frame has been asked for yet; later marks join that frame
// until DrawFrame takes them all.
void CVistrel::ScheduleRepaint()
{
    if (m_schedule.MarkWhole())
        RequestFrame();
}

void CVistrel::ScheduleViewRepaint(int view)
{
    if (m_schedule.MarkView(view))
        RequestFrame();
}

void CVistrel::RequestFrame()
{
    if (!m_hasWindow) {
        // With no window nothing would ever draw this frame, so the mark is taken back at once.
        // Otherwise the first mark after a window is created would ask for nothing.
        m_schedule.Take();
        return;
    }
    // Queued even on the own thread: callers may hold m_layoutLock, and a timer can only be
    // started on the thread it lives in.
    QMetaObject::invokeMethod(this, &CVistrel::StartFrame, Qt::QueuedConnection);
}

void CVistrel::StartFrame()
{
    // The frame already on its way takes the newer marks along.
    if (m_frameTimer.isActive())
        return;
    // Keeps frames at least FrameMs apart. With 16 ms a frame, a last frame 5 ms ago gives a wait
    // of 11, one 40 ms ago gives 0, and the very first counts as a full frame ago and also waits
    // 0.
    const qint64 since = m_lastFrame.isValid() ? m_lastFrame.elapsed() : FrameMs();
    const int wait = int(std::max<qint64>(0, FrameMs() - since));
    m_frameTimer.start(wait);
    const int64_t now = Vistrel::CStageTimes::Stamp();
    // Stamps count microseconds, hence the factor for the wait in milliseconds. A zero stamp means
    // that nothing is being measured and leaves the due time unset.
    m_frameDueAt = now ? now + int64_t(wait) * 1000 : 0;
}

int CVistrel::FrameMs() const
{
    const QScreen* screen = m_surface ? m_surface->screen() : nullptr;
    // 60 Hz stands in when there is no surface or its screen reports no rate.
    const double rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
    // Rounded down, so 60 Hz gives 16 ms and 144 Hz gives 6. A 500 Hz screen would give 2 and is
    // held at 4; the upper bound keeps a very slow screen from delaying a frame beyond one stall
    // check.
    return std::clamp(int(1000.0 / rate), 4, kStallCheckMs);
}

void CVistrel::DrawFrame()
{
    // Taken before anything is drawn, so that a picture arriving during the paint sets a new mark
    // and gets its own frame.
    const Vistrel::CRepaintSchedule::Due due = m_schedule.Take();
    if (!m_surface || due.IsEmpty())
        return;
    // The pace is counted from the start of drawing, so the time a paint takes does not add to the
    // distance between frames.
    m_lastFrame.start();
    // An earlier frame that was updated but not painted keeps its due time, so the lateness counts
    // from the oldest one outstanding.
    if (!m_paintDueAt)
        m_paintDueAt = m_frameDueAt;
    m_frameDueAt = 0;
    if (due.whole) {
        m_surface->update();
    } else {
        // Only views on the page add to the region. A mark for a view that left the page since
        // then falls away, and with no other marks nothing is painted.
        QRegion region;
        {
            std::shared_lock<std::shared_mutex> locker(m_layoutLock);
            for (int view : m_pager.ShownViews()) {
                if (due.views[size_t(view)])
                    region += m_pager.ViewRect(view, m_surfaceSize);
            }
        }
        if (region.isEmpty())
            return;
        m_surface->update(region);
    }
    // The frame is due now: painted without waiting for the window system's update request,
    // which then finds nothing left to paint.
    if (m_surface->isExposed()) {
        // sendEvent delivers before it returns, so painting happens inside this call. The shared
        // layout lock above must be released by then, because Paint takes it again.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(m_surface, &request);
    }
}

// Counts each time the view is painted, also when it shows the same picture again;
// GetDrawnPictures counts only pictures that had not been drawn before.
int CVistrel::GetPaintCount(int view) const
{
    return IsView(view) ? m_paintCounts[size_t(view)] : 0;
}

quint64 CVistrel::GetDrawnPictures(int view) const
{
    return IsView(view) ? m_drawnPictures[size_t(view)] : 0;
}

// Runs on the stall timer and once more from UpdateStallCheck when that timer stops. The page is
// copied under the layout lock first, so that the two locks are not held together.
void CVistrel::CheckStalls()
{
    const int64_t now = Vistrel::CStallWatch::Now();
    std::bitset<kMaxViews> shown;
    {
        std::shared_lock<std::shared_mutex> locker(m_layoutLock);
        for (int view : m_pager.ShownViews())
            shown.set(size_t(view));
    }
    std::bitset<kMaxViews> stalled;
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        // A view that was not on the page at the last check starts its waiting time now, before it
        // is judged, so turning the page does not bring up stall marks at once. Hidden views,
        // views without a live decoder and those in instant playback do not count as stalled.
        for (size_t view = 0; view < shown.size(); ++view) {
            if (!shown[view])
                continue;
            // Pictures of views off the page may not have been delivered.
            if (!m_stallShown[view])
                m_stallWatch.Restart(int(view), now);
            const CViewState& state = m_views[view];
            if (state.pDecoder && !state.bInstantPlay && m_stallWatch.IsStalled(int(view), now))
                stalled.set(view);
        }
    }
    m_stallShown = shown;
    // Repaints only when a mark appears or goes, not at every tick.
    if (stalled != m_stalled) {
        m_stalled = stalled;
        ScheduleRepaint();
    }
}

// Gives the result of the last check, so it can lag behind the stream by one interval.
bool CVistrel::IsStalled(int view) const
{
    return IsView(view) && m_stalled[size_t(view)];
}

void CVistrel::SetDecoder(int view, CDecoderInterface* decoder)
{
    // Restarted before the decoder is stored. The other way round, a check in between could judge
    // the new decoder by the arrival time of the old one.
    m_stallWatch.Restart(view, Vistrel::CStallWatch::Now());
    SetState(view, &CViewState::pDecoder, decoder);
    WatchStalls();
}

bool CVistrel::IsCheckingStalls() const
{
    return m_stallTimer.isActive();
}

void CVistrel::WatchStalls()
{
    // Runs at once on this object's thread and is queued from others, since the timer may only be
    // started and stopped there.
    QMetaObject::invokeMethod(this, &CVistrel::UpdateStallCheck, Qt::AutoConnection);
}

// Lets the timer run only while there is a window and at least one view with a live decoder
// outside instant playback.
void CVistrel::UpdateStallCheck()
{
    bool watched = false;
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        watched = std::any_of(m_views.begin(), m_views.end(),
                              [](const CViewState& state) { return state.pDecoder && !state.bInstantPlay; });
    }
    if (watched && m_surface && !m_stallTimer.isActive()) {
        m_stallTimer.start();
    } else if (!(watched && m_surface) && m_stallTimer.isActive()) {
        m_stallTimer.stop();
        // Clears the marks; views shown when the checks start again are watched afresh.
        CheckStalls();
        // Must follow CheckStalls, which has just filled the set with the views on show.
        m_stallShown.reset();
    }
}

void CVistrel::SetPBDecoder(int view, CDecoderInterface* decoder)
{
    SetState(view, &CViewState::pPlaybackDecoder, decoder);
}

void CVistrel::ClearVideo(int view)
{
    if (!IsView(view))
        return;
    m_pictures[size_t(view)].Clear();
    ScheduleRepaint();
}

bool CVistrel::GetImage(int view, QImage& image, QString& name) const
{
    // Takes the newest picture, even one the window has not drawn yet, and does not use it up. The
    // image handed out shares its pixels with the store, which reuses only images that nobody else
    // holds, so a caller may keep it. The name has no extension.
    Vistrel::CViewPicture::Held picture;
    if (!IsView(view) || !m_pictures[size_t(view)].Get(picture))
        return false;
    image = picture.image;
    name = FileNameOf(GetState(view, &CViewState::strCaption));
    return true;
}

// ---------------------------------------------------------------------------
// Per view

bool CVistrel::UpdateState(int view, const std::function<void(CViewState&)>& change)
{
    // The change runs under m_stateLock, which is not recursive, so it must not call this class's
    // getters or setters. Fields set in one change are seen together by Paint. The repaint is
    // asked for after the unlock.
    if (!IsView(view))
        return false;
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        change(m_views[size_t(view)]);
    }
    ScheduleRepaint();
    return true;
}

// Copies the whole state, so its fields belong together. For an invalid view the caller's object
// stays as it was; ControlsOf relies on this and goes on with defaults.
bool CVistrel::ReadState(int view, CViewState& state) const
{
    if (!IsView(view))
        return false;
    std::lock_guard<std::mutex> lock(m_stateLock);
    state = m_views[size_t(view)];
    return true;
}

// The member pointer picks the field, which lets the simple setters share one lock and one
// repaint. An invalid view is ignored.
template <typename Value>
void CVistrel::SetState(int view, Value CViewState::*field, const Value& value)
{
    UpdateState(view, [&](CViewState& state) { state.*field = value; });
}

// An invalid view yields an empty value: false, zero, an empty string or an invalid time.
template <typename Value>
Value CVistrel::GetState(int view, Value CViewState::*field) const
{
    if (!IsView(view))
        return Value();
    std::lock_guard<std::mutex> lock(m_stateLock);
    return m_views[size_t(view)].*field;
}

// Takes m_stateLock itself, so it must not be called from inside a change.
CSurfaceSettings CVistrel::Settings() const
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    return m_settings;
}

void CVistrel::EnableControl(int view, bool on)
{
    SetState(view, &CViewState::bControl, on);
}

void CVistrel::ShowLiveControlBtn(int view, int button, bool show)
{
    UpdateState(view, [&](CViewState& state) { state.mapLiveButtons.insert(button, show); });
}

void CVistrel::SetCaption(int view, const QString& caption)
{
    SetState(view, &CViewState::strCaption, caption);
}

void CVistrel::SetCaptionBgColor(int view, const QColor& color)
{
    SetState(view, &CViewState::captionBgColor, color);
}

void CVistrel::SetDrawDisconnect(int view, bool on)
{
    SetState(view, &CViewState::bDrawDisconnect, on);
}

QString CVistrel::GetCaption(int view) const
{
    return GetState(view, &CViewState::strCaption);
}

bool CVistrel::IsDrawDisconnect(int view) const
{
    return GetState(view, &CViewState::bDrawDisconnect);
}

void CVistrel::SetEventState(int view, int state)
{
    SetState(view, &CViewState::nEventState, state);
}

void CVistrel::SetEventChannel(int view, bool on)
{
    SetState(view, &CViewState::bEventChannel, on);
}

bool CVistrel::IsEnableEventChannel(int view) const
{
    return GetState(view, &CViewState::bEventChannel);
}

void CVistrel::SetEnableERecord(int view, bool on)
{
    SetState(view, &CViewState::bERecord, on);
}

bool CVistrel::IsEnableERecord(int view) const
{
    return GetState(view, &CViewState::bERecord);
}

void CVistrel::SetEnableMic(int view, bool on)
{
    SetState(view, &CViewState::bMic, on);
}

bool CVistrel::IsEnableMic(int view) const
{
    return GetState(view, &CViewState::bMic);
}

void CVistrel::SetEnableAudio(int view, bool on)
{
    if (!IsView(view))
        return;
    m_audioOn[size_t(view)] = on;
    std::lock_guard<std::mutex> lock(m_audioMutex);
    if (on && !m_audioSink) {
        m_audioSink = std::make_unique<CWaveAudioSink>();
        // Makes the first block that PlayAudio accepts open the device, whatever its format.
        m_audioRate = m_audioChannels = 0;
        // Hands the new sink the volume and mute that were set while there was none.
        ApplyAudioSettings();
    } else if (!on && m_audioSink) {
        // The sink itself stays for the other views; only its buffer is cleared.
        m_audioSink->ClearBuffer();
    }
}

bool CVistrel::IsEnableAudio(int view) const
{
    return IsView(view) && m_audioOn[size_t(view)];
}

void CVistrel::SetEnablePTZ(int view, bool on)
{
    SetState(view, &CViewState::bPtz, on);
}

// Entering instant playback starts it playing and leaving it stops it. The view also drops out of
// or returns to the stall watch, which may start or stop the timer.
void CVistrel::SetEnableInstPlay(int view, bool on)
{
    UpdateState(view, [&](CViewState& state) {
        state.bInstantPlay = on;
        state.bPlaying = on;
    });
    WatchStalls();
}

void CVistrel::SetEnableDigitalZoom(int view, bool on)
{
    // Switching either way resets factor and centre, so zooming begins with the whole picture and
    // no old section is left behind.
    UpdateState(view, [&](CViewState& state) {
        state.bDigitalZoom = on;
        state.fZoom = Vistrel::CPictureGeometry::kMinZoom;
        state.zoomCentre = QPointF(0.5, 0.5);
    });
}

bool CVistrel::IsEnableDigitalZoom(int view) const
{
    return GetState(view, &CViewState::bDigitalZoom);
}

void CVistrel::SetEnableAspectRatio(int view, bool on, DISP_ASPECT_RATIO ratio)
{
    UpdateState(view, [&](CViewState& state) {
        state.bAspectRatio = on;
        state.eAspectRatio = ratio;
    });
}

bool CVistrel::IsEnableAspectRatio(int view) const
{
    return GetState(view, &CViewState::bAspectRatio);
}

void CVistrel::SetEnableRotation(int view, bool on, float angle)
{
    UpdateState(view, [&](CViewState& state) {
        state.bRotation = on;
        // Infinity and NaN become 0, because a NaN would spread through all geometry computed from
        // the angle. Finite angles are kept as given, so 450 stays 450.
        state.fRotationAngle = std::isfinite(angle) ? angle : 0.0f;
    });
}

float CVistrel::GetRotationAngle(int view) const
{
    return GetState(view, &CViewState::fRotationAngle);
}

void CVistrel::SetShowVARuleOverlay(int view, bool on)
{
    SetState(view, &CViewState::bVARuleOverlay, on);
}

void CVistrel::SetShowVAObjectOverlay(int view, bool on)
{
    SetState(view, &CViewState::bVAObjectOverlay, on);
}

bool CVistrel::IsShowVARuleOverlay(int view) const
{
    return GetState(view, &CViewState::bVARuleOverlay);
}

bool CVistrel::IsShowVAObjectOverlay(int view) const
{
    return GetState(view, &CViewState::bVAObjectOverlay);
}

bool CVistrel::IsEnableAutoFocus(int view) const
{
    return GetState(view, &CViewState::bAutoFocus);
}

// ---------------------------------------------------------------------------
// Instant-playback time bar

void CVistrel::SetStartTimeBarTime(int view, const QDateTime& time)
{
    SetState(view, &CViewState::timeBarStart, time);
}

bool CVistrel::GetStartTimeBarTime(int view, QDateTime& time) const
{
    const QDateTime start = GetState(view, &CViewState::timeBarStart);
    // A time that was never set is invalid, and so is the one GetState returns for an invalid
    // view; in both cases time keeps its value.
    if (!start.isValid())
        return false;
    time = start;
    return true;
}

void CVistrel::SetCurTimeBar(int view, const QDateTime& time)
{
    SetState(view, &CViewState::timeBarCurrent, time);
}

QDateTime CVistrel::GetCurTimeBar(int view) const
{
    return GetState(view, &CViewState::timeBarCurrent);
}

void CVistrel::SetForwardSpeed(int view, int speed)
{
    // The backward speed keeps its number; bBackward tells which of the two holds. Setting a speed
    // also counts as pressing play.
    UpdateState(view, [&](CViewState& state) {
        state.nForwardSpeed = speed;
        state.bBackward = false;
        state.bPlaying = true;
    });
}

void CVistrel::SetBackwardSpeed(int view, int speed)
{
    UpdateState(view, [&](CViewState& state) {
        state.nBackwardSpeed = speed;
        state.bBackward = true;
        state.bPlaying = true;
    });
}

bool CVistrel::IsVisibleTimeBar(int view) const
{
    return GetState(view, &CViewState::bInstantPlay) && IsShowChannel(view);
}

bool CVistrel::IsBgClick(int view) const
{
    const CVistrelSurface* surface = m_surface.data();
    return surface && surface->Input().IsBackgroundHeld(view);
}

bool CVistrel::IsTimeBarClick(int view) const
{
    const CVistrelSurface* surface = m_surface.data();
    return surface && surface->Input().IsTimeBarHeld(view);
}

void CVistrel::SetRecInfo(int view, const QMap<qint64, bool>& minutes)
{
    SetState(view, &CViewState::mapRecordedMinutes, minutes);
}

int CVistrel::GetEventState(int view) const
{
    return GetState(view, &CViewState::nEventState);
}

bool CVistrel::IsEnableInstPlay(int view) const
{
    return GetState(view, &CViewState::bInstantPlay);
}

int CVistrel::GetForwardSpeed(int view) const
{
    return GetState(view, &CViewState::nForwardSpeed);
}

bool CVistrel::IsPlaying(int view) const
{
    return GetState(view, &CViewState::bPlaying);
}

int CVistrel::GetBackwardSpeed(int view) const
{
    return GetState(view, &CViewState::nBackwardSpeed);
}

QMap<qint64, bool> CVistrel::GetRecInfo(int view) const
{
    return GetState(view, &CViewState::mapRecordedMinutes);
}

bool CVistrel::IsMicMute() const
{
    return Settings().bMicMute;
}

bool CVistrel::IsAudioMute() const
{
    return Settings().bAudioMute;
}

// ---------------------------------------------------------------------------
// Whole surface

void CVistrel::ChangeSettings(const std::function<void(CSurfaceSettings&)>& change)
{
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        change(m_settings);
    }
    ScheduleRepaint();
}

void CVistrel::SetMicVolume(int volume)
{
    ChangeSettings([&](CSurfaceSettings& settings) { settings.nMicVolume = volume; });
}

void CVistrel::SetAudioVolume(int volume)
{
    // Held within 0 to 100, so 130 is kept as 100. The setting is stored before the sink is told,
    // because ApplyAudioSettings reads it back; without a sink it waits for SetEnableAudio to make
    // one.
    ChangeSettings([&](CSurfaceSettings& settings) { settings.nAudioVolume = std::clamp(volume, 0, 100); });
    std::lock_guard<std::mutex> lock(m_audioMutex);
    ApplyAudioSettings();
}

void CVistrel::SetMicMute(bool mute)
{
    ChangeSettings([&](CSurfaceSettings& settings) { settings.bMicMute = mute; });
}

void CVistrel::SetAudioMute(bool mute)
{
    ChangeSettings([&](CSurfaceSettings& settings) { settings.bAudioMute = mute; });
    std::lock_guard<std::mutex> lock(m_audioMutex);
    ApplyAudioSettings();
}

// The caller holds m_audioMutex, and Settings takes m_stateLock inside it. Code that holds
// m_stateLock must therefore not wait for m_audioMutex, or the two could block each other.
void CVistrel::ApplyAudioSettings()
{
    if (!m_audioSink)
        return;
    const CSurfaceSettings settings = Settings();
    m_audioSink->SetVolume(settings.nAudioVolume);
    m_audioSink->SetMute(settings.bAudioMute);
}

void CVistrel::SetLock(bool lock)
{
    // Stored before the cancel, so that whatever the end of the gesture sets off already finds the
    // surface locked. The cancel itself runs only on the surface's own thread, where the input is
    // handled.
    ChangeSettings([&](CSurfaceSettings& settings) { settings.bLocked = lock; });
    // A gesture held when the lock comes ends here; a PTZ hold gets its release.
    if (lock && m_surface && QThread::currentThread() == m_surface->thread())
        m_surface->Input().Cancel();
}

bool CVistrel::IsLocked() const
{
    return Settings().bLocked;
}

void CVistrel::SetDateTimeFormat(const QString& format)
{
    ChangeSettings([&](CSurfaceSettings& settings) { settings.strDateTimeFormat = format; });
}

void CVistrel::ShowRecordStatus(bool show)
{
    ChangeSettings([&](CSurfaceSettings& settings) { settings.bShowRecordStatus = show; });
}

void CVistrel::ShowChannelName(bool show)
{
    ChangeSettings([&](CSurfaceSettings& settings) { settings.bShowChannelName = show; });
}

void CVistrel::ShowDateTime(bool show)
{
    ChangeSettings([&](CSurfaceSettings& settings) { settings.bShowDateTime = show; });
}

void CVistrel::SetDisconnectMsg(const QString& message)
{
    ChangeSettings([&](CSurfaceSettings& settings) { settings.strDisconnectMessage = message; });
}

void CVistrel::SetTooltip(DisplayButtonType button, const QString& text)
{
    m_images.SetTooltip(button, text);
}

// ---------------------------------------------------------------------------
// Skin pictures

void CVistrel::SetBgImage(QImage& image)
{
    m_images.SetPicture(Vistrel::CSkinImages::Background, image);
    ScheduleRepaint();
}

void CVistrel::SetButtonImage(DisplayButtonType button, VistrelBtnState state, QImage& image)
{
    m_images.SetButtonImage(button, state, image);
    ScheduleRepaint();
}

// Unlike the background and button pictures, this one and those set below ask for no repaint; they
// show when the surface is next painted.
void CVistrel::SetRotInfoBgImage(QImage& image)
{
    m_images.SetPicture(Vistrel::CSkinImages::RotationInfoBackground, image);
}

void CVistrel::SetStallImage(QImage& image)
{
    m_images.SetPicture(Vistrel::CSkinImages::StallMark, image);
}

void CVistrel::SetPtzBgImage(QImage& image)
{
    m_images.SetPicture(Vistrel::CSkinImages::PtzBackground, image);
}

void CVistrel::SetPtzCenterArrowImage(QImage& image)
{
    m_images.SetPicture(Vistrel::CSkinImages::PtzCenterArrow, image);
}

void CVistrel::SetHandleOverImage(QImage& image)
{
    m_images.SetPicture(Vistrel::CSkinImages::HandleOver, image);
}

void CVistrel::SetHandleClickImage(QImage& image)
{
    m_images.SetPicture(Vistrel::CSkinImages::HandleClick, image);
}

void CVistrel::SetFingerOverImage(QImage& image)
{
    m_images.SetPicture(Vistrel::CSkinImages::FingerOver, image);
}

void CVistrel::SetFingerClickImage(QImage& image)
{
    m_images.SetPicture(Vistrel::CSkinImages::FingerClick, image);
}

void CVistrel::SetFont(QFont* font)
{
    // Null keeps the present font.
    if (font)
        m_images.SetFont(*font);
    ScheduleRepaint();
}

QImage CVistrel::GetSkinButtonImage(DisplayButtonType button, VistrelBtnState state) const
{
    return m_images.ButtonImage(button, state);
}

QImage CVistrel::GetSkinPicture(Vistrel::CSkinImages::Picture picture) const
{
    return m_images.GetPicture(picture);
}

QFont CVistrel::GetSkinFont() const
{
    return m_images.Font();
}

// Places the controls through the same PlaceControls as Paint, with the current hover and row
// offset, so the rectangle matches what a paint at this moment would draw.
QRect CVistrel::GetButtonRect(int view, DisplayButtonType button) const
{
    return ControlsOf(view, InteractionOf(view)).RectOf(button);
}

QRect CVistrel::GetTimeBarRect(int view) const
{
    return ControlsOf(view, InteractionOf(view)).TimeBar();
}

// ---------------------------------------------------------------------------
// Window side

int CVistrel::ViewAt(const QPoint& point) const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    return m_pager.ViewAt(point, m_surfaceSize);
}

bool CVistrel::IsInEditSelection(int view) const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    return view >= 0 && m_pager.EditSelection().contains(view);
}

void CVistrel::ClickView(int view, bool extend)
{
    {
        std::unique_lock<std::shared_mutex> locker(m_layoutLock);
        // Extending is tried first and, when it succeeds, leaves the selected view alone; when it
        // fails the click selects as usual. If that fails too, nothing is repainted or announced.
        if (!(extend && m_pager.ExtendSelection(view)) && !m_pager.Select(view))
            return;
    }
    ScheduleRepaint();
    // Sent after the unlock, so that a slot may change the layout or page. A click meant to extend
    // is not announced, even if it ended up selecting.
    if (!extend)
        emit signalChannelSelect(view);
}

CVistrelSurface::ContextMenu CVistrel::ContextMenuOf(int view) const
{
    // Editing a layout concerns the whole surface and so comes before the mode of the view under
    // the pointer.
    if (IsEnableCustomLayout())
        return CVistrelSurface::CustomLayoutMenu;
    CViewState state;
    if (!ReadState(view, state))
        return CVistrelSurface::NormalMenu;
    // Names every mode and has no default, so that a compiler can warn when a new one is added
    // without a menu.
    switch (state.ActiveMode()) {
    case CViewState::InstantPlay: return CVistrelSurface::InstantPlayMenu;
    case CViewState::Ptz: return CVistrelSurface::PtzMenu;
    case CViewState::DigitalZoom: return CVistrelSurface::DigitalZoomMenu;
    case CViewState::Rotation: return CVistrelSurface::RotationMenu;
    case CViewState::Normal: break;
    }
    return CVistrelSurface::NormalMenu;
}

CViewInteraction CVistrel::InteractionOf(int view) const
{
    // Without a window there is no pointer, so nothing is hovered or held.
    return m_surface ? m_surface->Input().InteractionOf(view) : CViewInteraction();
}

CViewControls CVistrel::ControlsOf(int view, const CViewInteraction& interaction) const
{
    QRect rect;
    bool selected = false, editing = false;
    {
        // One lock for all three values, so that the rectangle, selection and editing flag
        // describe the same moment.
        std::shared_lock<std::shared_mutex> locker(m_layoutLock);
        rect = m_pager.ViewRect(view, m_surfaceSize);
        selected = view == m_pager.Selected();
        editing = m_pager.IsEditing();
    }
    CViewState state;
    ReadState(view, state);
    return PlaceControls(view, rect, state, selected, Settings(), editing, interaction);
}

// Shared by Paint and the rectangle queries, which keeps drawing and hit areas alike. It takes the
// state and settings as arguments so that Paint can pass its copies. The input only points at the
// state, which must live through the call.
CViewControls CVistrel::PlaceControls(int view, const QRect& rect, const CViewState& state, bool selected,
                                      const CSurfaceSettings& settings, bool editing,
                                      const CViewInteraction& interaction) const
{
    CViewControls::Input input;
    input.rect = rect;
    input.state = &state;
    input.images = &m_images;
    input.live = m_live;
    input.audioOn = IsEnableAudio(view);
    input.showRecordStatus = settings.bShowRecordStatus;
    input.locked = settings.bLocked;
    input.editing = editing;
    input.selected = selected;
    input.hovered = interaction.hovered;
    input.rowOffset = interaction.rowOffset;
    input.rotating = interaction.rotating;
    input.handleAngle = interaction.handleAngle;
    return CViewControls::Place(input);
}

void CVistrel::SetSurfaceSize(const QSize& size)
{
    std::unique_lock<std::shared_mutex> locker(m_layoutLock);
    m_surfaceSize = size;
}

// Uses up a waiting picture, so Paint calls it once for each view it really draws.
void CVistrel::TakePicture(int view, int64_t paintAt, CViewPainter::View& item)
{
    Vistrel::CViewPicture::Held picture;
    bool more = false;
    const bool drawn = m_pictures[size_t(view)].Draw(picture, more);
    // The next waiting picture gets a display frame of its own instead of being skipped.
    if (more)
        ScheduleViewRepaint(view);
    if (!drawn)
        return;
    item.picture = picture.image;
    item.frameTime = picture.frameTime;
    uint64_t& last = m_drawnSequence[size_t(view)];
    // A repaint of a picture already drawn still fills the item but is left out of the counts.
    if (picture.sequence == last)
        return;
    if (paintAt && picture.storedAt)
        Vistrel::CStageTimes::Sample(Vistrel::CStageTimes::StoreToPaint, paintAt - picture.storedAt);
    // A gap in the sequence means pictures replaced before the window drew them: after 7 comes 10,
    // so 8 and 9 count as 2. The first picture, with last still zero, has nothing to compare with.
    if (last && picture.sequence > last + 1)
        Vistrel::CStageTimes::Count(Vistrel::CStageTimes::Replaced, picture.sequence - last - 1);
    last = picture.sequence;
    ++m_drawnPictures[size_t(view)];
}

void CVistrel::Paint(QPainter& painter, const QSize& size, const QRegion& region)
{
    const Vistrel::CStageTimes::Scope stage(Vistrel::CStageTimes::Paint);
    const int64_t paintAt = Vistrel::CStageTimes::Stamp();
    if (paintAt && m_paintDueAt)
        Vistrel::CStageTimes::Sample(Vistrel::CStageTimes::FrameLate, paintAt - m_paintDueAt);
    // Cleared so that a paint the window system asks for by itself is not measured against an old
    // frame.
    m_paintDueAt = 0;
    QList<QPair<int, CViewPainter::View>> views;
    bool editing = false;
    {
        std::shared_lock<std::shared_mutex> locker(m_layoutLock);
        editing = m_pager.IsEditing();
        const QList<int> marked = m_pager.EditSelection();
        for (int view : m_pager.ShownViews()) {
            CViewPainter::View item;
            item.rect = m_pager.ViewRect(view, size);
            item.selected = view == m_pager.Selected();
            item.marked = marked.contains(view);
            item.stalled = m_stalled[size_t(view)];
            // Views outside the region are left out altogether, so their waiting pictures are not
            // used up without being seen.
            if (!item.rect.isEmpty() && region.intersects(item.rect))
                views.append(qMakePair(view, item));
        }
    }
    // Whole copies, so that setters on other threads never show half done.
    std::vector<CViewState> states(size_t(views.size()));
    CSurfaceSettings settings;
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        for (int index = 0; index < views.size(); ++index)
            states[size_t(index)] = m_views[size_t(views[index].first)];
        settings = m_settings;
    }
    painter.setClipRegion(region);
    // Views draw their own background.
    QRegion uncovered = region;
    // What remains is the part of the region that no view covers, such as empty cells, and is
    // filled with black.
    for (const auto& view : views)
        uncovered -= view.second.rect;
    for (const QRect& rect : uncovered)
        painter.fillRect(rect, Qt::black);
    CViewPainter viewPainter(painter, m_images, settings, m_texts);
    COverlayPainter overlayPainter(painter);
    CControlPainter controlPainter(painter, m_images);
    for (int index = 0; index < views.size(); ++index) {
        auto& [view, item] = views[index];
        const CViewState& state = states[size_t(index)];
        // Points into the vector, which is not resized after this, so the pointer holds until the
        // view is painted.
        item.state = &state;
        // Before the controls and the painting, because the overlay below needs the size of the
        // picture really drawn.
        TakePicture(view, paintAt, item);
        ++m_paintCounts[size_t(view)];
        const CViewInteraction interaction = InteractionOf(view);
        // Placed before the view is painted, since PaintView is told the area that the markers
        // take up.
        const CViewControls controls = PlaceControls(view, item.rect, state, item.selected, settings, editing, interaction);
        item.markers = controls.MarkerArea();
        viewPainter.PaintView(item);
        overlayPainter.Paint(item.rect, item.picture.size(), state);
        // Controls come last, over picture and overlay, and are clipped to their view. The restore
        // brings back the clip of the whole region for the next view.
        painter.save();
        painter.setClipRect(item.rect);
        controlPainter.Paint(controls, state, interaction);
        painter.restore();
    }
    QPoint at;
    QString tooltip;
    // Drawn after all views, so that a tooltip reaching past its own view lies over the
    // neighbours; the surface's rectangle goes along as its bounds.
    if (m_surface && m_surface->Input().Tooltip(at, tooltip))
        controlPainter.PaintTooltip(at, tooltip, QRect(QPoint(0, 0), size));
}
