#include "StatusPanel.h"

#include "DeviceType.h"
#include "MainFrame_callback.h"
#include "PanelBars.h"
#include "PirelFactory.h"
#include "PixmapWidget.h"
#include "PsButton.h"
#include "QColorMessageBox.h"
#include "QDeviceEventManager.h"
#include "QDeviceStatusManager.h"
#include "QDeviceTreeListModel.h"
#include "QDeviceTreeView.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "SvContainer.h"
#include "UserAuthority.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

constexpr quint16 kFont = 19;
constexpr quint16 kConnectedIcon = 6;
constexpr quint16 kRecordingIcon = 45;
constexpr quint32 kCsvImage = 126;
const QColor kAreaColour(8, 23, 35);
const QColor kCounterColour(6, 15, 22);
const QColor kCounterBorder(17, 33, 48);
const QColor kCaptionColour(91, 120, 143);
const QColor kCountColour(255, 255, 255);

SELVANTAV2::StatusPanel::FileChooser& Chooser()
{
    static SELVANTAV2::StatusPanel::FileChooser chooser = [](QWidget* parent, const QString& caption,
                                                             const QString& folder, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, folder, filter);
    };
    return chooser;
}

UI::QJvLabel* NewLabel(const QString& text, const QColor& colour, QFont* font, QWidget* parent)
{
    auto* label = new UI::QJvLabel(text, parent);
    label->setContentsMargins(0, 0, 0, 0);
    label->setIndent(0);
    label->setAlignment(Qt::AlignCenter);
    if (font)
        label->setFont(*font);
    label->setTextColor(colour);
    return label;
}

