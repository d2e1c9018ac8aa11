/*
 * Stacks a tool box with two sections above a framed tab widget and hands the same manager to the
 * tree, the property page, the quick view and the key map. Construction runs through initialize,
 * which needs the skin of the setup container; without it nothing is built and the child pointers
 * stay null. A request from the tree to show a map or device travels through the panel's own
 * signal to its slot and from there to the manager.
 */
#include "QMapSidePanelWidget.h"

#include "JvSetupMapTreeView.h"
#include "KeyMapGraphicsView.h"
#include "KitSkin.h"
#include "MapCtrlManager.h"
#include "MapSkinLook.h"
#include "PirelFactory.h"
#include "QJvLabel.h"
#include "QJvToolBox.h"
#include "QJvToolBoxHeader.h"
#include "QJvToolBoxItem.h"
#include "QMapPropertiesWidget.h"
#include "QMapQuickViewWidget.h"
#include "QMapSideTab.h"
#include "QPirelButton.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFrame>
#include <QVBoxLayout>

namespace {

constexpr int kTooltipMs = 3000;
constexpr int kHeaderHeight = 44;
const QColor kHolderColour(8, 21, 32);

// An id the skin has no colour for gives an invalid QColor, so callers need no null check.
QColor SkinText(GUI_SKIN::CSkinEntry* skin, quint16 id)
{
    const QColor* colour = skin->get_skin_text_color(id);
    return colour ? *colour : QColor();
}

void FillBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
    // A plain child widget does not paint its palette background unless this is switched on.
    widget->setAutoFillBackground(true);
}

} // namespace

QMapSidePanelWidget::QMapSidePanelWidget(MapCtrlManager* manager, QWidget* parent)
    : QWidget(parent), m_pManager(manager), m_pContext(SvSetupContainer::Get())
{
    initialize();
}

QMapSidePanelWidget::~QMapSidePanelWidget()
{
    // Goes ahead of the other children, which the QWidget destructor removes later. Deleting a
    // child detaches it from its parent, so it is not deleted twice, and a null pointer is
    // harmless.
    delete m_pSideTab;
}

void QMapSidePanelWidget::initialize()
{
    m_pSkin = m_pContext->skinEntry;
    if (!m_pSkin)
        return;
    setWindowFlags(Qt::WindowFlags());
    BuildLayout();
    connect(this, &QMapSidePanelWidget::signalNeedConnectMapNDevices, this,
            &QMapSidePanelWidget::slotNeedConnectMapNDevices);
    // The tree's signal is chained to the panel's signal instead of straight to the slot, so a
    // listener on the panel sees the same request.
    connect(m_pMapTree, &UI::JvSetupMapTreeView::signalMapNDeviceItemConnect, this,
            &QMapSidePanelWidget::signalNeedConnectMapNDevices);
    setMinimumWidth(m_pSkin->get_coordinate_size(10));
    // This is Qt's own upper limit for a widget size, so the width is unbounded until a caller
    // fixes it.
    setMaximumWidth(16777215);
}

// The order matters: both sections are added to the tool box, and AddTabs appends its frame to the
// column layout, so these two must exist first. The tabs come last and therefore sit below the
// tool box.
void QMapSidePanelWidget::BuildLayout()
{
    m_pLayout = new QVBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 2);
    m_pLayout->setSpacing(1);
    auto* holder = new QWidget(this);
    FillBackground(holder, kHolderColour);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->setSpacing(0);
    m_pToolBox = new UI::QJvToolBox(holder);
    m_pToolBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    holderLayout->addWidget(m_pToolBox);
    m_pLayout->addWidget(holder);
    AddMapSection();
    AddPropertySection();
    AddTabs();
    setLayout(m_pLayout);
}

UI::QJvToolBoxHeader* QMapSidePanelWidget::NewHeader(const QString& title)
{
    auto* header = new UI::QJvToolBoxHeader(this, m_pContext->mainContainer, true);
    auto* label = new UI::QJvLabel(title);
    // Lets mouse clicks on the title fall through to the header beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setNormalTextColor(SkinText(m_pSkin, 6));
    label->setOverTextColor(SkinText(m_pSkin, 7));
    label->setSelectedTextColor(SkinText(m_pSkin, 8));
    if (const QFont* font = m_pSkin->get_font(21))
        label->setFont(*font);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->addLabel(label);
    header->setFixedHeight(kHeaderHeight);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return header;
}

