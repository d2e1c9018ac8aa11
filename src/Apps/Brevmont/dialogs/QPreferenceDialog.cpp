#include "QPreferenceDialog.h"

#include "ConnectChecked.h"
#include "PirelFactory.h"
#include "PixmapWidget.h"
#include "QActiveLogDatabase.h"
#include "QColorMessageBox.h"
#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QPirelButton.h"
#include "QPreferenceDevice.h"
#include "QPreferenceDisplay.h"
#include "QPreferenceEmergencyRecord.h"
#include "QPreferenceLog.h"
#include "QPreferenceSystem.h"
#include "QPreferenceUser.h"

#include <Basis/Common/CSkinEntry.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace UI {

namespace {

constexpr quint16 kMenuFont = 19;
const QSize kButtonSize(140, 34);

// The menu texts, by page.
const char* const kMenuTexts[] = {QT_TRANSLATE_NOOP("UI::QPreferenceDialog", "System"),
                                  QT_TRANSLATE_NOOP("UI::QPreferenceDialog", "Device"),
                                  QT_TRANSLATE_NOOP("UI::QPreferenceDialog", "Display"),
                                  QT_TRANSLATE_NOOP("UI::QPreferenceDialog", "User"),
                                  QT_TRANSLATE_NOOP("UI::QPreferenceDialog", "Log"),
                                  QT_TRANSLATE_NOOP("UI::QPreferenceDialog", "Emergency Record")};

} // namespace

QPreferenceDialog::QPreferenceDialog(QWidget* parent)
    : QBaseDialog(parent)
{
    init();
}

void QPreferenceDialog::init()
{
    MakeAndWire();
    // The pages' groups have fixed sizes: the dialog is never smaller than they need, also
    // where it would open at two thirds of a small screen.
    m_pContentWidget->setMinimumHeight(m_pContentWidget->minimumSizeHint().height());
    m_pMainLayout->setSizeConstraint(QLayout::SetMinimumSize);
    slotMapper(PageSystem);
}

void QPreferenceDialog::makeTitleWidget()
{
    MakeTitleParts(tr("Preference"));
}

void QPreferenceDialog::makeContentWidget()
{
    if (m_pContentHLayout)
        return;
    delete m_pContentLayout;
    m_pContentLayout = nullptr;
    m_pContentHLayout = new QHBoxLayout();
    makeContentLeftWidget();
    makeStackedWidget();
    m_pContentWidget->setLayout(m_pContentHLayout);
    m_pContentHLayout->addWidget(m_pLeftWidget);
    m_pContentHLayout->addWidget(m_pStack);
    m_pContentHLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentHLayout->setSpacing(0);
}

void QPreferenceDialog::makeContentLeftWidget()
{
    m_pMapper = new QSignalMapper(this);
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &QPreferenceDialog::slotMapper);
    m_pLeftWidget = new PixmapWidget(m_pContentWidget, QString());
    m_pLeftWidget->setColors(QColor(12, 23, 34));
    m_pLeftWidget->setFixedWidth(200);
    m_pLeftWidget->setBGRectAdjusted(1, 0, 0, 0);
    m_pLeftWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(m_pLeftWidget);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(0);
    const QFont* font = m_pSkin ? m_pSkin->get_font(kMenuFont) : nullptr;
    for (int page = 0; page < PageCount; ++page) {
        auto* label = new QJvLabel(tr(kMenuTexts[page]), m_pLeftWidget);
        label->setTextColor(QColor(248, 248, 248));
        if (font)
            label->setFont(*font);
        label->setFixedHeight(40);
        label->setDrawBackGround(true);
        label->setBackGroundColor(Qt::transparent, Qt::transparent, QColor(6, 65, 114), Qt::transparent);
        label->setContentsMargins(20, 0, 20, 0);
        m_mapLabels.insert(page, label);
        connect(label, &QJvLabel::clicked, m_pMapper, qOverload<>(&QSignalMapper::map));
        m_pMapper->setMapping(label, page);
        column->addWidget(label);
    }
    column->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

