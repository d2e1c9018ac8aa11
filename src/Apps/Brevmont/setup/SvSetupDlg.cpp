/*
 * Builds the frameless setup window from skin entries and runs its pages' loading and saving
 * against one configuration. Construction goes from the shared context to the widgets, the layout
 * and finally the tab pages, and stops early when a needed skin entry is missing. Save and Close
 * both go through SaveConfigData, which gathers a change mask from the pages and stores it in the
 * configuration. Dragging and window modes are handled separately, with m_nCurMode holding the
 * last mode that m_modes returned.
 */
#include "SvSetupDlg.h"

#include "KitSkin.h"
#include "QBackupDlg.h"
#include "QColorMessageBox.h"
#include "QDeviceDlg.h"
#include "QEventDlg.h"
#include "QGlobalConfig.h"
#include "QMapDlg.h"
#include "QSetupTab.h"
#include "QTextColorButton.h"
#include "QUserDlg.h"
#include "SetupSkinIds.h"
#include "SvContainer.h"
#include "SvSetupContainer.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// One row of the tab and button tables.
struct SetupRecord
{
    // For a tab this is the Tab value that selects the host class in CreateTabs.
    qint32 id;
    // Tabs use this as an icon id, buttons as a text-button id.
    qint32 skinId;
    char name[128];
    char text[32];
};

// The rows are added in this order and tab indexes are compared with Tab values, so the order must
// follow the enum. The icon ids do not: Map uses icon 4 and Backup icon 3.
const SetupRecord kTabs[SvSetupDlg::TabCount] = {
    {0, 0, QT_TRANSLATE_NOOP("SvSetupDlg", "Devices"), "Devices"},
    {1, 1, QT_TRANSLATE_NOOP("SvSetupDlg", "User"), "User"},
    {2, 2, QT_TRANSLATE_NOOP("SvSetupDlg", "Event"), "Event"},
    {3, 4, QT_TRANSLATE_NOOP("SvSetupDlg", "Map"), "Map"},
    {4, 3, QT_TRANSLATE_NOOP("SvSetupDlg", "Backup"), "Backup"},
};

const SetupRecord kButtons[2] = {
    {0, 0, QT_TRANSLATE_NOOP("SvSetupDlg", "Save"), "Save"},
    {1, 0, QT_TRANSLATE_NOOP("SvSetupDlg", "Close"), "Close"},
};

constexpr unsigned int kTitleBarFlags = 0x40;
constexpr int kTitleStripHeight = 100;
constexpr int kTitleLeftMargin = 30;
constexpr int kBottomBarHeight = 50;
constexpr int kStartHeightCut = 7;
constexpr int kTooltipMs = 3000;
constexpr int kNoAnswer = 3;

// A page counts as changed unless it returns 0 or the marker for an empty page slot.
bool Changed(qint64 result)
{
    return result != 0 && result != QSetupPageHost::kEmptyPageSlot;
}

} // namespace

SvSetupDlg* SvSetupDlg::createNew(QWidget* parent, Qt::WindowFlags flags, SvContainer* container,
                                  QGlobalConfig* config)
{
    return new SvSetupDlg(parent, flags, container, config);
}

SvSetupDlg::SvSetupDlg(QWidget* parent, Qt::WindowFlags flags, SvContainer* container, QGlobalConfig* config)
    : QDialog(parent, flags)
    , m_pConfig(config)
    , m_modes(this, [](bool) {})
    , m_pSetupContainer(SvSetupContainer::Get())
    , m_pContainer(container)
{
    // The context must be filled before initialize(), because the builders read the skin from it
    // and not from the container.
    m_pSetupContainer->mainContainer = container;
    m_pSetupContainer->skinEntry = container ? container->GetSkinEntry() : nullptr;
    m_pSetupContainer->windowCallback = this;
    m_pSetupContainer->setupConfig = config;
    initialize();
}

SvSetupDlg::~SvSetupDlg()
{
    // The hosts go with the tab widget; its last signals must not reach them.
    if (m_pTabWidget) {
        disconnect(m_pTabWidget, nullptr, this, nullptr);
        delete m_pTabWidget;
    }
    // Each pointer is cleared only if it is still this window's own, so a newer setup window that
    // has taken over the context keeps its entries.
    if (m_pSetupContainer->windowCallback == this)
        m_pSetupContainer->windowCallback = nullptr;
    if (m_pSetupContainer->setupConfig == m_pConfig)
        m_pSetupContainer->setupConfig = nullptr;
}

