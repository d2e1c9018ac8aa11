/*
 * Routes file choices through one replaceable function, falling back to Qt's dialogs while none is
 * installed.
 */
#include "CSetupFileChooser.h"

#include <QFileDialog>

namespace {

// A function-local static is constructed on first use, so Set() works even during static
// initialisation.
CSetupFileChooser::Chooser& Installed()
{
    static CSetupFileChooser::Chooser chooser;
    return chooser;
}

} // namespace

QString CSetupFileChooser::Choose(Mode mode, QWidget* parent, const QString& caption, const QString& start,
                                  const QString& filter)
{
    // An empty std::function tests false.
    if (Installed())
        return Installed()(mode, parent, caption, start, filter);
    return mode == SaveFile ? QFileDialog::getSaveFileName(parent, caption, start, filter)
                            : QFileDialog::getOpenFileName(parent, caption, start, filter);
}

void CSetupFileChooser::Set(Chooser chooser)
{
    Installed() = std::move(chooser);
}