void AddSpacer(QHBoxLayout* layout, int width)
{
    layout->addSpacerItem(new QSpacerItem(width, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

} // namespace

namespace SELVANTAV2 {

StatusPanel::StatusPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback,
                         int index)
    : DispPanel(config, parent, container, callback, index)
{
    Initialize();
}

StatusPanel::~StatusPanel()
{
    delete m_pFullScreenButton;
}

void StatusPanel::SetFileChooser(FileChooser chooser)
{
    Chooser() = std::move(chooser);
}

bool StatusPanel::Initialize()
{
    setAcceptDrops(true);
    installEventFilter(this);
    SetSkin(GetContainer() ? GetContainer()->GetSkinEntry() : nullptr);
    if (!Skin())
        return false;
    setColors();
    initLayout();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_pFullScreenButton, &QPushButton::clicked, this, &StatusPanel::slotClickFullScreen);
    connect(m_pCsvButton, &QPushButton::clicked, this, &StatusPanel::slotClickCSVExport);
    connect(Config(), &QGlobalConfig::ChangeLogginStatus, this, &StatusPanel::slotChangeLoginStatus);
    connect(QDeviceStatusManager::GetInstance(), &QDeviceStatusManager::signalNeedStatusUpdate, this,
            &StatusPanel::ChangeDeviceInfo, Qt::QueuedConnection);
    m_nConnectedCount = m_nRecordingCount = m_nDisconnectedCount = 0;
    ChangeDeviceInfo(false);
    m_strCsvFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return true;
}

void StatusPanel::initLayout()
{
    m_pPanelLayout = new QVBoxLayout(this);
    m_pPanelLayout->setContentsMargins(0, 0, 0, 0);
    m_pPanelLayout->setSpacing(0);
    createStatusInfo();
    createBottomMenuBar();
    m_pPanelLayout->addWidget(m_pStatusArea);
    m_pPanelLayout->addWidget(m_pBottomBar);
}

void StatusPanel::createStatusInfo()
{
    m_pStatusArea = new UI::PixmapWidget(this, QString());
    m_pStatusArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pStatusArea->setColors(kAreaColour);
    auto* areaLayout = new QVBoxLayout(m_pStatusArea);
    areaLayout->setContentsMargins(2, 2, 2, 2);
    areaLayout->setSpacing(0);
    createStatusSummaryWidget();
    areaLayout->addWidget(m_pSummaryStrip);

    auto* holder = new QWidget(m_pStatusArea);
    holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(20, 0, 20, 8);
    holderLayout->setSpacing(0);
    m_pStatusTree = new QDeviceTreeView(holder, 0, GetContainer());
    holderLayout->addWidget(m_pStatusTree);
    areaLayout->addWidget(holder);
}

void StatusPanel::createStatusSummaryWidget()
{
    m_pSummaryStrip = new UI::PixmapWidget(m_pStatusArea, QString());
    m_pSummaryStrip->setColors(kAreaColour);
    m_pSummaryStrip->setFixedHeight(48);
    m_pSummaryStrip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(m_pSummaryStrip);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(0);
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    layout->addWidget(createStatusSummayDetail());
    AddSpacer(layout, 20);
}

UI::PixmapWidget* StatusPanel::createStatusSummayDetail()
{
    auto* block = new UI::PixmapWidget(m_pSummaryStrip, QString());
    block->setFixedSize(680, 32);
    block->setColors(kCounterColour);
    block->setBorderColor(kCounterBorder);
    block->setBorderWidth(1);
    block->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pCounterLayout = new QHBoxLayout(block);
    m_pCounterLayout->setContentsMargins(0, 0, 0, 0);
    m_pCounterLayout->setSpacing(0);
    m_pCounterLayout->addWidget(NewCounterGroup(tr("All Devices"), -1, false, false, AllDevices));
    m_pCounterLayout->addWidget(NewCounterGroup(tr("Disconnect"), kConnectedIcon, true, true, Disconnected));
    m_pCounterLayout->addWidget(NewCounterGroup(tr("Connecting"), kConnectedIcon, false, false, Connected));
    m_pCounterLayout->addWidget(NewCounterGroup(tr("Recording"), kRecordingIcon, false, false, Recording));
    return block;
}

QWidget* StatusPanel::NewCounterGroup(const QString& caption, int iconId, bool disabledIcon, bool leadingPixel,
                                      Counter counter)
{
    auto* group = new QWidget(m_pSummaryStrip);
    group->setFixedSize(170, 32);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    QFont* font = Skin()->get_font(kFont);
    if (leadingPixel)
        AddSpacer(layout, 1);
    AddSpacer(layout, 15);
    GUI_SKIN::ICONIMG* image = iconId >= 0 ? Skin()->get_icon_image(static_cast<quint16>(iconId)) : nullptr;
    if (image && image->icon) {
        auto* icon = new UI::QJvLabel(group);
        icon->setFixedWidth(21);
        icon->setAlignment(Qt::AlignCenter);
        const QList<QSize> sizes = image->icon->availableSizes(QIcon::Normal, QIcon::Off);
        const QSize size = sizes.isEmpty() ? image->size : sizes.first();
        icon->setPixmap(image->icon->pixmap(size, disabledIcon ? QIcon::Disabled : QIcon::Normal, QIcon::Off));
        layout->addWidget(icon);
        AddSpacer(layout, 4);
    }
    layout->addWidget(NewLabel(caption, kCaptionColour, font, group));
    AddSpacer(layout, 4);
    m_countLabels[counter] = NewLabel(QStringLiteral("0"), kCountColour, font, group);
    layout->addWidget(m_countLabels[counter]);
    AddSpacer(layout, 15);
    return group;
}

void StatusPanel::createBottomMenuBar()
{
    m_pBottomBar = PanelBars::NewBottomBar(this, Skin());
    auto* layout = new QHBoxLayout(m_pBottomBar);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(0);
    m_pCsvButton = CreatePirelButton(ePirelType(0), QSize(24, 24), QString(), kCsvImage, eImgType(2), this,
                                     QPirelButton::eBA_None);
    m_pFullScreenButton = PanelBars::NewFullScreenButton(m_pBottomBar, Skin(), QStringLiteral("Push Button"),
                                                         tr("Fullscreen"));
    if (m_pCsvButton)
        layout->addWidget(m_pCsvButton);
    layout->addStretch();
    layout->addWidget(m_pFullScreenButton);
}

QString StatusPanel::CounterText(Counter counter) const
{
    const UI::QJvLabel* label = m_countLabels.at(counter);
    return label ? label->text() : QString();
}

void StatusPanel::ChangeDeviceInfo(bool)
{
    QMutexLocker locker(&m_mtRefresh);
    if (!m_pStatusTree)
        return;
    const QList<TySpDeviceInfo> devices = Config()->GetAllDevice(false);
    m_nAllCount = m_nConnectedCount = m_nRecordingCount = m_nDisconnectedCount = 0;
    QSet<QString> listed;
    for (const TySpDeviceInfo& device : devices) {
        if (!device || IsNVRCamera(device->GetDeviceType()))
            continue;
        ++m_nAllCount;
        listed << device->GetGuid();
        m_pStatusTree->insertItem(device, static_cast<int>(device->GetDeviceStatus()));
        QSharedPointer<_DEVSTATUS> status;
        if (QDeviceEventManager::GetInstance()->GetDeviceStatus(device->GetGuid(), status) && status) {
            ++(status->IsConnected() ? m_nConnectedCount : m_nDisconnectedCount);
            if (status->IsRecording())
                ++m_nRecordingCount;
        }
        for (const TySpDeviceInfo& child : device->GetChildDevices()) {
            if (!child)
                continue;
            listed << child->GetGuid();
            m_pStatusTree->insertItem(device, child);
        }
    }
    if (QDeviceTreeListModel* model = m_pStatusTree->GetSelectModel())
        model->RetainItems(listed);
    UpdateStatusSummary();
}

void StatusPanel::UpdateStatusSummary()
{
    const std::array<int, CounterCount> counts = {m_nAllCount, m_nDisconnectedCount, m_nConnectedCount,
                                                  m_nRecordingCount};
    for (int counter = 0; counter < CounterCount; ++counter) {
        if (m_countLabels[counter])
            m_countLabels[counter]->setText(QString::number(counts[counter]));
    }
}

void StatusPanel::slotChangeLoginStatus(bool loggedIn)
{
    if (!loggedIn) {
        ChangeDeviceInfo(false);
        return;
    }
    if (UserAuthority::CurrentGrants(UserAuthority::Status))
        return;
    emit signalChangeLiveClose();
    // Not inside the hub's signal: the panel goes once the login has been handled.
    hide();
    deleteLater();
}

void StatusPanel::slotClickFullScreen()
{
    if (GetContainer() && GetCallback())
        GetCallback()->callFullScreen(true);
}

void StatusPanel::setFullScreen(bool on)
{
    m_bFullScreen = on;
    if (m_pFullScreenButton)
        m_pFullScreenButton->setVisible(!on);
}

void StatusPanel::slotClickCSVExport()
{
    if (!m_pStatusTree)
        return;
    const QStringList lines = m_pStatusTree->itemStringList();
    const QString fileName = Chooser()(this, tr("Save As"), m_strCsvFolder, QStringLiteral("csv Files (*.csv)"));
    if (fileName.isEmpty())
        return;
    m_strCsvFolder = QFileInfo(fileName).absolutePath();
    if (!WriteCsv(fileName, lines))
        ShowWriteFailure(fileName);
}

bool StatusPanel::WriteCsv(const QString& fileName, const QStringList& lines)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "[StatusPanel::slotClickCSVExport] cannot open" << fileName << file.errorString();
        return false;
    }
    file.write("\xEF\xBB\xBF\n");
    for (const QString& line : lines)
        file.write(line.toUtf8());
    if (!file.commit()) {
        qWarning() << "[StatusPanel::slotClickCSVExport] cannot write" << fileName << file.errorString();
        return false;
    }
    return true;
}

void StatusPanel::ShowWriteFailure(const QString& fileName)
{
    QColorMessageBox box(QColorMessageBox::Warning, QString(),
                         tr("The file \"%1\" could not be written.").arg(QDir::toNativeSeparators(fileName)),
                         QColorMessageBox::DoneOnly, nullptr, GetContainer());
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace SELVANTAV2
