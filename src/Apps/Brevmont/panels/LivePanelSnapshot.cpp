// Still pictures of a live panel: one view's picture, or a grab of the whole display.
#include "LivePanel.h"

#include "CVistrel.h"
#include "SnapshotSaving.h"
#include "UserAuthority.h"

namespace SELVANTAV2 {

// Takes a picture of the selected view from the surface, or grabs the whole display, and hands
// either one to SaveSnapshot with its part of the file name. The file chooser goes to
// SnapshotSaving and is not kept in the panel.
void LivePanel::SetSaveFileChooser(SaveFileChooser chooser)
{
    SnapshotSaving::SetChooser(std::move(chooser));
}

void LivePanel::slotActSnapShot()
{
    CVistrel* surface = GetVistrel();
    QImage picture;
    QString name;
    if (!surface || !surface->GetImage(surface->GetSelect(), picture, name))
        return;
    SaveSnapshot(picture, SnapshotSaving::NamedPart(name));
}

void LivePanel::SnapshotDisplay()
{
    const QImage picture =
        GetVistrel() ? SnapshotSaving::GrabArea(m_pWindowContainer, GetVistrel()->GetDevicePixelRatio()) : QImage();
    SaveSnapshot(picture, SnapshotSaving::DatedPart());
}

void LivePanel::SaveSnapshot(const QImage& picture, const QString& filePart)
{
    // Both kinds of picture pass through here, so this one test covers them.
    if (UserAuthority::MayAct(UserAuthority::SnapShot))
        SnapshotSaving::Save(this, GetContainer(), picture, filePart);
}

} // namespace SELVANTAV2
