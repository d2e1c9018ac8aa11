/*
 * Builds a frameless window from skin entries around one display widget, with a title bar above it
 * and a stream selector below. The constructor stores the device first, because the display
 * connects to it while it is being built. Stream changes go to whichever session the display is
 * using, live or playback. A repeating timer runs the dwell: each tick looks for the first
 * picture, works out where the count starts and, once the time is up, stops itself and emits a
 * signal. Closing the window is left to the receiver.
 */
#include "QuickViewDlg.h"

#include "CVistrel.h"
#include "CYVOLiveConnParam.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "ConnectChecked.h"
#include "QGlobalConfig.h"
#include "QColorComboBox.h"
#include "QuickViewDisplyaWidget.h"
#include "SvContainer.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

// Often enough to see the first picture come.
constexpr int kTickMs = 200;
constexpr int kBackgroundColour = 9;
constexpr int kBorderLine = 2;
constexpr int kSeparatorLine = 3;
constexpr int kWidthSize = 40;
constexpr int kHeightSize = 41;
constexpr int kTitleHeightSize = 51;
constexpr int kTitleFont = 20;
constexpr int kComboFont = 19;
constexpr int kComboDescription = 4;
constexpr int kComboHeight = 34;
constexpr unsigned kTitleFlags = 0x24;
const QColor kBorderColour(4, 12, 20, 255);

// Stored as item data in the selector and passed unchanged to SetPlaybackStreamType(), so
// renumbering them would change what playback is asked for.
enum StreamChoice { HighStream = 0, LowStream = 1 };

// One clock is shared by all windows. It is returned by reference so that SetClock() can replace
// it.
QuickViewDlg::Clock& DwellClock()
{
    static QuickViewDlg::Clock clock = [] { return QDateTime::currentDateTimeUtc(); };
    return clock;
}

} // namespace

QuickViewDlg::QuickViewDlg(TySpDeviceInfo device, SvContainer* container, bool live, QDateTime startTime,
                           CYVOManager* manager, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_pSkin(container ? container->GetSkinEntry() : nullptr),
      m_pContainer(container),
      m_bLive(live),
      m_startTime(std::move(startTime)),
      m_pManager(manager)
{
    // Without a skin nothing is built and the child pointers stay null, which is why other methods
    // test them.
    if (!m_pSkin)
        return;
    // Runs while m_pDisplay is still null, so it only stores the device; initialize() then hands
    // it to the new display.
    setDeviceInfo(device);
    initialize();
    if (parent)
        ConnectChecked(parent, SIGNAL(destroyed(QObject*)), this, SLOT(closeWindow()));
}

QuickViewDlg::~QuickViewDlg()
{
    closeTimer();
}

void QuickViewDlg::SetClock(Clock clock)
{
    // An empty function restores the system clock.
    DwellClock() = clock ? std::move(clock) : [] { return QDateTime::currentDateTimeUtc(); };
}

QDateTime QuickViewDlg::Now()
{
    return DwellClock()();
}

// Once initialize() has run, the window deletes itself on closing, so the returned pointer must
// not be used after that.
QuickViewDlg* QuickViewDlg::Open(QWidget* opener, SvContainer* container, TySpDeviceInfo device, bool live,
                                 QDateTime startTime)
{
    auto* window = new QuickViewDlg(std::move(device), container, live, std::move(startTime),
                                    QGlobalConfig::GetInstance()->GetYVOManager(), opener);
    window->show();
    return window;
}

void QuickViewDlg::LockAll(bool lock)
{
    // Windows with a parent are listed here too, because a dialog is a top-level widget even then.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* quickView = qobject_cast<QuickViewDlg*>(window))
            quickView->SetLock(lock);
    }
}

void QuickViewDlg::SetLock(bool lock)
{
    if (m_pDisplay && m_pDisplay->GetVistrel())
        m_pDisplay->GetVistrel()->SetLock(lock);
    if (m_pStreamCombo)
        m_pStreamCombo->setEnabled(!lock);
}

