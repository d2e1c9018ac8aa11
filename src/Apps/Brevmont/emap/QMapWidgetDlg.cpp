/*
 * Runs the map setup dialog around one MapCtrlManager shared by the map view and the side panel. A
 * working copy is loaded from the setup configuration and attached to that manager, and the
 * toolbar buttons then start drawing modes or act on the devices of the current map.
 * SaveToDlgItems collects moved items and has the working copy write itself back. Loading comes
 * before attaching, and edit mode is set before the views are created.
 */
#include "QMapWidgetDlg.h"

#include "MapCtrlManager.h"
#include "MapCtrlWidget.h"
#include "MapMode.h"
#include "MapSkinLook.h"
#include "MapWorkingCopy.h"
#include "PirelFactory.h"
#include "PixmapWidget.h"
#include "QColorMessageBox.h"
#include "KitSkin.h"
#include "QGlobalConfig.h"
#include "QMapAddDeviceDlg.h"
#include "QMapSidePanelWidget.h"
#include "QPirelButton.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kTooltipMs = 3000;
constexpr int kSidePanelWidth = 340;

struct Tool
{
    const char* tooltip;
    quint32 image;
};
// The order is significant: StartTool adds the position to MapModeLine to get the mode, and the
// handler list in CreateLeftAlignButtons uses the same positions. The texts are only marked for
// translation here and translated when the buttons are made.
constexpr Tool kTools[] = {{QT_TRANSLATE_NOOP("QMapWidgetDlg", "Line"), 114},
                           {QT_TRANSLATE_NOOP("QMapWidgetDlg", "Ellipse"), 115},
                           {QT_TRANSLATE_NOOP("QMapWidgetDlg", "Rectangle"), 116},
                           {QT_TRANSLATE_NOOP("QMapWidgetDlg", "Polygon"), 117},
                           {QT_TRANSLATE_NOOP("QMapWidgetDlg", "Text"), 118},
                           {QT_TRANSLATE_NOOP("QMapWidgetDlg", "Region"), 119}};
// Polygon, Text and Region: the scene finishes no figure of these kinds.
constexpr int kFirstUnfinishedTool = 3;

} // namespace

QMapWidgetDlg::QMapWidgetDlg(QWidget* parent, Qt::WindowFlags flags) : QMenuDialog(parent, flags)
{
    m_pSetupContainer = SvSetupContainer::Get();
    m_pSetupConfig = m_pSetupContainer->setupConfig;
    initialize();
}

QMapWidgetDlg::~QMapWidgetDlg()
{
    // The views hold the hub: they go first.
    delete m_pSidePanel;
    delete m_pRightColumn;
    // The working copy is a child of the dialog, so it is deleted after the manager, by the base
    // class.
    delete m_pManager;
}

void QMapWidgetDlg::initialize()
{
    m_pSkin = m_pSetupContainer->skinEntry;
    // Without a skin or configuration the dialog stays empty. CheckCurrentMap and SaveToDlgItems
    // both accept a missing manager.
    if (!m_pSkin || !m_pSetupConfig)
        return;
    setWindowFlags(Qt::WindowFlags());
    // Closing deletes the dialog, so it must be created with new and no pointer to it may be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    m_pCopy = new MapWorkingCopy(m_pSetupConfig, this);
    initLoadMapData();
    initLayout();
}

void QMapWidgetDlg::initLoadMapData()
{
    m_pCopy->Load();
}

void QMapWidgetDlg::initLayout()
{
    delete m_pManager;
    m_pManager = new MapCtrlManager();
    m_pManager->initialize();
    // Must precede the side panel, whose quick view reads the flag in its constructor to choose
    // its height.
    m_pManager->m_bEditMode = true;
    m_pManager->SetDeviceConfig(m_pSetupConfig);
    // Attaches what initLoadMapData has already loaded, before any view is built on the manager.
    m_pCopy->Attach(m_pManager);
    connect(m_pManager, &MapCtrlManager::ShowDevice, this, &QMapWidgetDlg::slotDeviceSelected);
    connect(m_pSetupConfig, &QGlobalConfig::signalDeviceUpdate, this, &QMapWidgetDlg::slotDeviceUpdate);

    m_pRightColumn = new QWidget(this);
    m_pMapWidget = new MapCtrlWidget(m_pManager, m_pSkin, m_pRightColumn, true);
    m_pMainLayout = new QHBoxLayout;
    m_pMainLayout->setContentsMargins(0, 8, 0, 8);
    m_pMainLayout->setSpacing(8);
    m_pRightLayout = new QVBoxLayout(m_pRightColumn);
    m_pRightLayout->setContentsMargins(0, 0, 0, 0);
    m_pRightLayout->setSpacing(4);
    // Needs the right column as parent and the manager, to whose signal the tool buttons are
    // connected.
    createTopMenuBar();
    m_pRightLayout->addWidget(m_pTopBar);
    m_pRightLayout->addWidget(m_pMapWidget);
    m_pSidePanel = new QMapSidePanelWidget(m_pManager, this);
    m_pSidePanel->setFixedWidth(kSidePanelWidth);
    m_pMainLayout->addWidget(m_pSidePanel);
    m_pMainLayout->addWidget(m_pRightColumn);
    m_pMapWidget->initialize();
    setLayout(m_pMainLayout);
}

