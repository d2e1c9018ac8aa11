#pragma once

#include "CRepaintSchedule.h"
#include "CSkinImages.h"
#include "CStallWatch.h"
#include "CSurfaceSettings.h"
#include "CViewControls.h"
#include "CViewInteraction.h"
#include "CViewPager.h"
#include "CViewPainter.h"
#include "CViewPicture.h"
#include "CViewState.h"
#include "CVistrelSurface.h"
#include "VistrelDefine.h"
#include "VistrelExport.h"
#include "YVODefine.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <array>
#include <atomic>
#include <bitset>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>

class CDecoderInterface;
class CWaveAudioSink;
class QFont;
class QOpenGLContext;
class QPainter;
class QRegion;
class QWidget;
class QWindow;

// One display panel's video surface: views 0 to 63 laid out in pages by a layout,
// their state, their last pictures and the window that draws them with each view's
// buttons and markers. IsShowChannel, GetRect and MediaRender may be called from any
// thread, and so may the per-view and time-bar setters and getters: the window
// paints from whole copies of the view states. Everything else runs on the GUI
// thread. All state works without a window.
class VISTREL_CLASS CVistrel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxViews = Vistrel::CViewPager::kMaxViews;
    // How often shown views are checked for a stalled stream.
    static constexpr int kStallCheckMs = 40;

    static CVistrel* CreateVistrel();
    static void DestroyVistrel(CVistrel* vistrel);

    explicit CVistrel(QObject* parent = nullptr);
    ~CVistrel() override;

    // Surface. Create sets the number of views and the size; the window is made
    // when the process runs a GUI. live: a live surface (true) or a playback one
    // (false), which decides the views' buttons. The widget is where the caller
    // embeds the window.
    bool Create(int views, const QRect& geometry, bool live, QWidget* parent);
    void Destroy();
    bool IsCreated() const { return m_created; }
    CVistrelSurface* GetSurface() const;
    double GetDevicePixelRatio() const;
    // The surface draws without OpenGL: always null.
    QOpenGLContext* GetContext() const { return nullptr; }

    // Layouts and pages.
    bool SetViewLayout(int layout);
    int GetViewLayout() const;
    int GetViewCount(int layout) const;
    bool GetLayout(int layout, CLayoutItem& item) const;
    bool GetLayoutXml(int layout, QString& xml) const;
    void UpdateLayout(int layout, CLayoutItem& item);
    bool DeleteLayout(int layout);
    void GetCustomLayout(CCustomLayout& layouts) const;
    void SetCustomLayout(CCustomLayout& layouts);
    void SetEnableCustomLayout(bool on);
    bool IsEnableCustomLayout() const;
    // Merges the views selected while editing into one, or splits them into cells.
    bool SetMerge(bool merge);
    // keep: stores the edited layout under that number when it is a user layout,
    // else under a new number, and shows it; otherwise drops the edits.
    bool SaveLayout(int layout, QString name, bool keep);
    int GetCurPage() const;
    bool SetCurPage(int page);
    int GetSelect() const;
    bool SetSelect(int view);

    // Frame path, callable from any thread.
    bool IsShowChannel(int view) const;
    bool GetRect(int view, QRect& rect) const;
    // Draws a decoded picture, or plays decoded audio, in the view info->nChannel.
    // The flag is unused; callers pass false.
    bool MediaRender(_MEDIA_INFO_T* info, bool flag);

    void SetDecoder(int view, CDecoderInterface* decoder);
    void SetPBDecoder(int view, CDecoderInterface* decoder);
    void ClearVideo(int view);
    // The view's last picture and a name for its file (from the caption, may be empty).
    bool GetImage(int view, QImage& image, QString& name) const;

    // Per view.
    void EnableControl(int view, bool on);
    void ShowLiveControlBtn(int view, int button, bool show);
    void SetCaption(int view, const QString& caption);
    void SetCaptionBgColor(int view, const QColor& color);
    void SetDrawDisconnect(int view, bool on);
    QString GetCaption(int view) const;
    bool IsDrawDisconnect(int view) const;
    void SetEventState(int view, int state);
    void SetEventChannel(int view, bool on);
    bool IsEnableEventChannel(int view) const;
    void SetEnableERecord(int view, bool on);
    bool IsEnableERecord(int view) const;
    void SetEnableMic(int view, bool on);
    bool IsEnableMic(int view) const;
    void SetEnableAudio(int view, bool on);
    bool IsEnableAudio(int view) const;
    void SetEnablePTZ(int view, bool on);
    void SetEnableInstPlay(int view, bool on);
    void SetEnableDigitalZoom(int view, bool on);
    bool IsEnableDigitalZoom(int view) const;
    void SetEnableAspectRatio(int view, bool on, DISP_ASPECT_RATIO ratio);
    bool IsEnableAspectRatio(int view) const;
    // Angles 0, 90, 180, -90 and -180 degrees; the angle stays when rotation mode ends.
    void SetEnableRotation(int view, bool on, float angle);
    float GetRotationAngle(int view) const;
    void SetShowVARuleOverlay(int view, bool on);
    void SetShowVAObjectOverlay(int view, bool on);
    bool IsShowVARuleOverlay(int view) const;
    bool IsShowVAObjectOverlay(int view) const;
    bool IsEnableAutoFocus(int view) const;

    // Instant-playback time bar.
    void SetStartTimeBarTime(int view, const QDateTime& time);
    bool GetStartTimeBarTime(int view, QDateTime& time) const;
    void SetCurTimeBar(int view, const QDateTime& time);
    QDateTime GetCurTimeBar(int view) const;
    void SetForwardSpeed(int view, int speed);
    void SetBackwardSpeed(int view, int speed);
    // The view is in instant playback on the page shown.
    bool IsVisibleTimeBar(int view) const;
    // A mouse button is held on the view outside its time bar, or on its time bar.
    bool IsBgClick(int view) const;
    bool IsTimeBarClick(int view) const;
    void SetRecInfo(int view, const QMap<qint64, bool>& minutes);
    // What the views show, read back.
    int GetEventState(int view) const;
    bool IsEnableInstPlay(int view) const;
    int GetForwardSpeed(int view) const;
    // Whether the instant-playback play button shows its pause face (the playback plays).
    bool IsPlaying(int view) const;
    int GetBackwardSpeed(int view) const;
    QMap<qint64, bool> GetRecInfo(int view) const;
    bool IsMicMute() const;
    // The view shows its live stream as stalled: no picture for a while. GUI thread.
    bool IsStalled(int view) const;
    bool IsAudioMute() const;

    // Whole surface.
    void SetMicVolume(int volume);
    void SetAudioVolume(int volume);
    void SetMicMute(bool mute);
    void SetAudioMute(bool mute);
    void SetLock(bool lock);
    void SetDateTimeFormat(const QString& format);
    void ShowRecordStatus(bool show);
    void ShowChannelName(bool show);
    void ShowDateTime(bool show);
    void SetDisconnectMsg(const QString& message);
    void SetTooltip(DisplayButtonType button, const QString& text);

    // Skin pictures and font, copied.
    void SetBgImage(QImage& image);
    void SetButtonImage(DisplayButtonType button, VistrelBtnState state, QImage& image);
    void SetRotInfoBgImage(QImage& image);
    // The mark over a stalled view.
    void SetStallImage(QImage& image);
    void SetPtzBgImage(QImage& image);
    void SetPtzCenterArrowImage(QImage& image);
    void SetHandleOverImage(QImage& image);
    void SetHandleClickImage(QImage& image);
    void SetFingerOverImage(QImage& image);
    void SetFingerClickImage(QImage& image);
    void SetFont(QFont* font);
    // What the surface was handed, for reading.
    QImage GetSkinButtonImage(DisplayButtonType button, VistrelBtnState state) const;
    QImage GetSkinPicture(Vistrel::CSkinImages::Picture picture) const;
    QFont GetSkinFont() const;
    // Where the window shows an element of a view and takes clicks on it, as the
    // mouse left it; empty when the element is not shown. GUI thread.
    QRect GetButtonRect(int view, DisplayButtonType button) const;
    QRect GetTimeBarRect(int view) const;

