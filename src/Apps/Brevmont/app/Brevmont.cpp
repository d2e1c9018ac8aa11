// Construction, the single instance and the start-up of the main window.
#include "Brevmont.h"

#include "CCallTrace.h"
#include "ConnectChecked.h"
#include "CYVOManager.h"
#include "JvFramelessHelper.h"
#include "KitTooltip.h"
#include "MainPanel.h"
#include "PirelFactory.h"
#include "QActiveLogDatabase.h"
#include "QDeviceEventManager.h"
#include "QDeviceStatusManager.h"
#include "QGlobalConfig.h"
#include "QReconnectManager.h"
#include "QColorMessageBox.h"
#include "QSplashDialog.h"
#include "RecordMetaTypes.h"
#include "ScreenGeometry.h"
#include "SnapshotDownloader.h"
#include "TitlebarEx.h"
#include "Utility.h"

#include <Basis/Common/CSkinEntry.h>

#include <QApplication>
#include <QMetaType>
#include <QPixmap>
#include <QFrame>
#include <QPropertyAnimation>
#include <QStatusBar>
#include <QTranslator>
#include <QVBoxLayout>
#include <QVector>

#include <algorithm>

std::atomic<Brevmont*> Brevmont::pBrevmont{nullptr};
QMutex Brevmont::initBrevmontMutex;
std::atomic<int> Brevmont::s_nStartPause{Brevmont::kDefaultStartPause};

namespace {

constexpr int kFadeMs = 2000;
constexpr quint32 kTitleBarFlags = 9;
const char* const kTranslations[] = {"/translations/brevmont_en.qm", "/translations/brevmont_ko.qm",
                                     "/translations/brevmont_it.qm", "/translations/brevmont_ja.qm",
                                     "/translations/brevmont_ru.qm", "/translations/brevmont_de.qm",
                                     "/translations/brevmont_fr.qm"};

// The file of the language preference below the program's folder; empty for an unknown one.
QString TranslationFile(int language)
{
    const QString folder = QCoreApplication::applicationDirPath();
    if (language < 0 || language >= int(sizeof(kTranslations) / sizeof(kTranslations[0])))
        return folder;
    return folder + QLatin1String(kTranslations[language]);
}

// Puts the picture of path into slot when it loads; the skin then owns it.
void ReplacePicture(QPixmap*& slot, const QString& path)
{
    if (path.isEmpty())
        return;
    auto* picture = new QPixmap(path);
    if (picture->isNull()) {
        delete picture;
        return;
    }
    delete slot;
    slot = picture;
}

} // namespace

Brevmont::Brevmont(QWidget* parent)
    : QMainWindow(parent)
    , m_audioOutput(QAudioDeviceInfo::defaultOutputDevice())
    , m_windowModes(this, [this](bool on) { setFullScreen(on); })
{
    ui.setupUi(this);
    registerMetaType();
    setAttribute(Qt::WA_TranslucentBackground, false);
    setWindowFlags(Qt::FramelessWindowHint);
    setAcceptDrops(true);
    m_threadPool.Initialize(DecodeWorkerCount(QThread::idealThreadCount()), QThread::NormalPriority, nullptr, nullptr,
                            QStringLiteral("Decode"));
    connect(&m_questionWatch, &CQuestionWatch::questionShown, this, &Brevmont::slotCloseQuickView);
    Brevmont* expected = nullptr;
    pBrevmont.compare_exchange_strong(expected, this);
}

Brevmont::~Brevmont()
{
    // Ended without the shut-down (the event loop quit on its own): stop what start-up began.
    if (m_bStarted && m_eState != State::Closed)
        ShutDownServices();
    StopAutoRestore();
    Brevmont* expected = this;
    pBrevmont.compare_exchange_strong(expected, nullptr);
    m_threadPool.Release();
    delete GetFramelessHelper();
    SetFramelessHelper(nullptr);
}

int Brevmont::DecodeWorkerCount(int hardwareThreads)
{
    return std::max(kMinDecodeWorkers, hardwareThreads);
}

