// Still pictures of a live panel: one view's picture, or a grab of the whole display.
#include "LivePanel.h"

#include "CServiceClock.h"
#include "CVistrel.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "UserAuthority.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>

namespace SELVANTAV2 {

namespace {

LivePanel::SaveFileChooser& Chooser()
{
    static LivePanel::SaveFileChooser chooser = [](QWidget* parent, const QString& caption, const QString& file,
                                                   const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, file, filter);
    };
    return chooser;
}

QString DateTimePart()
{
    const QDateTime now = CServiceClock::Now();
    return now.toString(QStringLiteral("'/'yyyyMMdd'_'HHmmss'.'"));
}

} // namespace

void LivePanel::SetSaveFileChooser(SaveFileChooser chooser)
{
    Chooser() = chooser ? std::move(chooser) : [](QWidget* parent, const QString& caption, const QString& file,
                                                  const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, file, filter);
    };
}

void LivePanel::slotActSnapShot()
{
    CVistrel* surface = GetVistrel();
    QImage picture;
    QString name;
    if (!surface || !surface->GetImage(surface->GetSelect(), picture, name))
        return;
    SaveSnapshot(picture, name.isEmpty() ? DateTimePart() : QStringLiteral("/%1.").arg(name));
}

void LivePanel::SnapshotDisplay()
{
    QImage picture;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && m_pWindowContainer && GetVistrel()) {
        const double ratio = GetVistrel()->GetDevicePixelRatio();
        const QPoint corner = m_pWindowContainer->mapToGlobal(QPoint(0, 0));
        picture = screen
                      ->grabWindow(0, corner.x(), corner.y(), int(m_pWindowContainer->width() / ratio),
                                   int(m_pWindowContainer->height() / ratio))
                      .toImage();
    }
    SaveSnapshot(picture, DateTimePart());
}

void LivePanel::SaveSnapshot(const QImage& picture, const QString& filePart)
{
    if (!UserAuthority::MayAct(UserAuthority::SnapShot))
        return;
    const QString first = QStringLiteral("bmp");
    const QString second = QStringLiteral("jpg");
    const QString path = QGlobalConfig::GetInstance()->m_stPreference.snapshot_path;
    const QString folder = path.isEmpty() ? QDir::currentPath() : path;
    const QString filter = QStringLiteral("%1 Files (*.%2);;%3 Files (*.%4);;All Files (*)")
                               .arg(first.toUpper(), first, second.toUpper(), second);
    const QString file = Chooser()(this, tr("Save As"), folder + filePart + first, filter);
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    if (file.isEmpty() || dot < 0)
        return;
    const bool saved = picture.save(file, file.mid(dot + 1).toLatin1().constData());
    qDebug("result = %d", saved ? 1 : 0);
    if (saved)
        return;
    QColorMessageBox box(QColorMessageBox::Warning, tr("Save As"), tr("The snapshot could not be saved."),
                         QColorMessageBox::DoneOnly, this, GetContainer());
    box.exec();
}

} // namespace SELVANTAV2