void SvSetupDlg::initialize()
{
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint);
    // Closing only hides the dialog; whoever created it, or its parent, has to delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Stopping here leaves a window without layout or pages, which is why other methods test the
    // title bar and host pointers before use.
    if (!InitDlgItems())
        return;
    BuildLayout();
    // The first size is 7 pixels lower than the skin's: a skin height of 700 opens at 693.
    // Dragging out of the maximised state uses the full 700.
    resize(SkinSize(SetupSkinIds::kWindowWidth), SkinSize(SetupSkinIds::kWindowHeight) - kStartHeightCut);
    CreateTabs();
}

int SvSetupDlg::SkinSize(quint16 id) const
{
    return m_pSetupContainer->skinEntry ? m_pSetupContainer->skinEntry->get_coordinate_size(id) : 0;
}

bool SvSetupDlg::InitDlgItems()
{
    GUI_SKIN::CSkinEntry* skin = m_pSetupContainer->skinEntry;
    if (!skin)
        return false;
    // A missing colour gives an invalid QColor and building goes on; a missing border line, by
    // contrast, ends it.
    auto colour = [skin](quint16 id) {
        const QColor* found = skin->get_skin_color(id);
        return found ? *found : QColor();
    };
    m_backgroundColor = colour(SetupSkinIds::kWindowColour);
    m_activeColor = colour(SetupSkinIds::kActiveColour);
    m_inactiveColor = colour(SetupSkinIds::kInactiveColour);
    const GUI_SKIN::LINEINFO* border = skin->get_skin_line_info(SetupSkinIds::kBorderLine);
    if (!border)
        return false;
    m_borderPen.setWidth(border->width);
    m_borderPen.setColor(border->color);
    MakeTitleBar();
    createTabWidget();
    // The two builders before this one always return true, so only the buttons can still fail the
    // step.
    return MakeButtons();
}

bool SvSetupDlg::MakeTitleBar()
{
    GUI_SKIN::CSkinEntry* skin = m_pSetupContainer->skinEntry;
    m_pTitleBar = new UI::Titlebar(this, m_pContainer, kTitleBarFlags);
    m_pTitleBar->setWindowButton(0);
    connect(m_pTitleBar, &UI::Titlebar::movePosition, this, &SvSetupDlg::moveWindow);
    m_pTitleBar->setTitleName(tr("Setup"));
    m_pTitleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTitleBar->setFixedHeight(skin->get_coordinate_size(SetupSkinIds::kTitleHeight));
    if (const QFont* font = skin->get_font(SetupSkinIds::kTitleFont))
        m_pTitleBar->setTitleFont(*font);
    m_pTitleBar->setContentsMargins(kTitleLeftMargin, 0, 0, 0);
    return true;
}

bool SvSetupDlg::createTabWidget()
{
    m_pTabWidget = new QSetupTab(this, m_pContainer);
    m_pTabWidget->setDocumentMode(true);
    m_pTabWidget->setAttribute(Qt::WA_NoSystemBackground);
    m_pTabWidget->setWindowFlags(m_pTabWidget->windowFlags() | Qt::FramelessWindowHint);
    m_pTabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Connected before any page exists, so the slot can already run while CreateTabs is adding
    // tabs and some hosts are still null.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &SvSetupDlg::slotCurrentTabChanged);
    return true;
}

bool SvSetupDlg::MakeButtons()
{
    GUI_SKIN::CSkinEntry* skin = m_pSetupContainer->skinEntry;
    // Index 0 is Save and 1 is Close, matching the rows of kButtons.
    UI::QTextColorButton** buttons[2] = {&m_pSaveButton, &m_pCloseButton};
    for (int i = 0; i < 2; ++i) {
        const GUI_SKIN::TEXT_BUTTON* style = skin->get_text_button_info(quint32(kButtons[i].skinId));
        // Both rows name description 0, so a missing one is found on the first pass, before either
        // button exists.
        if (!style)
            return false;
        auto* button = new UI::QTextColorButton(this, 4, QLatin1String(kButtons[i].name));
        KitSkin::DressTextButton(button, style);
        if (const QFont* font = skin->get_font(SetupSkinIds::kButtonFont))
            button->setFont(*font);
        button->SetSize(style->size);
        button->ActiveTooltip(QLatin1String(kButtons[i].name), kTooltipMs);
        button->setText(tr(kButtons[i].name));
        button->setContentsMargins(0, 0, 0, 0);
        *buttons[i] = button;
    }
    connect(m_pSaveButton, &QAbstractButton::clicked, this, &SvSetupDlg::slotSaveConfig);
    connect(m_pCloseButton, &QAbstractButton::clicked, this, &SvSetupDlg::closeWindow);
    return true;
}

