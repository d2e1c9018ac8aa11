/*
 * Builds the clip export dialog and keeps its range, stream, format, password and path consistent
 * while the operator edits them. The constructor creates the widgets before it connects them, and
 * initState must run for a device before the dialog has a meaningful range, channel list or path.
 * Range edits are clamped, stored and passed to the manager, while ranges coming from the manager
 * are just shown. Size estimates are asynchronous and matched to requests by counting. The result
 * is read through choice(), and the dialog itself writes no file.
 */
#include "ClipExportSetupDlg.h"

#include "CPBManage.h"
#include "CYVOManage.h"
#include "FrameLessTitle.h"
#include "JOVPlayBackCtrlManager.h"
#include "KitSkin.h"
#include "PsButton.h"
#include "QCommonTblListModel.h"
#include "QExportTblView.h"
#include "QGlobalConfig.h"
#include "QJOVDateTimePickWidget.h"
#include "QTextColorButton.h"
#include "TimelineSeconds.h"

#include <Basis/Common/CSkinEntry.h>

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QColor kWindow(17, 33, 48);
const QColor kText(89, 106, 119);
const QColor kBorder(59, 83, 106);
const QColor kSeparator(8, 23, 35);
constexpr int kSideMargin = 40;
// Skin ids in off/on pairs; NewToggle takes one pair and loads both states into a single button.
constexpr quint32 kRadioOff = 109;
constexpr quint32 kRadioOn = 110;
constexpr quint32 kCheckOff = 78;
constexpr quint32 kCheckOn = 79;
constexpr quint32 kRefreshImage = 81;
constexpr quint32 kFolderImage = 93;
constexpr quint32 kTextButtonStyle = 0;
constexpr quint16 kButtonFont = 19;
constexpr quint16 kLabelFont = 20;
// Both patterns end in a four-character extension, which slotFileNameChangeed relies on when it
// chops the typed one. It also strips the literal _[CH] part, so a change of the suffix here has
// to be made there too.
const QString kMp4Pattern = QStringLiteral("%1/%2_[CH].mp4");
const QString kViewerPattern = QStringLiteral("%1/%2.exe");
constexpr quint64 kMiB = 1048576;

void SetColours(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kWindow);
    palette.setColor(QPalette::WindowText, kText);
    widget->setPalette(palette);
}

QLineEdit* NewEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, kSeparator);
    palette.setColor(QPalette::Text, QColor(170, 190, 206));
    edit->setPalette(palette);
    edit->setFrame(false);
    edit->setFixedHeight(26);
    return edit;
}

} // namespace

ClipExportSetupDlg::ClipExportSetupDlg(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), m_pManager(manager), m_pSkin(skin)
{
    setFixedSize(427, 674);
    SetColours(this);
    setAutoFillBackground(true);
    // Without a config the folder stays empty and initState falls back to the desktop.
    if (QGlobalConfig* config = manager->globalConfig())
        m_strFolder = config->GetPreferenceData().video_path;
    // The controls must exist first, because Connect uses the pointers that BuildControls fills
    // in.
    BuildControls();
    Connect();
}

// ---- Construction ----------------------------------------------------------------------

QBoxLayout* ClipExportSetupDlg::TitledRow(const char* title)
{
    // The row has no parent yet; it gets one when the caller adds it to the main layout. A null
    // title leaves out the label and its 90 pixel column, so the row's content starts at the side
    // margin.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    row->setSpacing(0);
    if (title) {
        // The titles are marked with QT_TR_NOOP where they are written and translated here, so a
        // new title needs that mark to be picked up for translation.
        auto* label = new QLabel(tr(title), this);
        label->setFixedWidth(90);
        if (QFont* font = m_pSkin ? m_pSkin->get_font(kLabelFont) : nullptr)
            label->setFont(*font);
        row->addWidget(label);
    }
    return row;
}