Brevmont* Brevmont::GetInstance()
{
    if (Brevmont* window = pBrevmont.load())
        return window;
    QMutexLocker locker(&initBrevmontMutex);
    if (!pBrevmont.load())
        new Brevmont();
    return pBrevmont.load();
}

Brevmont* Brevmont::GetExisting()
{
    return pBrevmont.load();
}

void Brevmont::DeleteInstance()
{
    QMutexLocker locker(&initBrevmontMutex);
    delete pBrevmont.load();
}

void Brevmont::SetStartPause(int milliseconds)
{
    s_nStartPause = milliseconds < 0 ? kDefaultStartPause : milliseconds;
}

int Brevmont::StartPause()
{
    return s_nStartPause;
}

void Brevmont::registerMetaType()
{
    RegisterRecordMetaTypes();
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<_JVDEVICE_EVENT_INFO_T>("JVDEVICE_EVENT_INFO_T");
}

bool Brevmont::loadSkinLibrary()
{
    SetSkinEntry(GetSkinLibrary());
    return GetSkinEntry() != nullptr;
}

void Brevmont::Start()
{
    if (!loadSkinLibrary())
        return;
    m_bStarted = true;
    m_bStarting = true;
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    config->SetSkinLibrary(GetSkinEntry());
    config->SetSvContainer(this);
    KitTooltip::ApplySkin(GetSkinEntry());
    GetYVOManager()->SetGlobalConfig(config);
    config->SetYVOManager(GetYVOManager());

    ShowSplash();
    Initialize();
    delete m_pSplash;
    m_pSplash = nullptr;
    m_bStarting = false;

    if (m_bCloseRequested) {
        QMetaObject::invokeMethod(this, "closeWindowEx", Qt::QueuedConnection);
        return;
    }
    // The notice comes before the login, once the splash is gone. Activity log entries lost so
    // far are told after it, those lost later when they are.
    QMetaObject::invokeMethod(
        this,
        [this] {
            TellStartupNotice();
            connect(Database::QActiveLogDatabase::GetInstance(), &Database::QActiveLogDatabase::signalEntriesLost, this,
                    &Brevmont::TellLostLogEntries, Qt::QueuedConnection);
            TellLostLogEntries();
            QueueLoginDecision();
        },
        Qt::QueuedConnection);
}

void Brevmont::TellStartupNotice()
{
    const QString notice = QGlobalConfig::GetInstance()->GetStartupNotice();
    if (notice.isEmpty() || IsShuttingDown())
        return;
    QColorMessageBox box(QColorMessageBox::Warning, QString(), notice, QColorMessageBox::DoneOnly, this, this);
    box.exec();
}

void Brevmont::TellLostLogEntries()
{
    if (m_bLogLossTold || IsShuttingDown())
        return;
    const Database::QActiveLogDatabase::Loss loss = Database::QActiveLogDatabase::GetInstance()->FirstLoss();
    if (loss.lost == 0)
        return;
    m_bLogLossTold = true;
    QColorMessageBox box(QColorMessageBox::Warning, QString(),
                         tr("%1 of %2 activity log entries could not be written: %3")
                             .arg(loss.lost)
                             .arg(loss.total)
                             .arg(loss.reason),
                         QColorMessageBox::DoneOnly, this, this);
    box.exec();
}