void SvSetupDlg::BuildLayout()
{
    // The layout keeps clear of the border width, so the child widgets do not cover the frame that
    // paintEvent draws.
    const int border = m_borderPen.width();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(border, border, border, border);
    column->setSpacing(0);
    column->addWidget(m_pTitleBar);
    column->addSpacing(10);
    auto* tabs = new QHBoxLayout();
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(0);
    tabs->addWidget(m_pTabWidget);
    column->addLayout(tabs);

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(kBottomBarHeight);
    bottom->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(20, 8, 20, 8);
    row->setSpacing(8);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // This spacer takes up the free width and so pushes Save and Close to the right end of the
    // bar.
    row->addItem(new QSpacerItem(10, kBottomBarHeight, QSizePolicy::Expanding, QSizePolicy::Fixed));
    row->addWidget(m_pSaveButton);
    row->addWidget(m_pCloseButton);
    column->addWidget(bottom);
}

void SvSetupDlg::CreateTabs()
{
    GUI_SKIN::CSkinEntry* skin = m_pSetupContainer->skinEntry;
    const QColor* pageColour = skin->get_skin_color(SetupSkinIds::kPageColour);
    const GUI_SKIN::LINEINFO* pageLine = skin->get_skin_line_info(SetupSkinIds::kPageLine);
    for (const SetupRecord& record : kTabs) {
        const GUI_SKIN::ICONIMG* icon = skin->get_icon_image(quint16(record.skinId));
        // A missing icon ends the building: tabs already added stay, later hosts remain null, and
        // LoadConfigData, which uses its hosts untested, is not reached.
        if (!icon || !icon->icon)
            return;
        QTabDialog* host = nullptr;
        // Each host is stored in its member before addTab, so a tab change signalled by the adding
        // already finds it.
        switch (record.id) {
        case DevicesTab:
            host = m_pDeviceDlg = new QDeviceDlg(this, {});
            break;
        case UserTab:
            host = m_pUserDlg = new QUserDlg(this, {});
            break;
        case EventTab:
            host = m_pEventDlg = new QEventDlg(this, {});
            break;
        case MapTab:
            host = m_pMapDlg = new QMapDlg(this, {});
            break;
        default:
            host = m_pBackupDlg = new QBackupDlg(this, {});
            break;
        }
        if (pageColour)
            host->SetBackgroundColor(*pageColour);
        if (pageLine)
            host->SetLineInfo(pageLine->width, pageLine->color);
        m_pTabWidget->addTab(host, *icon->icon, icon->size, tr(record.name));
    }
    m_pTabWidget->setCurrentIndex(DevicesTab);
    LoadConfigData();
}

// Needs the first four hosts, so it runs only after the whole tab loop. The backup page is not
// loaded from the configuration.
void SvSetupDlg::LoadConfigData()
{
    m_pDeviceDlg->LoadToDlgItems(m_pConfig);
    m_pUserDlg->LoadToDlgItems(m_pConfig);
    m_pEventDlg->LoadToDlgItems(m_pConfig);
    m_pMapDlg->LoadToDlgItems(m_pConfig);
}

void SvSetupDlg::onEnableWindow(bool enable)
{
    if (m_pTitleBar)
        m_pTitleBar->setActiveMode(enable);
}

// Every existing page is asked, even after an earlier one reported a change, so the mask names all
// changed kinds. Changes on the device and map pages, for example, give ChangeDevices |
// ChangeMaps. Hosts that were never made add nothing.
quint16 SvSetupDlg::CollectChangeMask()
{
    quint16 mask = 0;
    if (m_pDeviceDlg && Changed(m_pDeviceDlg->SaveToDlgItems(m_pConfig, true)))
        mask = QGlobalConfig::ChangeDevices;
    if (m_pUserDlg && Changed(m_pUserDlg->SaveToDlgItems(m_pConfig, true)))
        mask |= QGlobalConfig::ChangeUsers;
    if (m_pEventDlg && Changed(m_pEventDlg->SaveToDlgItems(m_pConfig, true)))
        mask |= QGlobalConfig::ChangeEvents;
    if (m_pMapDlg && Changed(m_pMapDlg->SaveToDlgItems(m_pConfig, true)))
        mask |= QGlobalConfig::ChangeMaps;
    return mask;
}