UI::PsButton* ClipExportSetupDlg::NewToggle(const QString& name, const char* text, QBoxLayout* row)
{
    auto* toggle = new UI::PsButton(this, UI::PsButton::ePSA_Select, name);
    toggle->setObjectName(name);
    // The object name decides the look: PasswordSelect gets the check box images, other names get
    // the radio images. Renaming that toggle would change its pictures.
    const bool radio = name != QLatin1String("PasswordSelect");
    const GUI_SKIN::BUTTONIMG* off = m_pSkin ? m_pSkin->get_button_image(radio ? kRadioOff : kCheckOff) : nullptr;
    const GUI_SKIN::BUTTONIMG* on = m_pSkin ? m_pSkin->get_button_image(radio ? kRadioOn : kCheckOn) : nullptr;
    // Images are loaded only when both states were found, so a toggle is never dressed with half
    // of a pair.
    if (off && on)
        toggle->LoadImageEx(off->img_normal, off->img_hover, off->img_pressed, on->img_normal, off->img_disabled, 5);
    row->addWidget(toggle);
    row->addSpacing(6);
    auto* label = new QLabel(tr(text), this);
    if (QFont* font = m_pSkin ? m_pSkin->get_font(kLabelFont) : nullptr)
        label->setFont(*font);
    row->addWidget(label);
    row->addSpacing(16);
    return toggle;
}

QJOVDateTimePickWidget* ClipExportSetupDlg::NewPicker(const char* title, QBoxLayout* main)
{
    QBoxLayout* row = TitledRow(title);
    auto* picker = new QJOVDateTimePickWidget(m_pSkin, true, this, kWindow);
    row->addWidget(picker);
    main->addLayout(row);
    main->addSpacing(10);
    return picker;
}

void ClipExportSetupDlg::BuildControls()
{
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    // The one pixel margin keeps the children off the border line that paintEvent draws along the
    // edge.
    main->setContentsMargins(1, 1, 1, 1);
    main->setAlignment(Qt::AlignTop);
    m_pTitle = new FrameLessTitle(m_pSkin, this);
    m_pTitle->setTitleText(tr("Backup Export"));
    main->addWidget(m_pTitle);
    main->addSpacing(20);

    m_pStartPicker = NewPicker(QT_TR_NOOP("Start Time"), main);
    m_pEndPicker = NewPicker(QT_TR_NOOP("End Time"), main);

    QBoxLayout* stream = TitledRow(QT_TR_NOOP("Stream"));
    m_pHighStream = NewToggle(QStringLiteral("HighStream"), QT_TR_NOOP("High Stream"), stream);
    m_pLowStream = NewToggle(QStringLiteral("LowStream"), QT_TR_NOOP("Low Stream"), stream);
    stream->addStretch();
    main->addLayout(stream);
    main->addSpacing(10);

    QBoxLayout* size = TitledRow(nullptr);
    m_pSizeLabel = new QLabel(this);
    size->addWidget(m_pSizeLabel);
    size->addStretch();
    m_pRefresh = new UI::PsButton(this, 0, QStringLiteral("FileSizeRefresh"));
    m_pRefresh->setObjectName(QStringLiteral("FileSizeRefresh"));
    KitSkin::DressPsButton(m_pRefresh, m_pSkin, kRefreshImage);
    size->addWidget(m_pRefresh);
    main->addLayout(size);
    main->addSpacing(6);
    ShowSize(QStringLiteral("0MB"));

    QBoxLayout* table = TitledRow(nullptr);
    m_pChannels = new QExportTblView(this, m_pSkin, true, QExportTblView::ModeCheckList);
    m_pChannels->setFixedSize(347, 195);
    table->addWidget(m_pChannels);
    main->addLayout(table);
    main->addSpacing(14);

    QBoxLayout* format = TitledRow(QT_TR_NOOP("Format"));
    m_pViewer = NewToggle(QStringLiteral("ViewerSelect"), QT_TR_NOOP("Viewer"), format);
    m_pVideo = NewToggle(QStringLiteral("VideoSelect"), QT_TR_NOOP("Video File"), format);
    format->addStretch();
    main->addLayout(format);
    main->addSpacing(10);

    QBoxLayout* password = TitledRow(nullptr);
    m_pPasswordToggle = NewToggle(QStringLiteral("PasswordSelect"), QT_TR_NOOP("Password"), password);
    m_pPasswordEdit = NewEdit(this);
    m_pPasswordEdit->setEchoMode(QLineEdit::Password);
    // Asks input methods not to predict or remember what is typed; the echo mode alone only hides
    // it on screen.
    m_pPasswordEdit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    password->addWidget(m_pPasswordEdit);
    main->addLayout(password);
    main->addSpacing(10);

    QBoxLayout* path = TitledRow(QT_TR_NOOP("File Name"));
    m_pPathEdit = NewEdit(this);
    path->addWidget(m_pPathEdit);
    path->addSpacing(4);
    m_pFolderButton = new UI::PsButton(this, 0, QStringLiteral("Filepath"));
    m_pFolderButton->setObjectName(QStringLiteral("Filepath"));
    KitSkin::DressPsButton(m_pFolderButton, m_pSkin, kFolderImage);
    path->addWidget(m_pFolderButton);
    main->addLayout(path);
    main->addStretch();

    auto* line = new QWidget(this);
    // The dialog is 427 wide with a margin of 1 on both sides, so 425 fills the row exactly.
    line->setFixedSize(425, 1);
    // A plain child widget does not paint its palette's window colour unless this is set, and the
    // line would be invisible.
    line->setAutoFillBackground(true);
    QPalette linePalette = line->palette();
    linePalette.setColor(QPalette::Window, kSeparator);
    line->setPalette(linePalette);
    main->addWidget(line);
    main->addSpacing(10);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 20, 0);
    buttons->addStretch();
    m_pExport = KitSkin::NewTextButton(this, m_pSkin, kTextButtonStyle, kButtonFont, tr("Export"));
    m_pCancel = KitSkin::NewTextButton(this, m_pSkin, kTextButtonStyle, kButtonFont, tr("Cancel"));
    buttons->addWidget(m_pExport);
    buttons->addSpacing(8);
    buttons->addWidget(m_pCancel);
    main->addLayout(buttons);
    main->addSpacing(10);
    // Connect has not run yet, so this selection cannot reach the stream slots; m_nStream already
    // starts at 1 to match.
    SetToggle(m_pHighStream, true, true);
}

