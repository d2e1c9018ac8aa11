#pragma once

#include "QSavePresetDialog.h"

namespace UI {

// The modal "Go Tour" dialog: the tour number to run.
class QGoTourDialog : public QSavePresetDialog
{
    Q_OBJECT

public:
    explicit QGoTourDialog(QWidget* parent = nullptr);
};

} // namespace UI
