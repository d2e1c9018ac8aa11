#include "CVistrel.h"

#include "CViewPainter.h"
#include "CWaveAudioSink.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

using Vistrel::CViewPainter;
using Vistrel::CViewState;

namespace {
constexpr int kMaxAudioChannels = 8;
constexpr uint32_t kMaxAudioRate = 192000;
constexpr uint32_t kMaxAudioBytes = 1u << 20;

bool IsVideoKind(uint32_t kind)
{
    return kind <= uint32_t(AVCODEC_TYPE_H265);
}

bool IsAudioKind(uint32_t kind)
{
    return kind >= uint32_t(AVCODEC_TYPE_PCM) && kind <= uint32_t(AVCODEC_TYPE_AAC);
}

// A caption made safe to stand as a file name: letters, digits, blanks, '-' and '_'.
QString FileNameOf(const QString& caption)
{
    QString name = caption.trimmed();
    for (QChar& character : name) {
        if (!character.isLetterOrNumber() && character != QLatin1Char(' ') && character != QLatin1Char('-'))
            character = QLatin1Char('_');
    }
    return name;
}
} // namespace

CVistrel* CVistrel::CreateVistrel()
{
    return new CVistrel;
}

void CVistrel::DestroyVistrel(CVistrel* vistrel)
{
    delete vistrel;
}

CVistrel::CVistrel(QObject* parent) : QObject(parent)
{
    m_repaintTimer.setInterval(kRepaintMs);
    connect(&m_repaintTimer, &QTimer::timeout, this, &CVistrel::RepaintIfPending);
}

CVistrel::~CVistrel()
{
    Destroy();
}

bool CVistrel::Create(int views, const QRect& geometry, bool, QWidget*)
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
    if (!m_surface && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_surface = new CVistrelSurface(*this);
        m_repaintTimer.start();
    }
    if (m_surface)
        m_surface->setGeometry(geometry);
    m_created = true;
    return true;
}

void CVistrel::Destroy()
{
    m_repaintTimer.stop();
    delete m_surface.data();
    {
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
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->devicePixelRatio() : 1.0;
}

// ---------------------------------------------------------------------------
// Layouts and pages

bool CVistrel::SetViewLayout(int layout)
{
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

bool CVistrel::SetSelect(int view)
{
    std::unique_lock<std::shared_mutex> locker(m_layoutLock);
    ScheduleRepaint();
    return m_pager.Select(view);
}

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

bool CVistrel::GetRect(int view, QRect& rect) const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    const QRect shown = m_pager.ViewRect(view, m_surfaceSize);
    if (shown.isEmpty())
        return false;
    rect = shown;
    return true;
}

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
    if (!IsShowChannel(info.nChannel))
        return false;
    const auto format = _DISP_VIDEO_OUTPUT(info.pFormat ? *info.pFormat : uint32_t(DISP_VIDEO_I420));
    if (!m_pictures[size_t(info.nChannel)].Store(info.picture, format, info.nFrameTime))
        return false;
    ScheduleRepaint();
    return true;
}

bool CVistrel::PlayAudio(const _MEDIA_INFO_T& info)
{
    if (!m_audioOn[size_t(info.nChannel)])
        return false;
    const _DECODED_PICTURE& pcm = info.picture;
    const int channels = int(pcm.nStride12);
    const uint32_t rate = info.nAudio2 ? info.nAudio2 : pcm.nHeight;
    if (!pcm.pPlane0 || pcm.nBytes == 0 || pcm.nBytes > kMaxAudioBytes || channels < 1 || channels > kMaxAudioChannels
        || rate == 0 || rate > kMaxAudioRate)
        return false;
    std::lock_guard<std::mutex> lock(m_audioMutex);
    if (!m_audioSink)
        return false;
    if (int(rate) != m_audioRate || channels != m_audioChannels) {
        m_audioRate = int(rate);
        m_audioChannels = channels;
        m_audioSink->ReCreateOutputDevice(m_audioRate, m_audioChannels, 16);
    }
    return m_audioSink->SetBuffer(pcm.pPlane0, pcm.nBytes);
}