void ClipExportSetupDlg::Connect()
{
    connect(m_pTitle, &FrameLessTitle::mouseMove, this, &ClipExportSetupDlg::moveWindow);
    connect(m_pTitle, &FrameLessTitle::pushClose, this, &QDialog::reject);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Export just closes the dialog as accepted; the caller then reads choice().
    connect(m_pExport, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pStartPicker, &QJOVDateTimePickWidget::changeDateTime, this, &ClipExportSetupDlg::changeStartDateTime);
    connect(m_pEndPicker, &QJOVDateTimePickWidget::changeDateTime, this, &ClipExportSetupDlg::changeEndDateTime);
    // Range changes made elsewhere come in through the manager, while the picker connections above
    // carry the operator's own edits.
    connect(m_pManager, &JOVPlayBackCtrlManager::changeExportRange, this, &ClipExportSetupDlg::changeExportRange);
    connect(m_pRefresh, &QPushButton::clicked, this, &ClipExportSetupDlg::refreshFileSize);
    connect(m_pViewer, &UI::PsButton::signalSelectChange, this, &ClipExportSetupDlg::clipExportCheck);
    connect(m_pVideo, &UI::PsButton::signalSelectChange, this, &ClipExportSetupDlg::movieExportCheck);
    connect(m_pPasswordToggle, &UI::PsButton::signalSelectChange, this, &ClipExportSetupDlg::passwordUseCheck);
    connect(m_pHighStream, &UI::PsButton::signalSelectChange, this, &ClipExportSetupDlg::slotMainStreamCheck);
    connect(m_pLowStream, &UI::PsButton::signalSelectChange, this, &ClipExportSetupDlg::slotSecondStreamCheck);
    connect(m_pPathEdit, &QLineEdit::editingFinished, this, &ClipExportSetupDlg::slotFileNameChangeed);
    connect(m_pFolderButton, &QPushButton::clicked, this, &ClipExportSetupDlg::showExistingDirectory);
}