void Brevmont::ShowSplash()
{
    const _JVLOGO_INFO_T* logo = QGlobalConfig::GetInstance()->GetLogoInfo();
    if (!m_pSplash)
        m_pSplash = new UI::QSplashDialog(nullptr);
    m_pSplash->setWindowFlags(m_pSplash->windowFlags() | Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pSplash->setAttribute(Qt::WA_DeleteOnClose, false);
    m_pSplash->setAttribute(Qt::WA_AlwaysStackOnTop, true);
    ApplySplashBranding(m_pSplash, *logo);
    const QRect area = PrimaryAvailableGeometry();
    PlaceInsideArea(m_pSplash, area, QRect(CentredOnArea(area, m_pSplash->geometry()), m_pSplash->size()));
    m_pSplash->show();
    m_pSplash->setVisible(true);
    m_pSplash->raise();
    m_pSplash->setFocus(Qt::OtherFocusReason);
}

void Brevmont::ApplySplashBranding(UI::QSplashDialog* splash, const _JVLOGO_INFO_T& logo)
{
    if (logo.BrandingCode == 0 && logo.Company != QLatin1String("NOBRAND"))
        return;
    splash->SetCopyRightText(logo.CopyRight);
    splash->SetLabelTextColor(logo.TextColor);
}

void Brevmont::QueueLoginDecision()
{
    SELVANTAV2::MainPanel* panel = m_listMainPanels.value(0);
    if (!panel)
        return;
    const _PREFERENCE_DATA& preference = QGlobalConfig::GetInstance()->m_stPreference;
    // Without a complete stored pair nobody could log in: the dialog opens instead.
    const bool storedPair = !preference.auto_login_value1.isEmpty() && !preference.auto_login_value2.isEmpty();
    QMetaObject::invokeMethod(panel, preference.auto_login && storedPair ? "slotAutoLogin" : "slotProgramLogin",
                              Qt::QueuedConnection);
}

void Brevmont::Pause()
{
    mSleepAndProceeEvent(StartPause());
}

void Brevmont::ShowStep(const char* text)
{
    if (m_pSplash)
        m_pSplash->SetProgressText(tr(text));
    Pause();
}

bool Brevmont::Initialize()
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    ShowStep(QT_TR_NOOP("Initialization of Data..."));
    config->init();

    ShowStep(QT_TR_NOOP("Initialization of Modules..."));
    QDeviceEventManager::GetInstance();
    QDeviceStatusManager::GetInstance();
    QReconnectManager::GetInstance();

    ShowStep(QT_TR_NOOP("Initialization of GUI..."));
    // The translator lives as long as the application object.
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->load(TranslationFile(config->m_stPreference.current_language));
    QCoreApplication::installTranslator(translator);
    Pause();
    const _JVLOGO_INFO_T* logo = config->GetLogoInfo();
    QApplication::setWindowIcon(
        QIcon(logo->ExecIcon.isEmpty() ? QStringLiteral(":/SelvantaV2/images/jov_icon_256.ico") : logo->ExecIcon));
    setWindowTitle(logo->AppName.isEmpty() ? QStringLiteral("Selvanta2") : logo->AppName);
    ui.statusBar->hide();
    ChangeOemInfos();
    setFramelessHelper();
    QPalette palette = this->palette();
    if (const QColor* colour = GetSkinEntry()->get_skin_color(0))
        palette.setBrush(backgroundRole(), QBrush(*colour, Qt::SolidPattern));
    setPalette(palette);
    if (!createWidgets())
        return false;

    ShowStep(QT_TR_NOOP("Initialization of Internal Process..."));
    m_pFadeAnimation = new QPropertyAnimation(this, "windowOpacity");
    m_pFadeAnimation->setDuration(kFadeMs);
    resize(GetSkinEntry()->get_coordinate_size(0), GetSkinEntry()->get_coordinate_size(1));
    animate(0.01, 1.0);
    setWindowMode(2);
    ConnectEventManager(true);
    SetFileDownloader(CreateSnapshotDownloader());
    Database::QActiveLogDatabase::GetInstance()->SetDeletePeriod(config->m_stPreference.log_storage_period);
    StartAutoRestore();
    return true;
}

bool Brevmont::ChangeOemInfos()
{
    GUI_SKIN::CSkinEntry* skin = GetSkinEntry();
    const _JVLOGO_INFO_T* logo = QGlobalConfig::GetInstance()->GetLogoInfo();
    if (GUI_SKIN::BUTTONIMG* menu = skin->get_button_image(7)) {
        ReplacePicture(menu->img_normal, logo->Normal);
        ReplacePicture(menu->img_pressed, logo->Down);
        ReplacePicture(menu->img_hover, logo->Hover);
        ReplacePicture(menu->img_disabled, logo->Disable);
    }
    if (GUI_SKIN::PIXIMG* tab = skin->get_pixmap_image(0))
        ReplacePicture(tab->pixmap, logo->TabBackground);
    if (GUI_SKIN::PIXIMG* login = skin->get_pixmap_image(19))
        ReplacePicture(login->pixmap, logo->Login);
    return true;
}

