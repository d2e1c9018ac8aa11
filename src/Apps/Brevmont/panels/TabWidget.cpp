/*
 * Holds display panels as tabs and runs their life: creating them by kind, closing them, and
 * handing them over when a tab is dragged away. A request enters through addDisplay, where a table
 * row for the kind supplies the limit message, title and class before the page gets its tab and
 * close button. Closing goes from the button, the menu or removeCurrentDisplay into CloseTab,
 * while detaching emits the panel for a receiver to place, and AttachDisplay takes one in. TakeTab
 * removes the tab on both the closing and the detaching path, and AlighDisplayIdx must follow
 * whenever positions shift, because panels store their own index.
 */
#include "TabWidget.h"

#include "Brevmont.h"
#include "ConnectChecked.h"
#include "DispPanel.h"
#include "EventPanel.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "PlaybackPanel.h"
#include "MapPanel.h"
#include "LogPanel.h"
#include "PanelKinds.h"
#include "PsButton.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "StatusPanel.h"
#include "SvContainer.h"
#include "TabBar.h"
#include "UserAuthority.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDropEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalMapper>

#include <algorithm>

namespace {

using SELVANTAV2::DispPanel;

constexpr int kTabPadding = 20;
constexpr int kColourTabs = 4;
constexpr int kCloseTooltipMs = 3000;
constexpr quint32 kCloseButtonImage = 8;
// Dynamic property under which the context menu carries the click position from contextMenuEvent
// to slotActCloseDisplay.
const char kRightClickProperty[] = "mouseRightClickPos";

using PanelMaker = DispPanel* (*)(QWidget* parent, SvContainer* container, MainFrame_callback* callback, int tab);

// Gives every panel class a function of one signature, so that the table can store it; a
// constructor has no address to point to.
template <class T>
DispPanel* MakePanel(QWidget* parent, SvContainer* container, MainFrame_callback* callback, int tab)
{
    return new T(QGlobalConfig::GetInstance(), parent, container, callback, tab);
}

// How the panel number enters the title. Placeholder fills %1, so number 3 gives "Live 3";
// Appended adds the digits without a space, so number 2 gives "Map2"; Plain shows no number.
enum class TitleForm { Placeholder, Appended, Plain };

// One panel kind: its group request, title, refusal message, the right its Add entry
// needs and its class.
struct PanelKindRow
{
    EPrimaryClassification group;
    const char* title;
    TitleForm form;
    const char* refusal;
    quint64 right;
    PanelMaker make;
};

// The row order is part of the contract: contextMenuEvent finds the right for an Add action at
// kPanelKinds[action - AddLive], so rows and Add actions must stay in the same sequence. The texts
// are untranslated source strings that pass through Translated when used.
const PanelKindRow kPanelKinds[] = {
    {PRIMARY_LIVE_NEXT, QT_TRANSLATE_NOOP("TabWidget", "Live %1"), TitleForm::Placeholder,
     QT_TRANSLATE_NOOP("TabWidget", "No More Live Display can be added"), UserAuthority::Live,
     &MakePanel<SELVANTAV2::LivePanel>},
    {PRIMARY_PLAYBACK_NEXT, QT_TRANSLATE_NOOP("TabWidget", "Playback"), TitleForm::Appended,
     QT_TRANSLATE_NOOP("TabWidget", "No More Playback Display can be added"), UserAuthority::Playback,
     &MakePanel<SELVANTAV2::PlaybackPanel>},
    {PRIMARY_STATUS, QT_TRANSLATE_NOOP("TabWidget", "Status"), TitleForm::Plain,
     QT_TRANSLATE_NOOP("TabWidget", "No More Status Display can be added"), UserAuthority::Status,
     &MakePanel<SELVANTAV2::StatusPanel>},
    {PRIMARY_LOG, QT_TRANSLATE_NOOP("TabWidget", "Log"), TitleForm::Plain,
     QT_TRANSLATE_NOOP("TabWidget", "No More Log Display can be added"), UserAuthority::Log,
     &MakePanel<SELVANTAV2::LogPanel>},
    {PRIMARY_MAP_NEXT, QT_TRANSLATE_NOOP("TabWidget", "Map"), TitleForm::Appended,
     QT_TRANSLATE_NOOP("TabWidget", "No More Map Display can be added"), UserAuthority::Map,
     &MakePanel<SELVANTAV2::MapPanel>},
    {PRIMARY_EVENT, QT_TRANSLATE_NOOP("TabWidget", "Event"), TitleForm::Plain,
     QT_TRANSLATE_NOOP("TabWidget", "No More Event Display can be added"), UserAuthority::Log,
     &MakePanel<SELVANTAV2::EventPanel>},
};

// The row whose group is the kind or holds it; null for kinds of no panel.
const PanelKindRow* RowOf(EPrimaryClassification kind)
{
    for (const PanelKindRow& row : kPanelKinds) {
        // Matches both a group request and a concrete kind, because TitleFor replaces the former
        // with the latter and CreatePanel then looks the row up again.
        if (row.group == kind || PanelKindsOf(row.group).contains(kind))
            return &row;
    }
    return nullptr;
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and
// the source text comes back.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TabWidget", text);
}

} // namespace