// ---- State -----------------------------------------------------------------------------

void ClipExportSetupDlg::initState(QSharedPointer<DEVICE_INFO> device, quint64 recStart, quint64 recEnd,
                                   quint64 exportStart, quint64 exportEnd)
{
    m_spDevice = device;
    // The pickers get their allowed range before they are given times within it.
    setRecRange(recStart, recEnd);
    setStartDateTime(exportStart);
    setEndDateTime(exportEnd);
    // Restarts the reply matching at -1, which makes slotExportSize ignore replies until a request
    // has been counted.
    m_nRequests = m_nReplies = -1;
    m_nSizeEstimate = 0;
    slotMainStreamCheck(true);
    // The edit flag, format and folder are settled before updateFilePath, which returns early for
    // an edited name and builds the path from the other two.
    m_bNameEdited = false;
    m_nFormat = ClipExportChoice::FormatVideoFile;
    // The dialog opens with the video format selected and the viewer toggle disabled. The password
    // toggle goes off with it, since movieExportCheck treats a password as not available for video
    // files.
    SetToggle(m_pViewer, false, false);
    SetToggle(m_pVideo, true, true);
    SetToggle(m_pPasswordToggle, false, false);
    m_pPasswordEdit->setEnabled(false);
    if (m_strFolder.isEmpty())
        m_strFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    updateFilePath();
    // Must precede refreshFileSize, which asks for an estimate of the channels checked in this
    // table.
    FillChannels();
    refreshFileSize();
}

void ClipExportSetupDlg::FillChannels()
{
    // Rows of the previous device are removed first, since the table is reused each time initState
    // runs.
    if (QCommonTblListModel* model = m_pChannels->model() ? qobject_cast<QCommonTblListModel*>(m_pChannels->model())
                                                          : nullptr)
        model->Clear();
    if (!m_spDevice)
        return;
    m_pChannels->InsertItem(-1, m_spDevice, false);
    // A recorder's channels are the session's preset devices, looked up by id in the global
    // config. An empty id, a missing config or an unknown device gives a null pointer and adds no
    // row; without a session only the recorder's own row remains.
    if (IsNVRDevice(m_spDevice->GetDeviceType())) {
        const QSharedPointer<CYVOManage> session = m_pManager->getYVOManagePtr();
        std::vector<QString> guids;
        if (session)
            session->GetPresetPlaybackDevices(guids);
        QGlobalConfig* config = m_pManager->globalConfig();
        for (const QString& guid : guids) {
            const TySpDeviceInfo channel = guid.isEmpty() || !config ? TySpDeviceInfo() : config->GetDevice(guid);
            if (channel)
                m_pChannels->InsertItem(-1, channel, false);
        }
    } else if (IsIPDevice(m_spDevice->GetDeviceType())) {
        m_pChannels->UpdateItem(m_spDevice, true);
    }
}

quint64 ClipExportSetupDlg::getCheckDevice() const
{
    return m_pChannels->getCheckListToDevice();
}

QList<TySpDeviceInfo> ClipExportSetupDlg::getCheckedDevices() const
{
    return m_pChannels->getCheckedDevices();
}

ClipExportChoice ClipExportSetupDlg::choice() const
{
    // Most values come from the members, but the password and path are read live from their
    // fields. The password text is copied even when the toggle is off, so a reader has to look at
    // passwordOn first.
    ClipExportChoice choice;
    choice.start = m_nExportStart;
    choice.end = m_nExportEnd;
    choice.sizeEstimate = m_nSizeEstimate;
    choice.mainStream = m_nStream == 1;
    choice.format = m_nFormat;
    choice.passwordOn = m_pPasswordToggle->IsSelected();
    choice.password = m_pPasswordEdit->text();
    choice.path = m_pPathEdit->text();
    return choice;
}

