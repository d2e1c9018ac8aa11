#pragma once

#include "QEventTargetDialog.h"

namespace UI {

// "PTZ Preset": the target and its preset, 0 to 255 for presets 1 to 256.
class QEventPTZPresetDialog : public QEventTargetDialog
{
    Q_OBJECT

public:
    explicit QEventPTZPresetDialog(QWidget* parent);

    void SetSelectPreset(int preset);
    int GetSelectPreset() const;
};

} // namespace UI
