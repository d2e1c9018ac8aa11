/*
 * Loads the pictures of a display surface from the skin's image folder and passes each to the
 * setter that its table row selects, then sets the overlay font. The table decides the order of
 * the calls and the target of each picture.
 */
#include "SelvantaV2.h"

#include "CVistrel.h"
#include "DisplayImageTable.h"
#include "SkinValueTables.h"

#include <QImage>

namespace GUI_SKIN {

// Returns false only for a null display. A picture that can't be read becomes a null QImage, which
// is still passed on, and the result stays true.
bool SelvantaV2::load_display_lib_images(CVistrel* display)
{
    if (!display) {
        qWarning("[SelvantaV2::load_display_lib_images] ERROR - no display surface");
        return false;
    }
    using Tables::DisplayTarget;
    const QString folder = m_resourceRoot + QStringLiteral("/images/");
    // The surface copies what it keeps; every picture goes when the call returns.
    for (const Tables::DisplayImageCall& call : Tables::DisplayImageCalls()) {
        QImage image(folder + call.name + QStringLiteral(".png"));
        switch (call.target) {
        case DisplayTarget::Background: display->SetBgImage(image); break;
        // Button rows are the only ones whose element and state are read.
        case DisplayTarget::Button: display->SetButtonImage(call.element, call.state, image); break;
        case DisplayTarget::RotationInfoBackground: display->SetRotInfoBgImage(image); break;
        case DisplayTarget::PtzBackground: display->SetPtzBgImage(image); break;
        case DisplayTarget::PtzCenterArrow: display->SetPtzCenterArrowImage(image); break;
        case DisplayTarget::HandleOver: display->SetHandleOverImage(image); break;
        case DisplayTarget::HandleClick: display->SetHandleClickImage(image); break;
        case DisplayTarget::FingerOver: display->SetFingerOverImage(image); break;
        case DisplayTarget::FingerClick: display->SetFingerClickImage(image); break;
        case DisplayTarget::StallMark: display->SetStallImage(image); break;
        }
    }
    display->SetFont(get_font(Tables::kOverlayFont));
    return true;
}

} // namespace GUI_SKIN