void ClipExportSetupDlg::SetToggle(UI::PsButton* toggle, bool selected, bool enabled)
{
    toggle->SetSelected(selected);
    toggle->setEnabled(enabled);
}

// ---- Range -----------------------------------------------------------------------------

void ClipExportSetupDlg::setRecRange(quint64 start, quint64 end)
{
    m_nRecStart = start;
    m_nRecEnd = end;
    const QDateTime from = TimelineSeconds::ToDateTime(start);
    const QDateTime to = TimelineSeconds::ToDateTime(end);
    m_pStartPicker->setDateRange(from, to);
    m_pEndPicker->setDateRange(from, to);
}

// The picker shows the time without reporting it back as the operator's change.
void ClipExportSetupDlg::ShowPicker(QJOVDateTimePickWidget* picker, quint64 time)
{
    // Blocks the picker's signals for this scope; otherwise setting the time could come back
    // through the change slots as an edit.
    const QSignalBlocker quiet(picker);
    picker->setDateTime(TimelineSeconds::ToDateTime(time));
}

void ClipExportSetupDlg::setStartDateTime(quint64 time)
{
    // An unchanged time leaves the picker alone, so a range that the dialog itself sent to the
    // manager can return without effect.
    if (time == m_nExportStart)
        return;
    m_nExportStart = time;
    ShowPicker(m_pStartPicker, time);
}

void ClipExportSetupDlg::setEndDateTime(quint64 time)
{
    if (time == m_nExportEnd)
        return;
    m_nExportEnd = time;
    ShowPicker(m_pEndPicker, time);
}

void ClipExportSetupDlg::ApplyRange(quint64 start, quint64 end)
{
    // The stored estimate belonged to the old range, so it goes back to 0, meaning unknown.
    m_nSizeEstimate = 0;
    m_nExportStart = start;
    m_nExportEnd = end;
    // The members are stored before the manager is told, so if it reports the same range back, the
    // setters find nothing to change.
    m_pManager->setExportRange(m_nExportStart, m_nExportEnd);
    updateFilePath();
}

void ClipExportSetupDlg::changeStartDateTime(const QDateTime& time)
{
    const quint64 wanted = TimelineSeconds::FromDateTime(time);
    // Keeps the start at least one second before the end; the test for 0 stops the unsigned
    // subtraction from wrapping to a huge value.
    const quint64 latest = m_nExportEnd > 0 ? m_nExportEnd - 1 : 0;
    // With a recording from 1000 and an export end of 3000, a wanted 3500 becomes 2999 and a
    // wanted 500 becomes 1000.
    const quint64 clamped = std::max(m_nRecStart, std::min(latest, wanted));
    // The picker already shows what the operator entered, so it is rewritten only when clamping
    // changed the value. This happens before ApplyRange, because updateFilePath takes the name
    // from the picker.
    if (clamped != wanted)
        ShowPicker(m_pStartPicker, clamped);
    if (clamped != m_nExportStart)
        ApplyRange(clamped, m_nExportEnd);
}

void ClipExportSetupDlg::changeEndDateTime(const QDateTime& time)
{
    const quint64 wanted = TimelineSeconds::FromDateTime(time);
    // Mirrors the start: with an export start of 2500 and a recording end of 5000, a wanted 2000
    // becomes 2501 and a wanted 6000 becomes 5000.
    const quint64 clamped = std::max(m_nExportStart + 1, std::min(m_nRecEnd, wanted));
    if (clamped != wanted)
        ShowPicker(m_pEndPicker, clamped);
    if (clamped != m_nExportEnd)
        ApplyRange(m_nExportStart, clamped);
}

void ClipExportSetupDlg::changeExportRange(quint64 start, quint64 end)
{
    // Goes through the setters rather than ApplyRange, so a range received from the manager is not
    // sent back to it.
    setStartDateTime(start);
    setEndDateTime(end);
}

// ---- Size ------------------------------------------------------------------------------