void QMapWidgetDlg::createTopMenuBar()
{
    if (!m_pTopBar)
        m_pTopBar = new UI::PixmapWidget(m_pRightColumn, QString());
    if (const QColor* colour = m_pSkin->get_skin_color(5))
        m_pTopBar->setColors(*colour);
    m_pTopBar->setFixedHeight(m_pSkin->get_coordinate_size(4) - 5);
    auto* layout = new QHBoxLayout(m_pTopBar);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QHBoxLayout;
    left->setContentsMargins(1, 0, 0, 0);
    left->setSpacing(1);
    m_pTopLayout = new QHBoxLayout;
    m_pTopLayout->setContentsMargins(0, 0, 0, 0);
    m_pTopLayout->setSpacing(8);
    layout->addLayout(left);
    // The expanding spacer pushes the drawing tools to the left edge and the device buttons to the
    // right.
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(m_pTopLayout);
    CreateLeftAlignButtons(left);
    CreateRightAlignButtons(m_pTopLayout);
}

bool QMapWidgetDlg::CreateRightAlignButtons(QHBoxLayout* layout)
{
    const struct
    {
        QString text;
        quint32 image;
        void (QMapWidgetDlg::*slot)();
    } buttons[] = {{tr("Add Device"), 71, &QMapWidgetDlg::slotActAddDevice},
                   {tr("Device Modify"), 70, &QMapWidgetDlg::slotActEditDevice},
                   {tr("Delete"), 73, &QMapWidgetDlg::slotActDeleteDevice}};
    for (int i = 0; i < 3; ++i) {
        QPirelButton* button = CreatePirelButton(ePirelType(4), QSize(118, 34), buttons[i].text, buttons[i].image,
                                                 eImgType(0), this, QPirelButton::eBA_None);
        // The first button that cannot be created ends the loop; those already placed remain.
        if (!button)
            return false;
        button->SetTooltip(buttons[i].text, kTooltipMs);
        layout->addWidget(button);
        connect(button, &QPirelButton::clicked, this, buttons[i].slot);
        m_deviceButtons[i] = button;
    }
    return true;
}

bool QMapWidgetDlg::CreateLeftAlignButtons(QHBoxLayout* layout)
{
    using Slot = void (QMapWidgetDlg::*)();
    const Slot handlers[] = {&QMapWidgetDlg::slotActAddLine,    &QMapWidgetDlg::slotActAddEllipse,
                          &QMapWidgetDlg::slotActAddRectangle, &QMapWidgetDlg::slotActAddPolygon,
                          &QMapWidgetDlg::slotActAddText,    &QMapWidgetDlg::slotActAddRegion};
    // The width is exact: six buttons of 32 make 192, and five gaps with two 1 pixel lines each
    // add 10, giving 202. The height is 32 plus 2.
    QFrame* frame = MapSkinLook::NewBoxFrame(this, QSize(202, 34), KitSkin::DefineColour(m_pSkin, 11));
    auto* strip = new QHBoxLayout(frame);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    for (int i = 0; i < 6; ++i) {
        QPirelButton* button = CreatePirelButton(ePirelType(5), QSize(32, 32), QString(), kTools[i].image,
                                                 eImgType(2), this, QPirelButton::eBA_NormalSelect);
        if (!button)
            return false;
        button->SetTooltip(tr(kTools[i].tooltip), kTooltipMs);
        // Positions 0 to 2 can be clicked, while 3 to 5 are shown disabled.
        button->setEnabled(i < kFirstUnfinishedTool);
        if (i > 0) {
            // Two adjoining lines in different skin colours separate neighbouring buttons; none
            // precedes the first.
            strip->addWidget(MapSkinLook::NewLineLabel(KitSkin::DefineColour(m_pSkin, 11), QSize(1, 32), frame), 1);
            strip->addWidget(MapSkinLook::NewLineLabel(KitSkin::DefineColour(m_pSkin, 9), QSize(1, 32), frame), 1);
        }
        strip->addWidget(button, 1);
        connect(button, &QPirelButton::clicked, this, handlers[i]);
        m_toolButtons[i] = button;
    }
    layout->addWidget(frame->parentWidget(), 1);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Lets the manager clear the pressed tool from its side.
    connect(m_pManager, &MapCtrlManager::SignalSetAddActUnselected, this, &QMapWidgetDlg::slotActAllUnselect);
    return true;
}