TabWidget::TabWidget(QWidget* parent, SvContainer* container, MainFrame_callback* callback, quint16 isMainPanel)
    : QTabWidget(parent), m_pContainer(container), m_pCallback(callback), m_nIsMainPanel(isMainPanel)
{
    // Registration by name lets a signal with a DispList argument travel through a queued
    // connection.
    qRegisterMetaType<DispList>("DispList");
    Initialize();
}

TabWidget::~TabWidget()
{
    // Runs while the tab bar still exists, since removing pages emits currentChanged and
    // slotCurrentChanged uses the bar.
    DeleteAllDispPanel();
}

// Returns false when the skin or its first button image is missing. The tab bar is in place by
// then, but the close mapper, signal connections, actions and context menu are not created, which
// is why later code tests m_pCloseMapper and m_pContextMenu for null.
bool TabWidget::Initialize()
{
    m_pSkin = m_pContainer ? m_pContainer->GetSkinEntry() : nullptr;
    m_pTabBar = new TabBar(this, m_pContainer, kTabPadding, kColourTabs);
    // QTabWidget requires its bar to be replaced before the first tab is added.
    setTabBar(m_pTabBar);
    setMovable(false);
    m_pTabBar->SetMainPanel(m_nIsMainPanel != 0);
    setUsesScrollButtons(false);
    setAcceptDrops(true);
    if (!m_pSkin || !m_pSkin->get_button_image(0))
        return false;
    if (const QColor* colour = m_pSkin->get_skin_color(3))
        m_background = *colour;
    m_pCloseMapper = new QSignalMapper(this);
    ConnectChecked(m_pCloseMapper, SIGNAL(mapped(QWidget*)), this, SLOT(slotTabCloseRequested(QWidget*)));
    DressTabBar();
    ConnectChecked(this, SIGNAL(tabCloseRequested(int)), this, SLOT(slotTabCloseRequestedidx(int)));
    // Queued, so the tab is removed only after control has returned to the event loop and not in
    // the middle of the bar's own mouse handling.
    ConnectChecked(m_pTabBar, SIGNAL(tabDetachRequested(int)), this, SLOT(slotTabDetachRequested(int)),
                   Qt::QueuedConnection);
    ConnectChecked(this, SIGNAL(currentChanged(int)), this, SLOT(slotCurrentChanged(int)));
    CreateActions();
    m_pContextMenu = new QJvMenu(this);
    return true;
}

// Needs a skin with button image 0, as it dereferences both; Initialize checks them before the
// call. Background colours and drag pixmaps are optional, and the pixmaps are set only as a pair.
void TabWidget::DressTabBar()
{
    m_pTabBar->SetFont(m_pSkin->get_font(6), m_pSkin->get_skin_text_color(0), m_pSkin->get_skin_text_color(1));
    m_pTabBar->SetTabHeight(m_pSkin->get_coordinate_size(3));
    const GUI_SKIN::BUTTONIMG* colours = m_pSkin->get_button_image(0);
    if ((colours->attr & GUI_SKIN::BUTTONIMG::HasColors) && colours->bg_colors)
        m_pTabBar->SetBackgroundColors(colours->bg_colors->color[0], colours->bg_colors->color[2],
                                       colours->bg_colors->color[4]);
    const GUI_SKIN::PIXIMG* detached = m_pSkin->get_pixmap_image(0);
    const GUI_SKIN::PIXIMG* attach = m_pSkin->get_pixmap_image(1);
    if (detached && attach)
        m_pTabBar->SetDragPixmap(detached->pixmap, attach->pixmap);
}