signals:
    // The operator selected a view on the surface.
    void signalChannelSelect(int view);

public:
    // How often the window drew the view, and how many different pictures it drew there; for
    // measurements and tests. GUI thread.
    int GetPaintCount(int view) const;
    quint64 GetDrawnPictures(int view) const;
    // The display frame's period in milliseconds.
    int FrameMs() const;
    // Whether the views are being checked for a stalled stream.
    bool IsCheckingStalls() const;

private:
    friend class CVistrelSurface;
    friend class Vistrel::CSurfaceInput;

    static bool IsView(int view) { return view >= 0 && view < kMaxViews; }
    // Changes a view's state under the state lock and asks for a repaint; false
    // for a number outside 0..63.
    bool UpdateState(int view, const std::function<void(Vistrel::CViewState&)>& change);
    // A copy of the view's state; false for a number outside 0..63.
    bool ReadState(int view, Vistrel::CViewState& state) const;
    template <typename Value>
    void SetState(int view, Value Vistrel::CViewState::*field, const Value& value);
    template <typename Value>
    Value GetState(int view, Value Vistrel::CViewState::*field) const;
    Vistrel::CSurfaceSettings Settings() const;
    void ChangeSettings(const std::function<void(Vistrel::CSurfaceSettings&)>& change);

    bool RenderPicture(const _MEDIA_INFO_T& info);
    // Keeps a copy of the frame's analytics for the view's overlays.
    void KeepAnalytics(const _MEDIA_INFO_T& info);
    bool PlayAudio(const _MEDIA_INFO_T& info);
    // Marks the whole window, or a view with a new picture, for drawing at the next display
    // frame; any thread.
    void ScheduleRepaint();
    void ScheduleViewRepaint(int view);
    void RequestFrame();
    // GUI thread: waits for the next display frame, then redraws what is due there.
    void StartFrame();
    void DrawFrame();
    // Marks the shown views whose live stream stalled, or clears them; repaints on a change.
    void CheckStalls();
    // Runs the checks only while some view is bound to a live stream outside instant
    // playback; WatchStalls may be called from any thread.
    void WatchStalls();
    void UpdateStallCheck();
    void ApplyAudioSettings();
    // Tells the window that the surface changed its layout by itself.
    void ReportLayout();

    // Window side.
    bool IsLocked() const;
    int ViewAt(const QPoint& point) const;
    void ClickView(int view, bool extend);
    // Whether the view lies in the views selected while a layout is edited.
    bool IsInEditSelection(int view) const;
    CVistrelSurface::ContextMenu ContextMenuOf(int view) const;
    // The view's controls as the window shows them with that mouse state.
    Vistrel::CViewControls ControlsOf(int view, const Vistrel::CViewInteraction& interaction) const;
    Vistrel::CViewControls PlaceControls(int view, const QRect& rect, const Vistrel::CViewState& state, bool selected,
                                         const Vistrel::CSurfaceSettings& settings, bool editing,
                                         const Vistrel::CViewInteraction& interaction) const;
    Vistrel::CViewInteraction InteractionOf(int view) const;
    // Takes the view's picture for the paint and counts it; asks for another frame when a
    // newer one waits.
    void TakePicture(int view, int64_t paintAt, Vistrel::CViewPainter::View& item);
    // Draws the views that meet the region.
    void Paint(QPainter& painter, const QSize& size, const QRegion& region);
    void SetSurfaceSize(const QSize& size);

    mutable std::shared_mutex m_layoutLock; // guards the pager and the surface size
    Vistrel::CViewPager m_pager;
    QSize m_surfaceSize;

    mutable std::mutex m_stateLock; // guards the view states and the settings
    std::array<Vistrel::CViewState, kMaxViews> m_views;
    std::array<Vistrel::CViewPicture, kMaxViews> m_pictures;
    std::array<std::atomic<bool>, kMaxViews> m_audioOn{};
    Vistrel::CStallWatch m_stallWatch;
    // GUI thread: the views shown at the last check, and those marked stalled.
    std::bitset<kMaxViews> m_stallShown;
    std::bitset<kMaxViews> m_stalled;

    std::mutex m_audioMutex; // guards the sink and its format
    std::unique_ptr<CWaveAudioSink> m_audioSink;
    int m_audioRate = 0;
    int m_audioChannels = 0;

    Vistrel::CSurfaceSettings m_settings;
    Vistrel::CSkinImages m_images;
    Vistrel::COutlinedTexts m_texts; // GUI thread
    QPointer<CVistrelSurface> m_surface; // a window container may own and delete it
    Vistrel::CRepaintSchedule m_schedule;
    std::atomic<bool> m_hasWindow{false};
    QTimer m_frameTimer;
    QElapsedTimer m_lastFrame;
    // While measuring: when the frame asked for is due, and the frame whose paint is pending.
    int64_t m_frameDueAt = 0;
    int64_t m_paintDueAt = 0;
    QTimer m_stallTimer;
    // GUI thread: paints per view, pictures drawn per view and the last one drawn.
    std::array<int, kMaxViews> m_paintCounts{};
    std::array<quint64, kMaxViews> m_drawnPictures{};
    std::array<uint64_t, kMaxViews> m_drawnSequence{};
    bool m_created = false;
    bool m_live = true;
};
