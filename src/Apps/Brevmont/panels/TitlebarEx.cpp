#include "TitlebarEx.h"

#include "Brevmont.h"
#include "ConnectChecked.h"
#include "MainPanel.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "QPirelButton.h"
#include "SvContainer.h"
#include "UserAuthority.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

namespace SELVANTAV2 {

namespace {

constexpr int kMenuMinimumWidth = 185;

} // namespace

TitlebarEx::TitlebarEx(QWidget* parent, SvContainer* container, unsigned int flags)
    : UI::Titlebar(parent, container, flags)
{
    initSysMenuAction();
    ConnectChecked(this, SIGNAL(clickedSysMenuButton()), this, SLOT(slotDisplayMenu()));
}

void TitlebarEx::initSysMenuAction()
{
    const QString appName = QGlobalConfig::GetInstance()->GetLogoInfo()->AppName;
    const struct
    {
        QAction** action;
        QString text;
        const char* slot;
    } kActions[] = {
        {&m_pActLogin, tr("Login"), SLOT(slotActProgramLogin())},
        {&m_pActLock, tr("Lock"), SLOT(slotActProgramLock())},
        {&m_pActSetup,
         QStringLiteral("%1 %2").arg(appName.isEmpty() ? QStringLiteral("Selvanta") : appName, tr("Setup")),
         SLOT(slotActJOVSetup())},
        {&m_pActPreference, tr("Preference"), SLOT(slotActPreference())},
        {&m_pActAbout, tr("About"), SLOT(slotActAbout())},
        {&m_pActExit, tr("Exit"), SLOT(slotActExit())},
    };
    for (const auto& each : kActions) {
        if (*each.action)
            continue;
        *each.action = new QAction(each.text, this);
        ConnectChecked(*each.action, SIGNAL(triggered()), this, each.slot);
    }
}

void TitlebarEx::FillSysMenu()
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    m_pActLogin->setText(config->IsLogined() ? tr("Logout") : tr("Login"));
    m_pActLock->setText(config->IsProgramLocked() ? tr("UnLock") : tr("Lock"));
    if (!m_pSysMenu)
        m_pSysMenu = new QJvMenu(this);
    m_pSysMenu->clear();
    if (config->IsProgramLocked()) {
        m_pSysMenu->addAction(m_pActLock);
        return;
    }
    m_pSysMenu->addAction(m_pActLogin);
    m_pSysMenu->addAction(m_pActLock);
    m_pSysMenu->addSeparator();
    if (UserAuthority::MaySetUp()) {
        m_pSysMenu->addAction(m_pActSetup);
        m_pSysMenu->addAction(m_pActPreference);
    }
    m_pSysMenu->addAction(m_pActAbout);
    m_pSysMenu->addSeparator();
    m_pSysMenu->addAction(m_pActExit);
}

void TitlebarEx::slotDisplayMenu()
{
    QPirelButton* button = SysMenuButton();
    if (!button)
        return;
    FillSysMenu();
    m_pSysMenu->setMinimumWidth(kMenuMinimumWidth);
    m_pSysMenu->exec(mapToGlobal(QPoint(button->x(), button->height())));
    button->clearFocus();
    button->DeSelect();
}

void TitlebarEx::slotActProgramLogin()
{
    // With nobody logged in the entry opens the login dialog.
    if (!QGlobalConfig::GetInstance()->IsLogined()) {
        emit signalProgramLogin();
        return;
    }
    QColorMessageBox box(QColorMessageBox::Question, tr("Request for logout"), tr("Are you sure you want to logout?"),
                         QColorMessageBox::OkCancel, this, m_pContainer);
    if (box.exec())
        emit signalProgramLogin();
}

void TitlebarEx::slotActProgramLock()
{
    emit lockScreen();
}

void TitlebarEx::slotActJOVSetup()
{
    emit setupDlg();
}

void TitlebarEx::slotActPreference()
{
    emit signalPreference();
}

void TitlebarEx::slotActAbout()
{
    emit aboutDlg();
}

void TitlebarEx::slotActExit()
{
    if (QPirelButton* close = CloseButton())
        close->click();
}

QWidget* TitlebarEx::DockingPanel() const
{
    if (m_bCloned)
        return parentWidget();
    Brevmont* window = Brevmont::GetExisting();
    return window ? window->GetMainPanel(0) : nullptr;
}

void TitlebarEx::startDrag(QMouseEvent*)
{
    if (m_bDocking || m_bScreenLock)
        return;
    m_bDocking = true;
    emit dockEvent(true);
}

void TitlebarEx::endDrag(QMouseEvent*)
{
    if (!m_bDocking || m_bScreenLock)
        return;
    m_bDocking = false;
    emit dockEvent(false);
}

void TitlebarEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_ptDragOrigin = event->globalPos();
        m_ptPress = event->pos();
    } else if (event->button() == Qt::RightButton) {
        m_ptDragOrigin = event->globalPos();
    }
    m_edges.recalculate(event->globalPos(), QRect(mapToGlobal(QPoint(0, 0)), frameGeometry().size()));
    m_bDragging = !(m_edges.mIsOnLeftEdge || m_edges.mIsOnRightEdge || m_edges.mIsOnTopEdge
                    || m_edges.mIsOnTopLeftEdge || m_edges.mIsOnTopRightEdge);
    m_dXPercent = event->pos().x() * 100.0 / width();
    m_dYPercent = event->pos().y() * 100.0 / height();
    m_bDocking = false;
    QWidget::mousePressEvent(event);
}

void TitlebarEx::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging) {
        const QPoint delta = event->globalPos() - m_ptDragOrigin;
        m_ptDragOrigin = event->globalPos();
        if (QWidget* panel = DockingPanel()) {
            const bool over = m_pContainer && m_pContainer->COMMAND(1, 0, reinterpret_cast<qintptr>(panel)) != 0;
            if (over)
                startDrag(event);
            else
                endDrag(event);
            if ((event->pos() - m_ptPress).manhattanLength() >= QApplication::startDragDistance())
                emit movePosition(delta);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void TitlebarEx::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    if (m_bDocking && !m_bScreenLock) {
        m_bDocking = false;
        emit dockEvent(false);
        emit customDropEvent();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace SELVANTAV2
