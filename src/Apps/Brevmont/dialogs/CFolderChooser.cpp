#include "CFolderChooser.h"

#include <QFileDialog>

namespace {

CFolderChooser::Chooser& Replacement()
{
    static CFolderChooser::Chooser chooser;
    return chooser;
}

} // namespace

QString CFolderChooser::Choose(QWidget* parent, const QString& start)
{
    if (Replacement())
        return Replacement()(parent, start);
    return QFileDialog::getExistingDirectory(parent, QString(), start, QFileDialog::ShowDirsOnly);
}

void CFolderChooser::Set(Chooser chooser)
{
    Replacement() = std::move(chooser);
}

QString CFolderChooser::ChooseOrKeep(QWidget* parent, const QString& path)
{
    const QString chosen = Choose(parent, path);
    return chosen.isEmpty() ? path : chosen;
}