void QuickViewDlg::initialize()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    getPixmapEx(QStringLiteral("video_loss_logo"));
    // Has to come before the layout: it sets the border pen whose width becomes the margin, and
    // creates the widgets added below. Its result is not used; each widget is tested instead, so a
    // partly built window still gets a layout.
    InitDlgItems();
    auto* main = new QVBoxLayout(this);
    main->setObjectName(QStringLiteral("mdlg main vlayout"));
    const int border = m_borderPen.width();
    main->setContentsMargins(border, border, border, border);
    main->setAlignment(Qt::AlignTop);
    main->setSpacing(0);
    if (m_pTitleBar)
        main->addWidget(m_pTitleBar);
    auto* videoRow = new QHBoxLayout;
    videoRow->setContentsMargins(21, 9, 21, 9);
    videoRow->setSpacing(0);
    if (m_pDisplay)
        videoRow->addWidget(m_pDisplay);
    main->addLayout(videoRow);
    main->addSpacing(0);
    if (m_pStreamCombo) {
        m_pStreamRow = new QHBoxLayout;
        m_pStreamRow->setContentsMargins(20, 9, 20, 7);
        m_pStreamRow->setSpacing(0);
        m_pStreamRow->addWidget(m_pStreamCombo);
        main->addLayout(m_pStreamRow);
    }
    setFixedSize(m_pSkin->get_coordinate_size(kWidthSize), m_pSkin->get_coordinate_size(kHeightSize));
    // A quick view opened while the program is locked starts locked.
    if (m_pManager && m_pManager->GetGlobalConfig() && m_pManager->GetGlobalConfig()->IsProgramLocked())
        SetLock(true);
}

// Stops at the first missing skin entry, so the order decides what exists afterwards. Without the
// border or separator line there are no child widgets at all; without the selector's description
// there is a title bar and a display but no stream selector.
bool QuickViewDlg::InitDlgItems()
{
    setColors();
    const GUI_SKIN::LINEINFO* border = m_pSkin->get_skin_line_info(kBorderLine);
    if (!border)
        return false;
    m_borderPen = QPen(kBorderColour, border->width);
    const GUI_SKIN::LINEINFO* separator = m_pSkin->get_skin_line_info(kSeparatorLine);
    if (!separator)
        return false;
    m_separatorPen = QPen(separator->color, separator->width);

    m_pTitleBar = new UI::Titlebar(this, m_pContainer, kTitleFlags);
    ConnectChecked(m_pTitleBar, SIGNAL(movePosition(QPoint)), this, SLOT(moveWindow(QPoint)));
    m_pTitleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTitleBar->setTitleName(tr("Quick View"));
    m_pTitleBar->setFixedHeight(m_pSkin->get_coordinate_size(kTitleHeightSize));
    if (const QFont* font = m_pSkin->get_font(kTitleFont))
        m_pTitleBar->setTitleFont(*font);
    m_pTitleBar->setContentsMargins(10, 0, 5, 0);

    QGlobalConfig* hub = m_pManager ? m_pManager->GetGlobalConfig() : nullptr;
    // The display connects to m_device in its own constructor, so the device, manager and start
    // time must be set by now and no connectDevice() call is needed for the first connection.
    m_pDisplay = new SELVANTAV2::QuickViewDisplyaWidget(
        hub, m_device, m_pContainer, m_pManager,
        m_bLive ? SELVANTAV2::QuickViewDisplyaWidget::Live : SELVANTAV2::QuickViewDisplyaWidget::InstantPlayback,
        m_startTime, this);

    const GUI_SKIN::TEXT_BUTTON* description = m_pSkin->get_text_button_info(kComboDescription);
    if (!description)
        return false;
    m_pStreamCombo = new UI::QColorComboBox(this, m_pContainer);
    m_pStreamCombo->ApplyDescription(*description);
    if (const QFont* font = m_pSkin->get_font(kComboFont))
        m_pStreamCombo->setFont(*font);
    m_pStreamCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pStreamCombo->setFixedHeight(kComboHeight);
    m_pStreamCombo->addItem(tr("High Stream"), HighStream);
    m_pStreamCombo->addItem(tr("Low Stream"), LowStream);
    m_pStreamCombo->setCurrentIndex(0);
    // Connected after the starting index is set, so filling the list cannot reach
    // slotStreamChanged().
    ConnectChecked(m_pStreamCombo, SIGNAL(activated(int)), this, SLOT(slotStreamChanged(int)));
    return true;
}