void CVistrel::ScheduleRepaint()
{
    m_repaintPending = true;
}

void CVistrel::RepaintIfPending()
{
    if (m_repaintPending.exchange(false) && m_surface)
        m_surface->update();
}

void CVistrel::SetDecoder(int view, CDecoderInterface* decoder)
{
    SetState(view, &CViewState::pDecoder, decoder);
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
    if (!IsView(view) || !m_pictures[size_t(view)].Get(image))
        return false;
    name = FileNameOf(m_views[size_t(view)].strCaption);
    return true;
}

// ---------------------------------------------------------------------------
// Per view

CViewState* CVistrel::State(int view)
{
    return IsView(view) ? &m_views[size_t(view)] : nullptr;
}

const CViewState* CVistrel::State(int view) const
{
    return IsView(view) ? &m_views[size_t(view)] : nullptr;
}

template <typename Value>
void CVistrel::SetState(int view, Value CViewState::*field, const Value& value)
{
    if (CViewState* state = State(view)) {
        state->*field = value;
        ScheduleRepaint();
    }
}

template <typename Value>
Value CVistrel::GetState(int view, Value CViewState::*field) const
{
    const CViewState* state = State(view);
    return state ? state->*field : Value();
}

void CVistrel::EnableControl(int view, bool on)
{
    SetState(view, &CViewState::bControl, on);
}