void TabWidget::CreateActions()
{
    // Entries are indexed by the action enumerators, so a new action needs its row at the matching
    // position. A missing row would leave null text and a null slot.
    static const struct
    {
        const char* text;
        const char* slot;
    } kActions[ActionCount] = {
        {QT_TRANSLATE_NOOP("TabWidget", "Close Display"), SLOT(slotActCloseDisplay())},
        {QT_TRANSLATE_NOOP("TabWidget", "Add Live"), SLOT(slotActAddDisplay())},
        {QT_TRANSLATE_NOOP("TabWidget", "Add Playback"), SLOT(slotActAddPalyback())},
        {QT_TRANSLATE_NOOP("TabWidget", "Add Status"), SLOT(slotActAddStatus())},
        {QT_TRANSLATE_NOOP("TabWidget", "Add Log"), SLOT(slotActAddLog())},
        {QT_TRANSLATE_NOOP("TabWidget", "Add Map"), SLOT(slotActAddMap())},
        {QT_TRANSLATE_NOOP("TabWidget", "Add Event"), SLOT(slotActAddEvent())},
    };
    for (int i = 0; i < ActionCount; ++i) {
        m_actions[i] = new QAction(Translated(kActions[i].text), this);
        m_actions[i]->setToolTip(m_actions[i]->text());
        ConnectChecked(m_actions[i], SIGNAL(triggered()), this, kActions[i].slot);
    }
}

void TabWidget::setParentWindow(SELVANTAV2::MainPanel* panel)
{
    // The same mutex covers the reads of m_pParentWindow in getParentWindow, addDisplay and
    // CloseTab.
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
    QColorMessageBox box(QColorMessageBox::Warning, QString(), Translated(text), QColorMessageBox::DoneOnly,
                         nullptr, m_pContainer);
    // Blocks in a nested event loop until the user closes the box, so the refused request returns
    // only afterwards.
    box.exec();
}

// Decides whether a panel may be opened and under which number. A group request is changed through
// the reference to the first kind not yet open, so the caller must go on with the updated value.
// An empty string means refusal or a kind without a row.
QString TabWidget::TitleFor(EPrimaryClassification& kind)
{
    const PanelKindRow* row = RowOf(kind);
    if (!row)
        return QString();
    const QList<EPrimaryClassification> kinds = PanelKindsOf(row->group);
    if (kind == row->group && kinds.size() > 1) {
        if (getExistPanelCount(kind, false) >= kinds.size()) {
            ShowLimitMessage(row->refusal);
            return QString();
        }
        // Takes the first gap and not the next higher number: with the first and third kinds open,
        // the second is chosen and a live panel becomes "Live 2" again.
        const auto free = std::find_if(kinds.begin(), kinds.end(), [this](EPrimaryClassification each) {
            return getExistPanelCount(each, false) == 0;
        });
        if (free == kinds.end())
            return QString();
        kind = *free;
    } else if (getExistPanelCount(kind, false) != 0) {
        // A kind is open once at most, wherever it is.
        ShowLimitMessage(row->refusal);
        return QString();
    }
    // Relies on the kinds of a group having consecutive values; the first yields 1, and a kind two
    // above it yields 3.
    const int number = kind - kinds.first() + 1;
    switch (row->form) {
    case TitleForm::Placeholder:
        return Translated(row->title).arg(number);
    case TitleForm::Appended:
        return Translated(row->title) + QString::number(number);
    case TitleForm::Plain:
        break;
    }
    return Translated(row->title);
}

// Returns null when TitleFor refuses. The second argument is unused, since the title comes from
// the kind.
SELVANTAV2::DispPanel* TabWidget::CreatePanel(EPrimaryClassification kind, QString)
{
    const QString title = TitleFor(kind);
    if (title.isEmpty())
        return nullptr;
    // A title that is not empty proves that the row exists, so RowOf needs no null check here.
    // count() is the index the panel gets when it is appended next, as addDisplay does.
    DispPanel* panel = RowOf(kind)->make(this, m_pContainer, m_pCallback, count());
    panel->setTitle(title);
    panel->installEventFilter(this);
    panel->setClassification(kind);
    return panel;
}

// The mapper sends the button itself and not an index, because indexes shift as tabs come and go;
// slotTabCloseRequested searches for the tab that holds the button. Without a mapper the button
// has no click connection.
QWidget* TabWidget::NewCloseButton()
{
    auto* button = new UI::PsButton(this, 0, QStringLiteral("Main min Button"));
    if (const GUI_SKIN::BUTTONIMG* images = m_pSkin ? m_pSkin->get_button_image(kCloseButtonImage) : nullptr)
        button->LoadImageEx(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                            images->img_disabled, 5);
    button->ActiveTooltip(tr("tab close"), kCloseTooltipMs);
    if (m_pCloseMapper) {
        ConnectChecked(button, SIGNAL(clicked()), m_pCloseMapper, SLOT(map()));
        m_pCloseMapper->setMapping(button, button);
    }
    return button;
}

