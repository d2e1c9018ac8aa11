#include "ScreenLockDlg.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace SELVANTAV2 {

ScreenLockDlg::ScreenLockDlg(QWidget* parent, Qt::WindowFlags flags)
    : UI::QSkinDialog(parent, QString(), flags)
{
    initialize();
    installEventFilter(this);
}

void ScreenLockDlg::initialize()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setAttribute(Qt::WA_NoMouseReplay, true);
    QPalette palette = this->palette();
    palette.setBrush(backgroundRole(), Qt::transparent);
    setPalette(palette);
}

void ScreenLockDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ScreenLockDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Space:
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool ScreenLockDlg::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        event->ignore();
        return false;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

} // namespace SELVANTAV2