bool SvSetupDlg::SaveConfigData(bool save)
{
    // An import is staged: the program restarts on it and nothing here is merged.
    if (m_pBackupDlg && m_pBackupDlg->CheckUpdate())
        return true;
    const quint16 mask = CollectChangeMask();
    // With nothing changed, Save gets true and so shows no "Save Complete" box, while closing gets
    // false and asks no question.
    if (mask == 0)
        return save;
    // Only closing asks; pressing Save is itself the consent.
    if (!save) {
        QColorMessageBox box(QColorMessageBox::Question, QString(),
                             QStringLiteral("Do you want to save the changed configuration."), QColorMessageBox::YesNo,
                             this, m_pContainer);
        // The box lives on the stack, so it must not delete itself when closed, and its answer is
        // read after exec().
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        box.exec();
        // Only this answer drops the changes, by setting the mask to 0. Any other result of the
        // box goes on to record the mask below.
        if (box.clickedButtonId == kNoAnswer) {
            if (m_pConfig)
                m_pConfig->SetChangeConfig(0);
            close();
            return true;
        }
    }
    if (m_pConfig)
        m_pConfig->SetChangeConfig(mask);
    return false;
}

void SvSetupDlg::slotSaveConfig()
{
    // True means there is nothing to confirm: no page changed, or an import is staged. After a
    // real save the window stays open.
    if (SaveConfigData(true))
        return;
    QColorMessageBox box(QColorMessageBox::Information, QString(), QStringLiteral("Save Complete"),
                         QColorMessageBox::DoneOnly, this, m_pContainer);
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    box.exec();
}

void SvSetupDlg::closeWindow()
{
    // The result is ignored because signalClose() is emitted whatever the answer was, even when
    // "No" has already closed the dialog.
    SaveConfigData(false);
    emit signalClose();
}

// Tells the device and user pages whether they are now the visible tab. The other pages get no
// such call.
void SvSetupDlg::slotCurrentTabChanged(int index)
{
    if (m_pDeviceDlg)
        m_pDeviceDlg->UpdateData(index == DevicesTab);
    if (m_pUserDlg)
        m_pUserDlg->UpdateData(index == UserTab);
}

void SvSetupDlg::setWindowMode(int flag)
{
    // The title bar button and m_nCurMode follow the mode that Apply returns, which need not be
    // the flag passed in.
    const int result = m_modes.Apply(flag);
    if (m_pTitleBar)
        m_pTitleBar->setWindowButton(result);
    m_nCurMode = quint8(result);
}

void SvSetupDlg::setMaxMode(bool isReset)
{
    m_modes.Remaximise(isReset);
}

void SvSetupDlg::moveWindow(QPoint pt)
{
    // Outside mode 2 the point is an offset, not a target: a window at (100, 50) moved by (5, -3)
    // goes to (105, 47).
    if (m_nCurMode != 2 || !m_pTitleBar) {
        move(pos() + pt);
        return;
    }
    // Dragged out of the maximised window: normal size, the grab point kept under the cursor.
    m_nCurMode = quint8(m_modes.Apply(0));
    // The resize must come before the move, because UnderCursor is given the restored width() to
    // place the window.
    resize(SkinSize(SetupSkinIds::kWindowWidth), SkinSize(SetupSkinIds::kWindowHeight));
    m_pTitleBar->setWindowButton(0);
    move(CWindowModes::UnderCursor(QCursor::pos(), m_pTitleBar->PressPercentX(), m_pTitleBar->PressPercentY(), width(),
                                   m_pTitleBar->height()));
}

// Paints from back to front: the background, the top 100 pixels in the active or inactive colour,
// then the border over both.
void SvSetupDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    painter.fillRect(QRect(0, 0, width(), kTitleStripHeight), isActiveWindow() ? m_activeColor : m_inactiveColor);
    painter.setPen(m_borderPen);
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's size, so an
    // 800 pixel wide window needs 799 here to keep its right edge visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SvSetupDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The top strip's colour depends on isActiveWindow(), so gaining or losing activation needs a
    // repaint.
    if (event->type() == QEvent::ActivationChange)
        update();
}
