#include "DeviceViews.h"

#include "DispPanel.h"
#include "MainPanel.h"
#include "PanelKinds.h"
#include "TabWidget.h"

namespace SELVANTAV2 {

DeviceViews::DeviceViews(const QList<MainPanel*>& panels)
{
    for (MainPanel* panel : panels) {
        TabWidget* tabs = panel ? panel->GetTabWidget() : nullptr;
        for (int index = 0; tabs && index < tabs->count(); ++index) {
            DispPanel* display = tabs->Display(index);
            if (!display)
                continue;
            const int kind = display->getClassification();
            if (!IsLiveKind(kind) && !IsPlaybackKind(kind))
                continue;
            for (int slot = 0; slot < DispPanel::kSlotCount; ++slot) {
                const QString guid = display->GetDeviceID(slot);
                if (!guid.isEmpty())
                    m_views.insert(guid, View(display, slot));
            }
        }
    }
}

bool DeviceViews::IsLiveKind(int kind)
{
    return kind == PRIMARY_LIVE_NEXT || PanelKindsOf(PRIMARY_LIVE_NEXT).contains(EPrimaryClassification(kind));
}

bool DeviceViews::IsPlaybackKind(int kind)
{
    return kind == PRIMARY_PLAYBACK_NEXT
        || PanelKindsOf(PRIMARY_PLAYBACK_NEXT).contains(EPrimaryClassification(kind));
}

} // namespace SELVANTAV2