void QMapSidePanelWidget::AddMapSection()
{
    // The header comes first because the tree, the buttons and the section are all attached to it.
    m_pMapHeader = NewHeader(tr("Map"));
    m_pMapTree = new UI::JvSetupMapTreeView(this, m_pContext->mainContainer, m_pManager);
    m_pMapTree->setToolBoxHeader(m_pMapHeader);
    const struct
    {
        const char* name;
        quint32 image;
    } buttons[] = {{"Add", 22}, {"Edit", 120}, {"Delete", 121}};
    for (int i = 0; i < 3; ++i) {
        QPirelButton* button = CreatePirelButton(ePirelType(8), QSize(22, 22), QString(), buttons[i].image,
                                                 eImgType(2), this, QPirelButton::eBA_NormalImage);
        // A button that could not be created leaves its array entry null, and the remaining ones
        // are still added.
        if (!button)
            continue;
        // The untranslated word is both the object name and the tooltip, so the name stays the
        // same in every language.
        button->setObjectName(QLatin1String(buttons[i].name));
        button->SetTooltip(QLatin1String(buttons[i].name), kTooltipMs);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pMapHeader->addButton(button);
        m_headerButtons[i] = button;
    }
    connect(m_pMapHeader, &UI::QJvToolBoxHeader::clicked, m_pMapTree,
            &UI::JvSetupMapTreeView::slotHeaderButtonClicked);
    m_pMapTree->setDrawOpacity(1.0);
    auto* section = new UI::QJvToolBoxItem(m_pMapHeader, m_pMapTree, m_pToolBox);
    section->setContentsVisible(false);
    m_pToolBox->addToolBoxItem(section);
}

void QMapSidePanelWidget::AddPropertySection()
{
    m_pPropertyHeader = NewHeader(tr("Property"));
    m_pProperties = new QMapPropertiesWidget(m_pManager, this);
    m_pProperties->setToolBoxHeader(m_pPropertyHeader);
    auto* section = new UI::QJvToolBoxItem(m_pPropertyHeader, m_pProperties, m_pToolBox);
    section->setContentsVisible(false);
    m_pToolBox->addToolBoxItem(section);
}

// The page is a child of the tab widget, so that must exist already. The content arrives without a
// parent and is adopted by the page when the layout takes it.
QWidget* QMapSidePanelWidget::NewTabPage(QWidget* content)
{
    auto* page = new QWidget(m_pSideTab);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, KitSkin::DefineColour(m_pSkin, 9));
    page->setPalette(palette);
    page->setAutoFillBackground(true);
    page->setContentsMargins(-1, -1, -1, -1);
    page->setFixedSize(338, 160);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(content, 0, Qt::AlignHCenter);
    return page;
}

void QMapSidePanelWidget::AddTabs()
{
    m_pSideTab = new QMapSideTab(this, m_pContext->mainContainer);
    m_pQuickView = new QMapQuickViewWidget(m_pManager, nullptr);
    // Replaces the size limits the widget set for itself. At 324 by 144 it fits inside the 338 by
    // 160 page made by NewTabPage.
    m_pQuickView->setFixedSize(324, 144);
    m_pKeyMap = new KeyMapGraphicsView(m_pManager, nullptr);
    m_pKeyMap->setFixedSize(318, 140);
    setContentsMargins(0, 0, 0, 0);
    // The frame is two pixels larger each way than the tab widget, 340 by 202 against 338 by 200,
    // which leaves room for a border.
    QFrame* frame = MapSkinLook::NewBoxFrame(this, QSize(340, 202), KitSkin::DefineColour(m_pSkin, 11));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_pSideTab);
    m_pSideTab->setParent(frame);
    m_pSideTab->setDocumentMode(true);
    m_pSideTab->setAttribute(Qt::WA_NoSystemBackground);
    m_pSideTab->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSideTab->setContentsMargins(0, 0, 0, 0);
    m_pSideTab->setFixedSize(338, 200);
    // NewBoxFrame returns an inner frame; its parent widget is what has to go into the column.
    m_pLayout->addWidget(frame->parentWidget());
    // The index given here selects the stored tab size, so it must equal the position the tab gets
    // when appended: 0 for the first, 1 for the second.
    m_pSideTab->addTab(NewTabPage(m_pQuickView), tr("Live"), 0);
    m_pSideTab->addTab(NewTabPage(m_pKeyMap), tr("KeyMap"), 1);
}

void QMapSidePanelWidget::slotNeedConnectMapNDevices(const TySpMap& map, const TySpMapDevice& device, int mode)
{
    // A map or a device alone is enough; only a request with neither is dropped.
    if (map || device)
        m_pManager->ShowMapNDevice(map, device, mode);
}
