#include "SnapshotSaving.h"

#include "CServiceClock.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace SnapshotSaving {

namespace {

QString FromDialog(QWidget* parent, const QString& caption, const QString& file, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, file, filter);
}

Chooser& Current()
{
    static Chooser chooser = FromDialog;
    return chooser;
}

QString Translated(const char* text)
{
    return QCoreApplication::translate("SnapshotSaving", text);
}

void Report(QWidget* parent, SvContainer* container)
{
    QColorMessageBox box(QColorMessageBox::Warning, Translated(QT_TRANSLATE_NOOP("SnapshotSaving", "Save As")),
                         Translated(QT_TRANSLATE_NOOP("SnapshotSaving", "The snapshot could not be saved.")),
                         QColorMessageBox::DoneOnly, parent, container);
    box.exec();
}

} // namespace

void SetChooser(Chooser chooser)
{
    Current() = chooser ? std::move(chooser) : Chooser(FromDialog);
}

QString DatedPart()
{
    return CServiceClock::Now().toString(QStringLiteral("'/'yyyyMMdd'_'HHmmss'.'"));
}

QString NamedPart(const QString& name)
{
    return name.isEmpty() ? DatedPart() : QStringLiteral("/%1.").arg(name);
}

QImage GrabArea(const QWidget* area, double ratio)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !area || ratio <= 0)
        return QImage();
    const QPoint corner = area->mapToGlobal(QPoint(0, 0));
    return screen->grabWindow(0, corner.x(), corner.y(), int(area->width() / ratio), int(area->height() / ratio))
        .toImage();
}

bool Save(QWidget* parent, SvContainer* container, const QImage& picture, const QString& filePart)
{
    const QString first = QStringLiteral("bmp");
    const QString second = QStringLiteral("jpg");
    const QString path = QGlobalConfig::GetInstance()->m_stPreference.snapshot_path;
    const QString folder = path.isEmpty() ? QDir::currentPath() : path;
    const QString filter = QStringLiteral("%1 Files (*.%2);;%3 Files (*.%4);;All Files (*)")
                               .arg(first.toUpper(), first, second.toUpper(), second);
    const QString file = Current()(parent, Translated(QT_TRANSLATE_NOOP("SnapshotSaving", "Save As")),
                                   folder + filePart + first, filter);
    if (file.isEmpty())
        return false;
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    const bool saved = dot >= 0 && picture.save(file, file.mid(dot + 1).toLatin1().constData());
    qDebug("result = %d", saved ? 1 : 0);
    if (!saved)
        Report(parent, container);
    return saved;
}

} // namespace SnapshotSaving