void QuickViewDlg::setColors()
{
    if (const QColor* colour = m_pSkin->get_skin_color(kBackgroundColour))
        m_background = *colour;
}

void QuickViewDlg::getPixmapEx(QString name)
{
    if (const QString path = SELVANTAV2::DispPanel::FindImage(name); !path.isEmpty())
        m_logo.load(path);
}

// A recorder channel is reached at its recorder's address.
QString QuickViewDlg::AddressOf(const TySpDeviceInfo& device) const
{
    // Without a configuration, or when the recorder is not found in it, the device's own address
    // is used.
    QGlobalConfig* hub = m_pManager ? m_pManager->GetGlobalConfig() : nullptr;
    if (device->GetParentDeviceIndex() != 0 && hub) {
        if (const TySpDeviceInfo recorder = hub->GetDevice(device->GetParentGuid()))
            return recorder->GetAddress();
    }
    return device->GetAddress();
}

void QuickViewDlg::LoadToDlgItems()
{
    if (!m_device)
        return;
    // Both values are filled in by one arg() call, so a device name that itself contains %2 is not
    // expanded.
    const QString title = QStringLiteral("%1 - %2").arg(m_device->GetDeviceName(true), AddressOf(m_device));
    if (m_pTitleBar)
        m_pTitleBar->setTitleName(title);
    setWindowTitle(title);
}

void QuickViewDlg::showEvent(QShowEvent* event)
{
    // The title is refreshed on each show because setDeviceInfo() does not touch it.
    LoadToDlgItems();
    QDialog::showEvent(event);
}

void QuickViewDlg::setDeviceInfo(TySpDeviceInfo info)
{
    setDeviceInfo(std::move(info), m_startTime);
}

void QuickViewDlg::setDeviceInfo(TySpDeviceInfo info, QDateTime playBackInitTime)
{
    // A null device or one with the same guid changes nothing, so a new start time passed with the
    // same device is dropped too.
    if (!info || (m_device && m_device->GetGuid() == info->GetGuid()))
        return;
    m_device = std::move(info);
    m_startTime = std::move(playBackInitTime);
    // Only the old device is dropped here; connectDevice() has to be called to show the new one.
    if (m_pDisplay)
        m_pDisplay->slotActDisconnect();
}

void QuickViewDlg::connectDevice()
{
    if (m_pDisplay)
        m_pDisplay->slotNeedConnectDevices({}, {m_device}, 0);
}

// Low Stream in live mode selects the second live stream and sets the channel again with the low
// flag true; in playback the same choice just passes 1 to the playback session. Nothing happens
// while there is no session.
void QuickViewDlg::slotStreamChanged(int index)
{
    CYVOManage* session = m_pDisplay ? m_pDisplay->GetStreamSession() : nullptr;
    if (!session || !m_pStreamCombo)
        return;
    const int choice = m_pStreamCombo->itemData(index, Qt::UserRole).toInt();
    if (choice != HighStream && choice != LowStream)
        return;
    if (m_pDisplay->GetPlayMode() != SELVANTAV2::QuickViewDisplyaWidget::Live) {
        session->SetPlaybackStreamType(choice);
        return;
    }
    session->SetStreamType(choice == HighStream ? YVO_LIVE_STREAM_FIRST : YVO_LIVE_STREAM_SECOND);
    session->SetChannel(m_device ? m_device->GetDeviceChannel() : 0, true, choice == LowStream, true);
}