void TabWidget::SetCloseButton(int index, QWidget* button)
{
    m_pTabBar->setTabButton(index, QTabBar::RightSide, button);
    // The first tab becomes current inside addTab, before its button is attached, so
    // currentChanged alone would leave the new button out of the update.
    m_pTabBar->UpdateColseButtons();
}

// Opens a new panel as the last tab and makes it current; null when the kind is refused.
SELVANTAV2::DispPanel* TabWidget::addDisplay(EPrimaryClassification kind)
{
    DispPanel* panel = CreatePanel(kind, QString());
    if (!panel)
        return nullptr;
    {
        QMutexLocker locker(&m_mutex);
        panel->SetMainPanel(m_pParentWindow);
    }
    // Only the kinds that close themselves at a login carry the signal.
    if (panel->metaObject()->indexOfSignal("signalChangeLiveClose()") >= 0)
        ConnectChecked(panel, SIGNAL(signalChangeLiveClose()), this, SLOT(slotClosedDisplay()));
    const int index = addTab(panel, panel->getTitle());
    SetCloseButton(index, NewCloseButton());
    setCurrentWidget(panel);
    AlighDisplayIdx();
    // Brings back a bar that CloseTab or setFullScreen hid while a single tab was left.
    if (count() >= 2)
        m_pTabBar->show();
    return panel;
}

// Takes over an existing panel and points its parent window and callback at this widget's own.
// False for a null panel or when it did not end up among the pages.
bool TabWidget::AttachDisplay(SELVANTAV2::DispPanel* panel)
{
    if (!panel)
        return false;
    // Read before the locked block, because getParentWindow takes the same mutex.
    SELVANTAV2::MainPanel* parentWindow = getParentWindow();
    {
        QMutexLocker locker(&m_mutex);
        panel->setParent(parentWindow);
    }
    // A drop on a tab inserts the panel before it: with the cursor over tab 1, the panel becomes
    // tab 1 and the old one moves to 2. With no tab under the cursor, it goes to the end.
    const int at = m_pTabBar->CurrentSelectIndex();
    const int index = at >= 0 ? insertTab(at, panel, panel->getTitle()) : addTab(panel, panel->getTitle());
    {
        QMutexLocker locker(&m_mutex);
        panel->SetCallback(m_pCallback);
        panel->SetMainPanel(parentWindow);
    }
    // A fresh button is needed because TakeTab disposes of the old one when a panel leaves its
    // bar.
    SetCloseButton(index, NewCloseButton());
    setCurrentWidget(panel);
    AlighDisplayIdx();
    return indexOf(panel) >= 0;
}

void TabWidget::AlighDisplayIdx()
{
    for (int i = 0; i < count(); ++i) {
        if (DispPanel* panel = Display(i))
            panel->SetTabIndex(i);
    }
}

// Null for an index out of range and for a page that is not a DispPanel.
SELVANTAV2::DispPanel* TabWidget::Display(int index) const
{
    return qobject_cast<DispPanel*>(widget(index));
}

SELVANTAV2::DispPanel* TabWidget::currentDisplay() const
{
    return qobject_cast<DispPanel*>(currentWidget());
}

quint64 TabWidget::RightOf(EPrimaryClassification kind)
{
    const PanelKindRow* row = RowOf(kind);
    return row ? row->right : 0;
}

// Compares the exact classification. Unlike getExistPanelCount, it does not expand a group into
// its kinds.
int TabWidget::GetTabIndex(EPrimaryClassification kind) const
{
    for (int i = 0; i < count(); ++i) {
        if (const DispPanel* panel = Display(i); panel && panel->getClassification() == kind)
            return i;
    }
    return -1;
}

