// View menus, snapshots, audio, event and emergency-record marking, PTZ and instant
// playback of a live panel: the surface's signals arrive here.
#include "LivePanel.h"

namespace SELVANTAV2 {

// These come with the view menus, instant playback and event marks; until then the
// surface's signals end here.
void LivePanel::slotContextMenu(QMouseEvent*) {}
void LivePanel::slotPtzContextMenu(QMouseEvent*) {}
void LivePanel::slotInstPlayContextMenu(QMouseEvent*) {}
void LivePanel::slotDigitalZoomContextMenu(QMouseEvent*) {}
void LivePanel::slotRotContextMenu(QMouseEvent*) {}
void LivePanel::slotCustomLayoutContextMenu(QMouseEvent*) {}
void LivePanel::slotActPtzManage() {}
void LivePanel::slotActAudio() {}
void LivePanel::slotActMicrophone() {}
void LivePanel::slotEmergencyRecord(int) {}
void LivePanel::slotExitRotation(int, float) {}
void LivePanel::slotTimeJumpWidget(int, QDateTime) {}
void LivePanel::slotEventTimer() {}
void LivePanel::slotERecordTimer() {}
void LivePanel::slotInstantPlayback(int) {}
void LivePanel::slotPlayPause(int, bool) {}
void LivePanel::slotFastBackwardPlay(int) {}
void LivePanel::slotStepBackward(int) {}
void LivePanel::slotStepForward(int) {}
void LivePanel::slotFastForwardPlay(int) {}
void LivePanel::slotExport(int) {}
void LivePanel::slotCloseInstantPlayback(int) {}
void LivePanel::slotTimeJump(int, QDateTime) {}
void LivePanel::slotUpdateTimeBar() {}
void LivePanel::slotUpdateRecInfo() {}

void LivePanel::slotSelectLayoutEscPress()
{
    CreateSelectChView(0);
}


} // namespace SELVANTAV2
