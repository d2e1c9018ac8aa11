#include "QGoPresetDialog.h"

namespace UI {

QGoPresetDialog::QGoPresetDialog(QWidget* parent)
    : QSavePresetDialog(parent)
{
    Rename(QSavePresetDialog::tr("Go Preset"), QSavePresetDialog::tr("Go"));
}

} // namespace UI