void QuickViewDlg::moveWindow(QPoint offset)
{
    move(pos() + offset);
}

void QuickViewDlg::closeWindow()
{
    // With the delete-on-close attribute set in initialize(), this also destroys the window.
    close();
}

// Only resets the count; ShowAutoClose() starts the timer that evaluates it.
void QuickViewDlg::setDwellTime(int seconds)
{
    m_opened = Now();
    // A picture already on screen counts from now; else the count waits for the first one.
    m_pictureAt = HasPicture() ? m_opened : QDateTime();
    // Widened before multiplying: 3,000,000 seconds give 3,000,000,000 ms, more than a 32-bit int
    // holds.
    m_nDwellMs = qint64(seconds) * 1000;
}

void QuickViewDlg::ShowAutoClose(int seconds)
{
    show();
    setDwellTime(seconds);
    // A call during a running dwell restarts the count but keeps the existing timer, so there is
    // never a second one.
    if (m_bTimerClosed) {
        m_nTimerId = startTimer(kTickMs, Qt::CoarseTimer);
        m_bTimerClosed = false;
    }
}

// Can be called repeatedly, as the destructor does after a finished dwell: an id of -1 means that
// there is no timer to kill.
void QuickViewDlg::closeTimer()
{
    if (m_nTimerId != -1)
        killTimer(m_nTimerId);
    m_nDwellMs = -1;
    m_nTimerId = -1;
    m_bTimerClosed = true;
}

bool QuickViewDlg::HasPicture() const
{
    const CVistrel* surface = m_pDisplay ? m_pDisplay->GetVistrel() : nullptr;
    return surface && surface->GetDrawnPictures(0) > 0;
}

// Opened at 12:00:00 with the first picture noticed at 12:00:02, a 10 second dwell ends at
// 12:00:12. While no picture has come, the result is invalid until the connect time has passed,
// then it is the opening time. The picture is tested first, so one that arrives late, before the
// dwell has ended, still moves the start to its own time.
QDateTime QuickViewDlg::DwellStart(const QDateTime& now) const
{
    if (m_pictureAt.isValid())
        return m_pictureAt;
    // No picture within the camera's connect time: the dwell counts from the opening.
    return m_opened.msecsTo(now) >= CYVOLiveConnParam().nAsyncWaitTime ? m_opened : QDateTime();
}

void QuickViewDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nTimerId || m_nTimerId == -1) {
        QDialog::timerEvent(event);
        return;
    }
    const QDateTime now = Now();
    // Takes the time of the tick that notices the picture, so it can lag the actual drawing by
    // about one timer interval.
    if (!m_pictureAt.isValid() && HasPicture())
        m_pictureAt = now;
    const QDateTime start = DwellStart(now);
    if (!start.isValid() || start.msecsTo(now) < m_nDwellMs)
        return;
    // Stopped before the signal, so a receiver may call ShowAutoClose() again; stopping afterwards
    // would kill the timer just started.
    closeTimer();
    emit signalClosed();
}

void QuickViewDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    if (m_pStreamRow) {
        painter.setPen(m_separatorPen);
        const int top = m_pStreamRow->geometry().top();
        painter.drawLine(0, top, width(), top);
    }
    painter.setPen(m_borderPen);
    // With a pen one pixel wide, drawRect() covers one pixel more than the given size. A display
    // at x 21 and 100 wide gets lines at x 20 and 121, just outside its picture.
    if (m_pDisplay)
        painter.drawRect(m_pDisplay->geometry().adjusted(-1, -1, 0, 0));
    // For the same reason one is subtracted here; otherwise the right and bottom lines would fall
    // outside the window.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