void ClipExportSetupDlg::ShowSize(const QString& value)
{
    m_pSizeLabel->setText(tr("File Size:") + QLatin1Char(' ') + value);
}

QString ClipExportSetupDlg::sizeText() const
{
    return m_pSizeLabel->text();
}

void ClipExportSetupDlg::refreshFileSize()
{
    const quint64 mask = getCheckDevice();
    ShowSize(tr("Requesting..."));
    // With nothing checked or no device, no request is sent or counted, so the reply matching is
    // not disturbed.
    if (mask == 0 || !m_spDevice) {
        ShowSize(QStringLiteral("0MB"));
        return;
    }
    std::list<int> channels;
    // This kind of device is its own single channel; otherwise the channel numbers come from the
    // checked rows.
    if (m_spDevice->IsArdovaCamera()) {
        channels.push_back(m_spDevice->GetDeviceChannel());
    } else {
        for (const TySpDeviceInfo& child : getCheckedDevices())
            channels.push_back(child->GetDeviceChannel());
    }
    // Counted before the call, so a reply that arrives during it is already matched correctly.
    ++m_nRequests;
    if (CPBManage* playback = m_pManager->getPBManagePtr())
        playback->GetExportEstimate(channels, TimelineSeconds::ToDateTime(m_nExportStart),
                                    TimelineSeconds::ToDateTime(m_nExportEnd), 7, m_nStream == 1);
}

void ClipExportSetupDlg::slotExportSize(quintptr session, quint64 size)
{
    if (m_nRequests < 0)
        return;
    // Only the reply to the newest request may be shown. After two requests m_nRequests is 1: the
    // first reply finds -1 + 1 = 0 and is dropped, the second finds 0 + 1 = 1 and is used. This
    // relies on replies arriving in request order, one for each.
    const bool latest = m_nReplies + 1 == m_nRequests;
    // Dropped replies are counted as well, including those from another session, or later ones
    // would no longer line up.
    ++m_nReplies;
    // The session is compared as an address, purely for identity; it is not dereferenced.
    if (!latest || session != quintptr(m_pManager->getYVOManagePtr().data()))
        return;
    if (size == 0) {
        ShowSize(QStringLiteral("0MB"));
        return;
    }
    // All bits set marks a size that could not be determined; it is shown as text and kept out of
    // m_nSizeEstimate, where it would read as an enormous byte count.
    if (size == ~quint64(0)) {
        ShowSize(tr("Unknown"));
        return;
    }
    m_nSizeEstimate = size;
    m_pSizeLabel->setText(QCommonTblListModel::SizeText(size));
}

// ---- Format, stream, password ----------------------------------------------------------

void ClipExportSetupDlg::clipExportCheck(bool checked)
{
    // Viewer and video act as a radio pair, so clicking the selected one must not clear it; the
    // selection is put back and nothing else changes.
    if (!checked) {
        m_pViewer->SetSelected(true);
        return;
    }
    m_pViewer->SetSelected(true);
    m_pPasswordToggle->setEnabled(true);
    m_pVideo->SetSelected(false);
    // Set before PathFor, which picks the file pattern by m_nFormat; the other order would keep
    // the old extension.
    m_nFormat = ClipExportChoice::FormatViewer;
    m_strFilePath = PathFor(m_strFolder, m_strFileName);
    m_pPathEdit->setText(m_strFilePath);
}

void ClipExportSetupDlg::movieExportCheck(bool checked)
{
    if (!checked) {
        m_pVideo->SetSelected(true);
        return;
    }
    m_pVideo->SetSelected(true);
    // A video file takes no password here, so the toggle is cleared and locked. The typed text
    // stays in the field, but choice() reports passwordOn as false.
    SetToggle(m_pPasswordToggle, false, false);
    m_pPasswordEdit->setEnabled(false);
    m_pViewer->SetSelected(false);
    m_nFormat = ClipExportChoice::FormatVideoFile;
    m_strFilePath = PathFor(m_strFolder, m_strFileName);
    m_pPathEdit->setText(m_strFilePath);
}

