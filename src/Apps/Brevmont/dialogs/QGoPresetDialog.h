#pragma once

#include "QSavePresetDialog.h"

namespace UI {

// The modal "Go Preset" dialog: the preset number to move to.
class QGoPresetDialog : public QSavePresetDialog
{
    Q_OBJECT

public:
    explicit QGoPresetDialog(QWidget* parent = nullptr);
};

} // namespace UI
