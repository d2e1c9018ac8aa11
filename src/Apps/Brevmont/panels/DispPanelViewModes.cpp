// The view actions that live and playback panels share: audio of a view, rotation and its
// storage in the device record, digital zoom and aspect ratio, on the selected view.
#include "DispPanel.h"

#include "CVistrel.h"
#include "DeviceType.h"
#include "ConnectChecked.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "ViewModeMenus.h"
#include "UserAuthority.h"

#include <QAction>
#include <QAudioDeviceInfo>
#include <QBoxLayout>
#include <QSignalMapper>

namespace SELVANTAV2 {

// A click travels from the button to the mapper's map(), which emits mapped() with this index. One
// slot can thus serve a whole row of buttons. Stretch 1 gives the buttons equal shares of spare
// width.
void DispPanel::AddMappedButton(QBoxLayout* layout, QWidget* button, QSignalMapper* mapper, int index)
{
    layout->addWidget(button, 1);
    ConnectChecked(button, SIGNAL(clicked()), mapper, SLOT(map()));
    mapper->setMapping(button, index);
}

bool DispPanel::MayOpenMenu() const
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    return config->IsLogined() && !config->IsProgramLocked();
}

// The slots using this are also reached from surface signals. Then sender() is not an action, the
// cast gives null and no check mark changes.
void DispPanel::CheckSender(bool on)
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        action->setChecked(on);
}

namespace {

// Holds the probe in a function-local static and returns it by reference, so that
// SetAudioDeviceProbe can replace it. The default asks Qt for the default device and counts a null
// device as none.
DispPanel::AudioDeviceProbe& AudioDevices()
{
    static DispPanel::AudioDeviceProbe probe = [](QAudio::Mode mode) {
        return !(mode == QAudio::AudioOutput ? QAudioDeviceInfo::defaultOutputDevice()
                                             : QAudioDeviceInfo::defaultInputDevice())
                    .isNull();
    };
    return probe;
}

} // namespace

void DispPanel::SetAudioDeviceProbe(AudioDeviceProbe probe)
{
    // Initialised once, on the first call and before the first replacement, so it keeps the
    // default probe. Passing an empty probe later brings that default back.
    static const AudioDeviceProbe system = AudioDevices();
    AudioDevices() = probe ? std::move(probe) : system;
}

// Modal: returns only after the operator has closed the box.
void DispPanel::Warn(const QString& text)
{
    QColorMessageBox box(QColorMessageBox::Warning, QString(), text, QColorMessageBox::DoneOnly, this, m_pContainer);
    box.exec();
}

// Warns the operator itself when there is no device, so callers only need the result.
bool DispPanel::CheckAudioDevice(QAudio::Mode mode)
{
    if (AudioDevices()(mode))
        return true;
    qWarning("[DispPanel::CheckAudioDevice] ERROR - there is no audio %s device", mode == QAudio::AudioOutput ? "output" : "input");
    Warn(mode == QAudio::AudioOutput ? tr("There is no audio output device: the sound of the view cannot be played.")
                                     : tr("There is no audio input device: the microphone cannot be used."));
    return false;
}

void DispPanel::slotActAudio()
{
    const int view = OccupiedSelect();
    if (view < 0 || !UserAuthority::MayAct(UserAuthority::Audio))
        return;
    // Sound that is on gives false at the first operand, so it can be switched off without a
    // device check. Sound that is off goes on only if an output device exists; otherwise false is
    // applied and the action's check mark is taken away again.
    const bool on = !GetVistrel()->IsEnableAudio(view) && CheckAudioDevice(QAudio::AudioOutput);
    GetVistrel()->SetEnableAudio(view, on);
    CheckSender(on);
}

// The angle is passed on as given, not added to the present one. Zero still enters rotation mode;
// only slotActRotExit leaves it.
void DispPanel::RotateSelected(float angle)
{
    if (const int view = OccupiedSelect(); view >= 0)
        GetVistrel()->SetEnableRotation(view, true, angle);
}

void DispPanel::slotActRotation()
{
    RotateSelected(0.0f);
}

void DispPanel::slotActRotClock0()
{
    RotateSelected(0.0f);
}

void DispPanel::slotActRotClock90()
{
    RotateSelected(90.0f);
}

void DispPanel::slotActRotClock180()
{
    RotateSelected(180.0f);
}

void DispPanel::slotActRotCounterClock90()
{
    RotateSelected(-90.0f);
}

void DispPanel::slotActRotCounterClock180()
{
    RotateSelected(-180.0f);
}

void DispPanel::slotActRotExit()
{
    CVistrel* surface = GetVistrel();
    if (!surface)
        return;
    const int view = surface->GetSelect();
    // Read before rotation is disabled, because the same angle goes both to the surface and into
    // the device record.
    const float angle = surface->GetRotationAngle(view);
    surface->SetEnableRotation(view, false, angle);
    slotExitRotation(view, angle);
}

// Reached from slotActRotExit and from the surface's own exit signal. A view without a device has
// nowhere to keep the angle and is ignored.
void DispPanel::slotExitRotation(int view, float angle)
{
    TySpDeviceInfo device;
    if (!GetDevice(view, device) || !device)
        return;
    device->SetAngle(angle);
    // Must follow SetAngle, since the XML is made from the device and would otherwise be built
    // with the previous angle.
    device->SetInfoXml(device->MakeInfoXml());
    QGlobalConfig::GetInstance()->UpdateDevice(device, true);
}

void DispPanel::slotActDigitalZoom()
{
    if (const int view = OccupiedSelect(); view >= 0)
        GetVistrel()->SetEnableDigitalZoom(view, !GetVistrel()->IsEnableDigitalZoom(view));
}

// Unlike the toggle above, leaving digital zoom does not ask for a device in the view.
void DispPanel::slotActDZoomExit()
{
    if (GetVistrel())
        GetVistrel()->SetEnableDigitalZoom(GetVistrel()->GetSelect(), false);
}

void DispPanel::slotActAspectRatio()
{
    const int view = OccupiedSelect();
    if (view < 0)
        return;
    const bool on = !GetVistrel()->IsEnableAspectRatio(view);
    GetVistrel()->SetEnableAspectRatio(view, on, DISP_ASPECT_RATIO(0));
    CheckSender(on);
}

// Groups are unpacked first, then the single devices follow. Each slot appears once, in the order
// found: a device in slots 2 and 5 that is named both in a group and on its own gives 2, 5.
QList<int> DispPanel::SlotsShowing(const QList<TySpDeviceGroupInfo>& groups, const QList<TySpDeviceInfo>& devices) const
{
    QList<TySpDeviceInfo> entries;
    for (const TySpDeviceGroupInfo& group : groups) {
        if (group)
            entries << group->devices;
    }
    entries << devices;
    QList<int> shown;
    for (const TySpDeviceInfo& entry : qAsConst(entries)) {
        // A recorder stands for its child devices and is not looked up itself. A null entry
        // becomes a list holding one null, which the slot loop skips through its own condition.
        const QList<TySpDeviceInfo> expanded =
            entry && IsNVRDevice(entry->GetDeviceType()) ? entry->GetChildDevices() : QList<TySpDeviceInfo>{entry};
        for (const TySpDeviceInfo& device : expanded) {
            for (int slot = 0; device && slot < kSlotCount; ++slot) {
                if (GetDeviceID(slot) == device->GetGuid() && !shown.contains(slot))
                    shown << slot;
            }
        }
    }
    return shown;
}

} // namespace SELVANTAV2