// Asks the container unless local is set or there is no container; otherwise counts this widget's
// own tabs whose classification belongs to the kind.
short TabWidget::getExistPanelCount(EPrimaryClassification kind, bool local)
{
    if (!local && m_pContainer)
        return m_pContainer->COMMAND(0, 2, kind);
    const QList<EPrimaryClassification> kinds = PanelKindsOf(kind);
    short found = 0;
    for (int i = 0; i < count(); ++i) {
        if (const DispPanel* panel = Display(i); panel && kinds.contains(panel->getClassification()))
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
    if (DispPanel* panel = currentDisplay())
        panel->setFullScreen(on);
    // On leaving full screen, the bar stays hidden for a widget that is not a main panel and has
    // at most one tab.
    m_pTabBar->setHidden(on || (m_nIsMainPanel == 0 && count() <= 1));
}

void TabWidget::DeleteAllDispPanel()
{
    while (count() > 0) {
        QWidget* page = widget(0);
        // removeTab leaves the page alive, so it has to be deleted here. Index 0 is used each time
        // because the remaining pages move down.
        removeTab(0);
        page->close();
        delete page;
        qDebug("DeleteAllDispPanel : %d left", count());
    }
}

// Removes the tab but not its page, which the caller must then delete or hand on. The button is
// fetched before removeTab, since afterwards the index names the next tab.
SELVANTAV2::DispPanel* TabWidget::TakeTab(int index)
{
    DispPanel* panel = Display(index);
    if (QWidget* button = m_pTabBar->tabButton(index, QTabBar::RightSide)) {
        if (m_pCloseMapper)
            m_pCloseMapper->removeMappings(button);
        // Deletion is deferred because this can run inside the button's own clicked signal, by way
        // of the mapper and CloseTab.
        button->deleteLater();
    }
    removeTab(index);
    return panel;
}

void TabWidget::slotCurrentChanged(int)
{
    m_pTabBar->UpdateColseButtons();
}

void TabWidget::EnableCustomLayoutFor(DispPanel* panel)
{
    if (Brevmont* window = Brevmont::GetExisting())
        window->EnableCustomLayout(panel);
}

void TabWidget::slotTabDetachRequested(int index)
{
    qDebug("slotTabDetachRequested : %d", index);
    // The request arrives queued, so the tabs may have changed since it was sent and the index is
    // checked again.
    if (index < 0 || index >= count())
        return;
    DispPanel* panel = TakeTab(index);
    AlighDisplayIdx();
    // Worked out before the signal, so the answer does not depend on what the receivers do with
    // the panel. Layout editing is then enabled again once they have run.
    const bool editing = panel && m_pTabBar->IsEnableCustomLayout() && m_pTabBar->GetCustomLayoutDispPanel() == panel;
    emit tabAttachRequested(index, panel);
    if (editing)
        EnableCustomLayoutFor(panel);
}

// Empties the widget from the left, so the list keeps the tab order, and hands all panels over in
// one signal. It stops at a page that is not a DispPanel.
void TabWidget::slotTabDetachAllRequested()
{
    qDebug("slotTabDetachAllRequested");
    DispList panels;
    while (count() > 0) {
        DispPanel* panel = Display(0);
        if (!panel)
            break;
        TakeTab(0);
        panels << panel;
    }
    DispPanel* editing = m_pTabBar->IsEnableCustomLayout() ? m_pTabBar->GetCustomLayoutDispPanel() : nullptr;
    AlighDisplayIdx();
    emit tabAttachAllRequested(panels);
    if (editing)
        EnableCustomLayoutFor(editing);
}

// The last tab is not closed here, so the widget keeps at least one page on this path.
void TabWidget::CloseTab(int index)
{
    if (count() <= 1 || index < 0 || index >= count())
        return;
    DispPanel* panel = TakeTab(index);
    // Selects the left neighbour: closing tab 2 makes tab 1 current, and closing tab 0 keeps index
    // 0.
    setCurrentIndex(std::max(0, index - 1));
    AlighDisplayIdx();
    if (QWidget* page = panel ? panel : widget(index)) {
        page->hide();
        delete page;
    }
    if (count() != 1)
        return;
    {
        QMutexLocker locker(&m_mutex);
        const Brevmont* window = Brevmont::GetExisting();
        if (window && m_pParentWindow && m_pParentWindow->IsPopup())
            m_pTabBar->hide();
    }
    // Emitted after the locked block, so a slot that calls getParentWindow does not meet a lock
    // held here.
    if (DispPanel* remaining = Display(0))
        emit signalFirstTabName(remaining->getTitle());
}

void TabWidget::slotTabCloseRequested(QWidget* button)
{
    for (int i = 0; i < count(); ++i) {
        if (m_pTabBar->tabButton(i, QTabBar::RightSide) == button) {
            CloseTab(i);
            return;
        }
    }
}

void TabWidget::slotTabCloseRequestedidx(int index)
{
    // Rejects the -1 that tabAt or currentIndex gives when there is no tab, and also tabs without
    // a close button.
    if (index >= 0 && index < count() && m_pTabBar->tabButton(index, QTabBar::RightSide))
        CloseTab(index);
}

void TabWidget::removeCurrentDisplay()
{
    // Goes through the signal, so the same checks apply as for a close request from the menu.
    emit tabCloseRequested(currentIndex());
}

// Ensures a display follows when a panel signals its closing and at most one tab is present. The
// table order is the preference: a user with rights for Status and Map gets Status. Only the first
// granted right is tried.
void TabWidget::slotClosedDisplay()
{
    if (m_pTabBar->count() > 1)
        return;
    const quint64 authority = UserAuthority::Current();
    static const struct
    {
        quint64 right;
        EPrimaryClassification kind;
    } kReplacements[] = {{UserAuthority::Live, PRIMARY_LIVE_NEXT},
                         {UserAuthority::Playback, PRIMARY_PLAYBACK_NEXT},
                         {UserAuthority::Status, PRIMARY_STATUS},
                         {UserAuthority::Log, PRIMARY_LOG},
                         {UserAuthority::Map, PRIMARY_MAP_NEXT}};
    for (const auto& each : kReplacements) {
        if (UserAuthority::Grants(authority, each.right)) {
            addDisplay(each.kind);
            return;
        }
    }
}

void TabWidget::slotActCloseDisplay()
{
    // The position saved when the menu opened is used, as the mouse has moved to the menu entry
    // since. It is in this widget's coordinates and must be mapped to the bar.
    const QPoint at = m_pContextMenu ? m_pContextMenu->property(kRightClickProperty).toPoint() : QPoint();
    emit tabCloseRequested(m_pTabBar->tabAt(m_pTabBar->mapFrom(this, at)));
}

void TabWidget::slotActAddDisplay()
{
    addDisplay(PRIMARY_LIVE_NEXT);
}

void TabWidget::slotActAddPalyback()
{
    addDisplay(PRIMARY_PLAYBACK_NEXT);
}

void TabWidget::slotActAddStatus()
{
    addDisplay(PRIMARY_STATUS);
}

void TabWidget::slotActAddLog()
{
    addDisplay(PRIMARY_LOG);
}

void TabWidget::slotActAddMap()
{
    addDisplay(PRIMARY_MAP_NEXT);
}

void TabWidget::slotActAddEvent()
{
    addDisplay(PRIMARY_EVENT);
}

// Fills the menu anew each time, so the entries follow the tab clicked and the user's current
// rights.
void TabWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_pContextMenu)
        return;
    m_pContextMenu->clear();
    const quint64 authority = UserAuthority::Current();
    const QRect barRect = m_pTabBar->geometry();
    // With tabs present, only a click on the bar opens the menu; with none, a click anywhere does,
    // so that a first panel can be added.
    if (!barRect.contains(event->pos()) && m_pTabBar->count() > 0)
        return;
    if (m_pTabBar->tabAt(m_pTabBar->mapFrom(this, event->pos())) >= 0) {
        m_pContextMenu->addAction(m_actions[CloseDisplay]);
        m_pContextMenu->addSeparator();
    }
    for (int action = AddLive; action < ActionCount; ++action) {
        if (UserAuthority::Grants(authority, kPanelKinds[action - AddLive].right))
            m_pContextMenu->addAction(m_actions[action]);
    }
    m_pContextMenu->setProperty(kRightClickProperty, event->pos());
    m_pContextMenu->move(event->globalPos());
    // show() returns at once, so the position must outlive this call, which is why it is stored on
    // the menu.
    m_pContextMenu->show();
}

// Watches the panels made by CreatePanel. Drag enters are accepted on their behalf, and drops
// without a source widget, meaning drags from another application, are refused; returning true
// keeps both from the panel. Drops from inside the application pass through.
bool TabWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<DispPanel*>(watched)) {
        if (event->type() == QEvent::DragEnter) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::Drop && !static_cast<QDropEvent*>(event)->source()) {
            event->ignore();
            return true;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

// Replaces the base painting altogether, so no tab widget frame is drawn around the pages.
void TabWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(1.0);
    painter.fillRect(rect(), m_background);
}

void TabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        for (int i = 0; i < count(); ++i) {
            for (QLabel* label : widget(i)->findChildren<QLabel*>()) {
                // The label's present text serves as the lookup key; a text without an entry in
                // this context comes back unchanged.
                if (!label->text().isEmpty())
                    label->setText(QCoreApplication::translate("TabWidget", label->text().toUtf8().constData()));
            }
        }
    }
    QTabWidget::changeEvent(event);
}