void ClipExportSetupDlg::passwordUseCheck(bool checked)
{
    m_pPasswordEdit->setEnabled(checked);
}

void ClipExportSetupDlg::slotMainStreamCheck(bool)
{
    // The argument is ignored, so a click on the stream that is already selected leaves it
    // selected. Setting both toggles here keeps exactly one of the pair on.
    m_pHighStream->SetSelected(true);
    m_pLowStream->SetSelected(false);
    m_nStream = 1;
}

void ClipExportSetupDlg::slotSecondStreamCheck(bool)
{
    m_pHighStream->SetSelected(false);
    m_pLowStream->SetSelected(true);
    m_nStream = 0;
}

// ---- Path ------------------------------------------------------------------------------

QString ClipExportSetupDlg::PathFor(const QString& folder, const QString& name) const
{
    // For folder D:/Clips and name Gate this gives D:/Clips/Gate_[CH].mp4 or D:/Clips/Gate.exe.
    // Passing both strings in one arg call keeps a percent sign in the folder from being taken as
    // a placeholder.
    return (m_nFormat == ClipExportChoice::FormatVideoFile ? kMp4Pattern : kViewerPattern).arg(folder, name);
}

void ClipExportSetupDlg::updateFilePath()
{
    // Once the operator has typed a name, a new start time no longer replaces it; initState lifts
    // this again.
    if (m_bNameEdited || !m_spDevice)
        return;
    // Named after the start shown in the picker, in 24-hour form: 2 January 2024, 15:04:05 becomes
    // 20240102150405.
    m_strFileName = m_pStartPicker->dateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    m_strFilePath = PathFor(m_strFolder, m_strFileName);
    m_pPathEdit->setText(m_strFilePath);
}

void ClipExportSetupDlg::slotFileNameChangeed()
{
    const QString text = m_pPathEdit->text();
    // The field also reports the end of editing when it merely loses focus; unchanged text must
    // not count as an edited name.
    if (text == m_strFilePath)
        return;
    const QFileInfo typed(text);
    QString name = typed.fileName();
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive))
        name.chop(4);
    // Removes characters that Windows forbids in file names. Brackets are not among them, so a
    // _[CH] suffix survives to the step that strips it.
    static const QRegularExpression kForbidden(QStringLiteral("[\\\\/:?*<>|]"));
    name = name.remove(kForbidden).trimmed();
    const QString typedFolder = typed.path();
    // QFileInfo gives "." as the path of a bare file name, which here means the current folder.
    const QString folder = typedFolder == QLatin1String(".") ? m_strFolder : typedFolder;
    // A folder that does not exist rejects the whole edit and restores the last accepted path.
    if (!QDir(folder).exists()) {
        m_pPathEdit->setText(m_strFilePath);
        return;
    }
    // Text with no usable name, such as D:/Clips/, changes the folder part and keeps the previous
    // name.
    if (!name.isEmpty()) {
        m_bNameEdited = true;
        // PathFor adds the suffix again: Gate_[CH].mp4 is cut to Gate_[CH], then to Gate, and
        // comes back as Gate_[CH].mp4. Without this step the suffix would double with each edit.
        if (m_nFormat == ClipExportChoice::FormatVideoFile)
            name.remove(QStringLiteral("_[CH]"));
        m_strFileName = name;
    }
    m_strFilePath = PathFor(folder, m_strFileName);
    m_pPathEdit->setText(m_strFilePath);
}

void ClipExportSetupDlg::showExistingDirectory()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), m_strFolder);
    // An empty result means the operator cancelled, so the folder is kept.
    if (folder.isEmpty())
        return;
    m_strFolder = folder;
    updateFilePath();
}

void ClipExportSetupDlg::moveWindow(const QPoint& point)
{
    move(point);
}

void ClipExportSetupDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kBorder);
    // A one pixel outline reaches one pixel past the rectangle's width and height; without the
    // adjustment the right and bottom lines would fall outside the dialog.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