// Relies on the button having switched its own selection before the click arrives here, so a
// button now unselected is one that was active.
void QMapWidgetDlg::StartTool(int index)
{
    QPirelButton* pressed = m_toolButtons[index];
    if (!pressed->IsSelected()) {
        // The selected tool clicked again: back to selecting items.
        m_pManager->AddItem(MapModeSelect);
        return;
    }
    // Keeps at most one tool selected; the pressed button is left as it is.
    for (QPirelButton* button : m_toolButtons) {
        if (button != pressed)
            button->SetSelect(false);
    }
    // The first tool gives MapModeLine itself and the third gives MapModeLine + 2.
    m_pManager->AddItem(index + MapModeLine);
}

// Clears only the button marks; the manager's mode is not changed here.
void QMapWidgetDlg::slotActAllUnselect()
{
    for (QPirelButton* button : m_toolButtons)
        button->SetSelect(false);
}

bool QMapWidgetDlg::CheckCurrentMap() const
{
    return m_pManager && m_pManager->GetCurrentMap();
}

// True means there is no current map and the user has been told, so the caller must stop.
bool QMapWidgetDlg::NeedsMap()
{
    if (CheckCurrentMap())
        return false;
    Tell(tr("Please select map first."));
    return true;
}

void QMapWidgetDlg::Tell(const QString& text)
{
    QColorMessageBox box(QColorMessageBox::Warning, QString(), text, QColorMessageBox::DoneOnly, this,
                         m_pSetupContainer->mainContainer);
    box.exec();
}

// The mode is handed to the dialog unchanged. A dialog that reports it was not built is discarded
// without being shown.
void QMapWidgetDlg::RunPlaceDialog(unsigned char mode)
{
    if (NeedsMap())
        return;
    QMapAddDeviceDlg dialog(m_pManager, this, mode);
    if (dialog.built())
        dialog.exec();
}

void QMapWidgetDlg::slotActDeleteDevice()
{
    if (NeedsMap())
        return;
    // Refreshes the manager's selection list before it is read. The loop below then runs over a
    // local copy, so deletions that alter the manager's list cannot disturb it.
    m_pManager->getSelectedDevices();
    const QList<TySpMapDevice> selected = m_pManager->m_lstSelectedDevices;
    if (selected.isEmpty()) {
        Tell(tr("Please select Device first."));
        return;
    }
    QColorMessageBox box(QColorMessageBox::Question, QString(),
                         tr("Are you sure that you want to delete the selected Device(s)?"),
                         QColorMessageBox::YesNo, this, m_pSetupContainer->mainContainer);
    box.exec();
    // Only button id 2 goes on to delete; any other result leaves the devices alone.
    if (box.clickedButtonId != 2)
        return;
    for (const TySpMapDevice& device : selected)
        DeleteFromItsGroup(device);
    // Sent once after the loop, so deleting several devices gives one change notice and one
    // request to show the map again.
    emit m_pManager->signalChangeMapConfig(true);
    emit m_pManager->ShowMap(m_pManager->GetCurrentMap());
}

void QMapWidgetDlg::DeleteFromItsGroup(TySpMapDevice device)
{
    device->MarkDeleted();
    const TySpMapDeviceGroup group = m_pManager->FindDeviceGroup(device);
    // A device that belongs to no group is deleted under an empty group id.
    m_pManager->DeleteMapDevice(group ? group->group_guid : QString(), device, true);
}

// Returns how many changes were written, or 0 when there were none or the count equals the last
// one reported. Successive counts of 3, 3 and 5 thus return 3, 0 and 5. The write-back has run in
// each of these cases.
int QMapWidgetDlg::SaveToDlgItems(QGlobalConfig*, bool)
{
    if (!m_pManager)
        return 0;
    // Comes before WriteBack so that the moves it gathers are included in what is written.
    m_pManager->GetMapItemMoved();
    const int count = m_pCopy->WriteBack();
    if (count == 0 || count == m_nLastReported)
        return 0;
    m_nLastReported = count;
    return count;
}

// Remembers the latest selection; a null device replaces the earlier one too.
void QMapWidgetDlg::slotDeviceSelected(const TySpMapDevice& device, TySpMapDeviceGroup group)
{
    m_spDevice = device;
    m_spDeviceGroup = group;
}

void QMapWidgetDlg::slotDeviceUpdate()
{
    // A change is announced only if some placement was actually marked, so an update that affects
    // no placement stays silent.
    if (m_pCopy->MarkPlacementsOfMissingDevices())
        emit m_pManager->signalChangeMapConfig(true);
}

// Forwards the request as it comes, without the panel's check that a map or device is given.
void QMapWidgetDlg::slotNeedConnectMapNDevices(const TySpMap& map, const TySpMapDevice& device, int mode)
{
    m_pManager->ShowMapNDevice(map, device, mode);
}
