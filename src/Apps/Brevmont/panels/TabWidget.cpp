#include "TabWidget.h"

#include "DispPanel.h"
#include "LivePanel.h"
#include "LogPanel.h"
#include "PanelKinds.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "StatusPanel.h"
#include "SvContainer.h"
#include "TabBar.h"

#include <algorithm>

TabWidget::TabWidget(QWidget* parent, SvContainer* container, MainFrame_callback* callback, quint16 isMainPanel)
    : QTabWidget(parent)
    , m_pContainer(container)
    , m_pCallback(callback)
    , m_nIsMainPanel(isMainPanel)
    , m_pTabBar(new TabBar(this, container))
{
    qRegisterMetaType<DispList>("DispList");
    setTabBar(m_pTabBar);
    setMovable(false);
    m_pTabBar->SetMainPanel(isMainPanel != 0);
    setUsesScrollButtons(false);
    setAcceptDrops(true);
}

TabWidget::~TabWidget()
{
    DeleteAllDispPanel();
}

void TabWidget::setParentWindow(SELVANTAV2::MainPanel* panel)
{
    QMutexLocker locker(&m_mutex);
    m_pParentWindow = panel;
}

SELVANTAV2::MainPanel* TabWidget::getParentWindow()
{
    QMutexLocker locker(&m_mutex);
    return m_pParentWindow;
}

void TabWidget::ShowLimitMessage(const char* text)
{
    QColorMessageBox box(QColorMessageBox::Information, QString(), tr(text), QColorMessageBox::DoneOnly, nullptr,
                         m_pContainer);
    box.exec();
}

QString TabWidget::TitleFor(EPrimaryClassification& kind)
{
    const short count = getExistPanelCount(kind, false);
    if (kind == PRIMARY_LIVE_NEXT) {
        if (count >= 4) {
            ShowLimitMessage(QT_TR_NOOP("No More Live Display can be added"));
            return QString();
        }
        const QList<EPrimaryClassification> liveKinds = PanelKindsOf(PRIMARY_LIVE_NEXT);
        const auto free = std::find_if(liveKinds.begin(), liveKinds.end(), [this](EPrimaryClassification each) {
            return getExistPanelCount(each, false) == 0;
        });
        if (free == liveKinds.end())
            return QString();
        kind = *free;
    } else if (kind >= PRIMARY_LIVE_1 && kind <= PRIMARY_LIVE_4 && count > 3) {
        ShowLimitMessage(QT_TR_NOOP("No More Live Display can be added"));
        return QString();
    }
    if (kind >= PRIMARY_LIVE_1 && kind <= PRIMARY_LIVE_4)
        return tr("Live %1").arg(kind + 1);
    if (kind == PRIMARY_STATUS)
        return tr("Status");
    if (kind == PRIMARY_LOG)
        return tr("Log");
    // The other kinds come with their panel classes.
    return QString();
}

SELVANTAV2::DispPanel* TabWidget::CreatePanel(EPrimaryClassification kind, QString)
{
    const QString title = TitleFor(kind);
    if (title.isEmpty())
        return nullptr;
    SELVANTAV2::DispPanel* panel = nullptr;
    if (kind == PRIMARY_STATUS)
        panel = new SELVANTAV2::StatusPanel(QGlobalConfig::GetInstance(), this, m_pContainer, m_pCallback, count());
    else if (kind == PRIMARY_LOG)
        panel = new SELVANTAV2::LogPanel(QGlobalConfig::GetInstance(), this, m_pContainer, m_pCallback, count());
    else
        panel = new SELVANTAV2::LivePanel(this);
    panel->setTitle(title);
    panel->setClassification(kind);
    return panel;
}

SELVANTAV2::DispPanel* TabWidget::addDisplay(EPrimaryClassification kind)
{
    SELVANTAV2::DispPanel* panel = CreatePanel(kind, QString());
    if (!panel)
        return nullptr;
    panel->SetMainPanel(getParentWindow());
    addTab(panel, panel->getTitle());
    setCurrentWidget(panel);
    if (count() >= 2)
        m_pTabBar->show();
    return panel;
}

bool TabWidget::AttachDisplay(SELVANTAV2::DispPanel* panel)
{
    if (!panel)
        return false;
    SELVANTAV2::MainPanel* parentWindow = getParentWindow();
    const int at = m_pTabBar->CurrentSelectIndex();
    if (at >= 0)
        insertTab(at, panel, panel->getTitle());
    else
        addTab(panel, panel->getTitle());
    {
        QMutexLocker locker(&m_mutex);
        panel->SetMainPanel(parentWindow);
    }
    setCurrentWidget(panel);
    return indexOf(panel) >= 0;
}

SELVANTAV2::DispPanel* TabWidget::Display(int index) const
{
    return qobject_cast<SELVANTAV2::DispPanel*>(widget(index));
}

SELVANTAV2::DispPanel* TabWidget::currentDisplay() const
{
    return qobject_cast<SELVANTAV2::DispPanel*>(currentWidget());
}

int TabWidget::GetTabIndex(EPrimaryClassification kind) const
{
    for (int i = 0; i < count(); ++i) {
        if (const SELVANTAV2::DispPanel* panel = Display(i); panel && panel->getClassification() == kind)
            return i;
    }
    return -1;
}

short TabWidget::getExistPanelCount(EPrimaryClassification kind, bool local)
{
    if (!local && m_pContainer)
        return m_pContainer->COMMAND(0, 2, kind);
    const QList<EPrimaryClassification> kinds = PanelKindsOf(kind);
    short found = 0;
    for (int i = 0; i < count(); ++i) {
        if (const SELVANTAV2::DispPanel* panel = Display(i); panel && kinds.contains(panel->getClassification()))
            ++found;
    }
    return found;
}

void TabWidget::setHiddenTabBar(bool hidden)
{
    m_pTabBar->setHidden(hidden);
}

void TabWidget::setFullScreen(bool on)
{
    m_pTabBar->setHidden(on || (m_nIsMainPanel == 0 && count() <= 1));
}

void TabWidget::DeleteAllDispPanel()
{
    while (count() > 0) {
        QWidget* page = widget(0);
        removeTab(0);
        page->close();
        delete page;
    }
}