void QPreferenceDialog::makeStackedWidget()
{
    m_pStack = new QStackedWidget(m_pContentWidget);
    m_pStack->insertWidget(PageSystem, new QPreferenceSystem(this));
    m_pStack->insertWidget(PageDevice, new QPreferenceDevice(this));
    m_pStack->insertWidget(PageDisplay, new QPreferenceDisplay(this));
    m_pStack->insertWidget(PageUser, new QPreferenceUser(this));
    m_pStack->insertWidget(PageLog, new QPreferenceLog(this));
    m_pStack->insertWidget(PageEmergencyRecord, new QPreferenceEmergencyRecord(this));
    m_pStack->setCurrentIndex(PageSystem);
    m_pStack->setContentsMargins(0, 0, 0, 0);
    m_pStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QPreferenceDialog::makeBottomWidget()
{
    if (m_pOkButton)
        return;
    delete m_pBottomLayout->takeAt(0);
    m_pBottomSpacer = nullptr;
    m_pBottomLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pOkButton = CreatePirelButton(ePirelType(1), kButtonSize, tr("OK"), 67, eImgType(2), m_pBottomWidget,
                                    QPirelButton::eBA_None);
    m_pCancelButton = CreatePirelButton(ePirelType(1), kButtonSize, tr("Cancel"), 67, eImgType(2), m_pBottomWidget,
                                        QPirelButton::eBA_None);
    m_pBottomLayout->addWidget(m_pOkButton);
    m_pBottomLayout->addSpacing(8);
    m_pBottomLayout->addWidget(m_pCancelButton);
}

bool QPreferenceDialog::SetPreferenceData(_PREFERENCE_DATA data)
{
    return QGlobalConfig::GetInstance()->SetPreferenceData(data);
}

template <class Page> Page* QPreferenceDialog::PageAt(int index) const
{
    return qobject_cast<Page*>(m_pStack->widget(index));
}

QPreferenceSystem* QPreferenceDialog::systemPage() const
{
    return PageAt<QPreferenceSystem>(PageSystem);
}

QPreferenceDevice* QPreferenceDialog::devicePage() const
{
    return PageAt<QPreferenceDevice>(PageDevice);
}

QPreferenceDisplay* QPreferenceDialog::displayPage() const
{
    return PageAt<QPreferenceDisplay>(PageDisplay);
}

QPreferenceUser* QPreferenceDialog::userPage() const
{
    return PageAt<QPreferenceUser>(PageUser);
}

QPreferenceLog* QPreferenceDialog::logPage() const
{
    return PageAt<QPreferenceLog>(PageLog);
}

QPreferenceEmergencyRecord* QPreferenceDialog::emergencyRecordPage() const
{
    return PageAt<QPreferenceEmergencyRecord>(PageEmergencyRecord);
}

_PREFERENCE_DATA QPreferenceDialog::CollectPages() const
{
    _PREFERENCE_DATA data = QGlobalConfig::GetInstance()->GetPreferenceData();
    const QPreferenceSystem* system = systemPage();
    data.date_format = SYSTEM_DATE_FORMAT(system->m_nDateFormat);
    data.time_format = SYSTEM_TIME_FORMAT(system->m_nTimeFormat);
    data.current_language = SYSTEM_CURRENT_LANGUAGE(system->m_nLanguage);
    data.snapshot_path = system->m_strSnapshotPath;
    data.video_path = system->m_strVideoPath;
    const QPreferenceDevice* device = devicePage();
    data.status_check = device->m_nStatusCheckTime;
    data.live_stream = DEVICE_LIVE_STREAM(device->m_nLiveStream);
    const QPreferenceDisplay* display = displayPage();
    data.osd_enable = display->m_bOSDEnable;
    data.osd_record_status = display->m_bOSDRecordStatus;
    data.osd_camera_name = display->m_bOSDCameraName;
    data.osd_datetime = display->m_bOSDDateTime;
    data.osd_event_alert = display->m_nDwellTime;
    const QPreferenceUser* user = userPage();
    // The pair goes with automatic login only.
    data.auto_login = user->m_bAutoLogin;
    data.auto_login_value1 = user->m_bAutoLogin ? user->m_strAutoLoginID : QString();
    data.auto_login_value2 = user->m_bAutoLogin ? user->m_strAutoLoginPW : QString();
    data.last_session_recovery = user->m_bLastSessionRecovery;
    data.userinfo_check_logout = user->m_bLogoutNoConfirm;
    data.auto_lockLogout_enable = user->m_bAutoLockLogout;
    data.auto_lockLogout = USER_AUTO_LOCK_N_LOGOUT(user->m_nLockType);
    data.auto_lockLogout_time = user->m_nLockTime;
    data.auto_restore_enable = user->m_bAutoRestore;
    data.auto_restore_min = user->m_nRestoreMin;
    const QPreferenceLog* log = logPage();
    data.log_storage_period = log->m_nStoragePeriod;
    data.log_output_count = log->m_nOutputCount;
    const QPreferenceEmergencyRecord* record = emergencyRecordPage();
    data.record_path = record->m_strRecordPath;
    data.record_stream = record->m_nRecordStream;
    data.record_period = record->m_nRecordPeriod;
    return data;
}

void QPreferenceDialog::slotClickedBtnClose()
{
    close();
}

void QPreferenceDialog::slotClickedBtnOk()
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const _PREFERENCE_DATA data = CollectPages();
    if (!SetPreferenceData(data)) {
        // Nothing changes: the dialog stays open with the operator's values.
        QColorMessageBox box(QColorMessageBox::Warning, QString(),
                             tr("The preferences could not be saved to %1.").arg(hub->GetPreferencePath()),
                             QColorMessageBox::DoneOnly, this, hub->GetSvContainer());
        box.exec();
        return;
    }
    hub->AdoptPreferenceData(data);
    QDeviceEventManager::GetInstance()->SetEventDwellTime(data.osd_event_alert);
    emit hub->signalPreferenceChange();
    Database::QActiveLogDatabase::GetInstance()->addUserLog(USERLOG_PREFERENCE_CHANGED, hub->Get_LoginUser(),
                                                            QString(), QString());
    close();
}

void QPreferenceDialog::slotClickedBtnCancel()
{
    close();
}

void QPreferenceDialog::slotMapper(int index)
{
    for (auto it = m_mapLabels.cbegin(); it != m_mapLabels.cend(); ++it)
        it.value()->setSelect(it.key() == index);
    m_pStack->setCurrentIndex(index);
}

} // namespace UI