void CVistrel::ShowLiveControlBtn(int view, int button, bool show)
{
    if (CViewState* state = State(view))
        state->mapLiveButtons.insert(button, show);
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
        m_audioRate = m_audioChannels = 0;
        ApplyAudioSettings();
    } else if (!on && m_audioSink) {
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

void CVistrel::SetEnableInstPlay(int view, bool on)
{
    SetState(view, &CViewState::bInstantPlay, on);
}

void CVistrel::SetEnableDigitalZoom(int view, bool on)
{
    SetState(view, &CViewState::bDigitalZoom, on);
}

bool CVistrel::IsEnableDigitalZoom(int view) const
{
    return GetState(view, &CViewState::bDigitalZoom);
}

void CVistrel::SetEnableAspectRatio(int view, bool on, DISP_ASPECT_RATIO ratio)
{
    SetState(view, &CViewState::bAspectRatio, on);
    SetState(view, &CViewState::eAspectRatio, ratio);
}

bool CVistrel::IsEnableAspectRatio(int view) const
{
    return GetState(view, &CViewState::bAspectRatio);
}

void CVistrel::SetEnableRotation(int view, bool on, float angle)
{
    SetState(view, &CViewState::bRotation, on);
    SetState(view, &CViewState::fRotationAngle, std::isfinite(angle) ? angle : 0.0f);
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
    const CViewState* state = State(view);
    if (!state || !state->timeBarStart.isValid())
        return false;
    time = state->timeBarStart;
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
    SetState(view, &CViewState::nForwardSpeed, speed);
}

void CVistrel::SetBackwardSpeed(int view, int speed)
{
    SetState(view, &CViewState::nBackwardSpeed, speed);
}

bool CVistrel::IsVisibleTimeBar(int view) const
{
    return GetState(view, &CViewState::bInstantPlay);
}

// The time bar takes no mouse input yet, so it is never being pressed.
bool CVistrel::IsBgClick(int) const
{
    return false;
}

bool CVistrel::IsTimeBarClick(int) const
{
    return false;
}

void CVistrel::SetRecInfo(int view, const QMap<qint64, bool>& minutes)
{
    SetState(view, &CViewState::mapRecordedMinutes, minutes);
}

// ---------------------------------------------------------------------------
// Whole surface

void CVistrel::SetMicVolume(int volume)
{
    m_settings.nMicVolume = volume;
}

void CVistrel::SetAudioVolume(int volume)
{
    m_settings.nAudioVolume = std::clamp(volume, 0, 100);
    std::lock_guard<std::mutex> lock(m_audioMutex);
    ApplyAudioSettings();
}

void CVistrel::SetMicMute(bool mute)
{
    m_settings.bMicMute = mute;
}

void CVistrel::SetAudioMute(bool mute)
{
    m_settings.bAudioMute = mute;
    std::lock_guard<std::mutex> lock(m_audioMutex);
    ApplyAudioSettings();
}

void CVistrel::ApplyAudioSettings()
{
    if (!m_audioSink)
        return;
    m_audioSink->SetVolume(m_settings.nAudioVolume);
    m_audioSink->SetMute(m_settings.bAudioMute);
}

void CVistrel::SetLock(bool lock)
{
    m_settings.bLocked = lock;
}

void CVistrel::SetDateTimeFormat(const QString& format)
{
    m_settings.strDateTimeFormat = format;
    ScheduleRepaint();
}

void CVistrel::ShowRecordStatus(bool show)
{
    m_settings.bShowRecordStatus = show;
    ScheduleRepaint();
}

void CVistrel::ShowChannelName(bool show)
{
    m_settings.bShowChannelName = show;
    ScheduleRepaint();
}

void CVistrel::ShowDateTime(bool show)
{
    m_settings.bShowDateTime = show;
    ScheduleRepaint();
}

void CVistrel::SetDisconnectMsg(const QString& message)
{
    m_settings.strDisconnectMessage = message;
    ScheduleRepaint();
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
}

void CVistrel::SetRotInfoBgImage(QImage& image)
{
    m_images.SetPicture(Vistrel::CSkinImages::RotationInfoBackground, image);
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

// ---------------------------------------------------------------------------
// Window side

int CVistrel::ViewAt(const QPoint& point) const
{
    std::shared_lock<std::shared_mutex> locker(m_layoutLock);
    return m_pager.ViewAt(point, m_surfaceSize);
}

void CVistrel::ClickView(int view, bool extend)
{
    {
        std::unique_lock<std::shared_mutex> locker(m_layoutLock);
        if (!(extend && m_pager.ExtendSelection(view)) && !m_pager.Select(view))
            return;
    }
    ScheduleRepaint();
    if (!extend)
        emit signalChannelSelect(view);
}

CVistrelSurface::ContextMenu CVistrel::ContextMenuOf(int view) const
{
    if (IsEnableCustomLayout())
        return CVistrelSurface::CustomLayoutMenu;
    const CViewState* state = State(view);
    if (!state)
        return CVistrelSurface::NormalMenu;
    if (state->bInstantPlay)
        return CVistrelSurface::InstantPlayMenu;
    if (state->bPtz)
        return CVistrelSurface::PtzMenu;
    if (state->bDigitalZoom)
        return CVistrelSurface::DigitalZoomMenu;
    if (state->bRotation)
        return CVistrelSurface::RotationMenu;
    return CVistrelSurface::NormalMenu;
}

void CVistrel::SetSurfaceSize(const QSize& size)
{
    std::unique_lock<std::shared_mutex> locker(m_layoutLock);
    m_surfaceSize = size;
}

void CVistrel::Paint(QPainter& painter, const QSize& size)
{
    QList<QPair<int, CViewPainter::View>> views;
    {
        std::shared_lock<std::shared_mutex> locker(m_layoutLock);
        const QList<int> marked = m_pager.EditSelection();
        for (int view : m_pager.ShownViews()) {
            CViewPainter::View item;
            item.rect = m_pager.ViewRect(view, size);
            item.state = &m_views[size_t(view)];
            item.selected = view == m_pager.Selected();
            item.marked = marked.contains(view);
            if (!item.rect.isEmpty())
                views.append(qMakePair(view, item));
        }
    }
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    CViewPainter viewPainter(painter, m_images, m_settings);
    for (auto& [view, item] : views) {
        m_pictures[size_t(view)].Get(item.picture, &item.frameTime);
        viewPainter.PaintView(item);
    }
}