void Brevmont::setFramelessHelper()
{
    auto* helper = new JvFramelessHelper(nullptr);
    SetFramelessHelper(helper);
    helper->activateOn(this);
    helper->setWidgetMovable(false);
    helper->setWidgetResizable(true);
    helper->useRubberBandOnMove(false);
    helper->useRubberBandOnResize(true);
}

bool Brevmont::createWidgets()
{
    m_pTitleBar = new SELVANTAV2::TitlebarEx(this, this, kTitleBarFlags);
    m_pTitleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ConnectChecked(m_pTitleBar, SIGNAL(movePosition(QPoint)), this, SLOT(moveWindow(QPoint)));
    m_pTitleBar->setWindowButton(m_windowModes.Mode());
    setMenuWidget(m_pTitleBar);

    SELVANTAV2::MainPanel* panel = AddMainPanel(nullptr);
    if (!panel)
        return false;
    const auto queued = Qt::QueuedConnection;
    ConnectChecked(m_pTitleBar, SIGNAL(filpMenu()), panel, SLOT(slotToggleSideVisible()));
    ConnectChecked(m_pTitleBar, SIGNAL(aboutDlg()), panel, SLOT(slotAboutDlg()), queued);
    ConnectChecked(m_pTitleBar, SIGNAL(setupDlg()), panel, SLOT(slotSetupDlg()), queued);
    ConnectChecked(m_pTitleBar, SIGNAL(signalProgramLogin()), panel, SLOT(slotProgramLogin()), queued);
    ConnectChecked(m_pTitleBar, SIGNAL(lockScreen()), panel, SLOT(slotNewScreenLock()), queued);
    ConnectChecked(m_pTitleBar, SIGNAL(signalPreference()), panel, SLOT(slotPreference()), queued);
    ConnectChecked(this, SIGNAL(signalMoveWindow()), panel, SLOT(slotParentMove()), queued);
    ConnectChecked(panel, SIGNAL(signalScreenLockChange(bool)), this, SLOT(slotScreenLockChange(bool)), queued);
    ConnectChecked(QGlobalConfig::GetInstance(), SIGNAL(signalChangeUserConfig(int)), this,
                   SLOT(slotChangeUserConfig(int)));
    ConnectChecked(this, SIGNAL(signalERecordError(int, QString, QString)), this,
                   SLOT(slotERecordError(int, QString, QString)), queued);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    const QColor* line = GetSkinEntry()->get_define_color(16);
    layout->addWidget(CreateHLineFrame(line ? *line : QColor(), 1));
    layout->addWidget(panel);
    setCentralWidget(central);
    ui.centralWidget = central;
    return true;
}

void Brevmont::animate(double start, double end)
{
    if (!m_pFadeAnimation)
        return;
    m_pFadeAnimation->stop();
    m_pFadeAnimation->setStartValue(start);
    m_pFadeAnimation->setEndValue(end);
    m_pFadeAnimation->start();
}

void Brevmont::ConnectDeviceAll()
{
    CCallTrace::Record("Brevmont::ConnectDeviceAll");
    for (const TySpDeviceInfo& spDevice : QGlobalConfig::GetInstance()->GetAllDevice(false)) {
        DEVICE_INFO::setDevicePtzInfo(*spDevice);
        const JV_DEVICE_TYPE eType = spDevice->GetDeviceType();
        if (!IsNVRDevice(eType) && !IsCameraDevice(eType))
            continue;
        const QSharedPointer<CYVOManage> spSession = GetYVOManager()->GetSharedPtr(spDevice->GetManagerID());
        if (spSession && !spSession->IsConnected())
            spSession->Connect(spDevice->GetAddress(), spDevice->GetStreamPort(), spDevice->GetWebServerPort(),
                               spDevice->GetLoginID(), spDevice->GetLoginPassword());
    }
}
