// What the entries of a live view's menus do: audio, emergency recording, view modes,
// presets and tours, the device's web page and disconnecting the view.
#include "LivePanel.h"

#include "Brevmont.h"
#include "CERecordManager.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "DeviceWebPage.h"
#include "MainFrame_callback.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QGoPresetDialog.h"
#include "QGoTourDialog.h"
#include "QPtzManageDialog.h"
#include "QSavePresetDialog.h"
#include "QTimeJumpDialog.h"
#include "UserAuthority.h"

#include <QAction>

#include <memory>

namespace SELVANTAV2 {

namespace {

// Carries out the menu choices on the selected view, switching its modes on the surface and
// sending commands to the device's session. Slots that need a right test it when the entry is
// chosen, apart from the test made while the menu was filled. Presets and tours meet in
// RunNumberDialog, which either sends the number of the entry or asks for one, and then uses
// DoPtzAction like the steering code.
constexpr int kPtzSavePreset = 15;
constexpr int kPtzGoPreset = 14;
constexpr int kPtzGoTour = 17;
constexpr int kDialogAccepted = 1;
constexpr int kYesButton = 2;

} // namespace

void LivePanel::slotActMicrophone()
{
    CVistrel* surface = GetVistrel();
    if (!surface || !UserAuthority::MayAct(UserAuthority::Audio))
        return;
    const int view = surface->GetSelect();
    // The surface decides what the click means, not the check mark, which Qt has already flipped
    // by now.
    const bool wasOn = surface->IsEnableMic(view);
    // An input device is needed only for switching on, so the microphone can be switched off after
    // the device is gone. On failure the mark flipped by the click has to be put back.
    if (!wasOn && !CheckAudioDevice(QAudio::AudioInput)) {
        if (m_pActMic)
            m_pActMic->setChecked(false);
        return;
    }
    surface->SetEnableMic(view, !wasOn);
    if (m_pActMic)
        m_pActMic->setChecked(!wasOn);
    TySpDeviceInfo device;
    if (!GetDevice(view, device))
        return;
    CYVOManage* session = SessionOf(device);
    if (!session)
        return;
    const QString guid = device->GetGuid();
    if (wasOn) {
        session->StopAudioCapture(guid);
        return;
    }
    // Starts at -1 to tell whether the session filled it in; capture begins only when a codec was
    // reported.
    auto codec = _AV_CODEC_TYPE(-1);
    int bits = 0;
    int rate = 0;
    session->GetAudioInfo(guid, codec, bits, rate);
    if (int(codec) != -1)
        session->StartAudioCapture(guid);
}

void LivePanel::slotActEmergencyRecord()
{
    if (GetVistrel())
        slotEmergencyRecord(GetVistrel()->GetSelect());
}

void LivePanel::slotEmergencyRecord(int view)
{
    TySpDeviceInfo device;
    if (!UserAuthority::MayAct(UserAuthority::EmergencyRecording) || !GetDevice(view, device) || !device)
        return;
    const QString guid = device->GetGuid();
    Brevmont* window = Brevmont::GetExisting();
    // Asked by device, so choosing the entry in any view of a recording device leads to the
    // question about stopping.
    if (GetERecordManager()->IsEnableERecord(guid)) {
        auto box = std::make_unique<QColorMessageBox>(QColorMessageBox::Question, QString(),
                                                      tr("Are you sure you want to stop recording?"),
                                                      QColorMessageBox::YesNo, this, GetContainer());
        // The unique_ptr owns the box, so it must not delete itself on closing; clickedButtonId is
        // also read after exec returns.
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        box->exec();
        // Any other way of leaving the box keeps the recording going.
        if (box->clickedButtonId != kYesButton)
            return;
        if (window)
            emit window->signalERecordError(Brevmont::ERECORD_STOPPED, guid,
                                            GetERecordManager()->GetRecordFileName(guid));
        GetVistrel()->SetEnableERecord(view, false);
        return;
    }
    // The view is marked only when the main window accepted the recording.
    if (window && window->AddERecord(device, true))
        GetVistrel()->SetEnableERecord(view, true);
}

// Only a device of a camera type can be refused for lack of PTZ; for other types IsSupportPtz is
// not asked and the mode is switched on.
void LivePanel::slotActPTZControl()
{
    if (!UserAuthority::MayAct(UserAuthority::Ptz))
        return;
    TySpDeviceInfo device;
    const int view = OccupiedSelect(&device);
    if (view < 0)
        return;
    // A camera that announced no PTZ at its registration would take no move.
    if (device && IsCameraDevice(device->GetDeviceType()) && !device->IsSupportPtz()) {
        QColorMessageBox box(QColorMessageBox::Warning, QString(), tr("This camera has no PTZ."),
                             QColorMessageBox::DoneOnly, this, GetContainer());
        // The box lives on the stack, so deleting itself on closing would free memory that was not
        // allocated with new.
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        box.exec();
        return;
    }
    GetVistrel()->SetEnablePTZ(view, true);
}

void LivePanel::slotActPtzExit()
{
    // Leaving the mode asks for no right, so a user who has lost the PTZ right meanwhile can still
    // get out of it.
    if (const int view = OccupiedSelect(); view >= 0)
        GetVistrel()->SetEnablePTZ(view, false);
}

void LivePanel::slotActOpenWebPage()
{
    TySpDeviceInfo device;
    if (OccupiedSelect(&device) >= 0)
        DeviceWebPage::Open(device, "LivePanel::slotActOpenWebPage");
}

void LivePanel::slotActDisconnect()
{
    if (!GetVistrel())
        return;
    const int view = GetVistrel()->GetSelect();
    SetEventChannel(view, false);
    CloseStream(view);
}

void LivePanel::slotActCloseFullscreen()
{
    if (GetCallback())
        GetCallback()->callFullScreen(false);
}

void LivePanel::slotActInstPlayExit()
{
    if (GetVistrel())
        GetVistrel()->SetEnableInstPlay(GetVistrel()->GetSelect(), false);
}

void LivePanel::slotActInstPlayCapture()
{
    // Shares the path of the live snapshot, including the test of the right in SaveSnapshot.
    slotActSnapShot();
}

void LivePanel::slotActInstPlayTimeJump()
{
    if (!GetVistrel())
        return;
    const int view = GetVistrel()->GetSelect();
    slotTimeJumpWidget(view, GetVistrel()->GetCurTimeBar(view));
}

void LivePanel::slotTimeJumpWidget(int view, QDateTime time)
{
    auto dialog = std::make_unique<UI::QTimeJumpDialog>(this, time);
    if (RunOnTop(dialog.get()) != kDialogAccepted)
        return;
    const QDateTime chosen = dialog->m_dateTime;
    // The surface is looked up only after the dialog has closed, as other work may have run while
    // it was open. An accepted dialog with an invalid time changes nothing.
    if (!chosen.isValid() || !GetVistrel())
        return;
    // The start and the current position of the time bar both move to the chosen time before
    // signalTimeJump tells the listeners.
    GetVistrel()->SetStartTimeBarTime(view, chosen);
    GetVistrel()->SetCurTimeBar(view, chosen);
    emit signalTimeJump(view, chosen);
}

void LivePanel::slotActPtzManage()
{
    if (OccupiedSelect() < 0 || !UserAuthority::MayAct(UserAuthority::Ptz))
        return;
    auto dialog = std::make_unique<UI::QPtzManageDialog>();
    RunOnTop(dialog.get());
}

void LivePanel::slotActSavePreset()
{
    TySpDeviceInfo device;
    if (OccupiedSelect(&device) < 0 || !device || !UserAuthority::MayAct(UserAuthority::Ptz))
        return;
    auto dialog = std::make_unique<UI::QSavePresetDialog>();
    if (RunOnTop(dialog.get()) == kDialogAccepted)
        DoPtzAction(device, kPtzSavePreset, dialog->GetNumber().toInt());
}

// An index of -1 means that the sender was not found, and nothing is sent. Tours are measured
// against the size of m_goPresets as well.
void LivePanel::RunNumberDialog(bool tour, int index)
{
    TySpDeviceInfo device;
    if (index < 0 || OccupiedSelect(&device) < 0 || !device || !UserAuthority::MayAct(UserAuthority::Ptz))
        return;
    const int action = tour ? kPtzGoTour : kPtzGoPreset;
    // Entries before the last carry their own number: index 4, shown as "5 Preset", sends 5. The
    // last entry goes on to the dialog.
    if (index < int(m_goPresets.size()) - 1) {
        DoPtzAction(device, action, index + 1);
        return;
    }
    // Both dialogs are held through QSavePresetDialog, so the number is read the same way for
    // presets and tours.
    std::unique_ptr<UI::QSavePresetDialog> dialog;
    if (tour)
        dialog = std::make_unique<UI::QGoTourDialog>();
    else
        dialog = std::make_unique<UI::QGoPresetDialog>();
    if (RunOnTop(dialog.get()) == kDialogAccepted)
        DoPtzAction(device, action, dialog->GetNumber().toInt());
}

void LivePanel::slotActGoPreset()
{
    // sender() is set only while a signal is being delivered, so this slot has to be reached
    // through the action; a plain call finds no entry and passes -1.
    const auto found = std::find(m_goPresets.begin(), m_goPresets.end(), sender());
    RunNumberDialog(false, found == m_goPresets.end() ? -1 : int(found - m_goPresets.begin()));
}

void LivePanel::slotActGoTour()
{
    const auto found = std::find(m_goTours.begin(), m_goTours.end(), sender());
    RunNumberDialog(true, found == m_goTours.end() ? -1 : int(found - m_goTours.begin()));
}

void LivePanel::slotSelectLayoutEscPress()
{
    CreateSelectChView(0);
}

} // namespace SELVANTAV2
