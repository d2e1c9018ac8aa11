#include "QGoTourDialog.h"

namespace UI {

QGoTourDialog::QGoTourDialog(QWidget* parent)
    : QSavePresetDialog(parent)
{
    Rename(QSavePresetDialog::tr("Go Tour"), QSavePresetDialog::tr("Go"));
}

} // namespace UI
