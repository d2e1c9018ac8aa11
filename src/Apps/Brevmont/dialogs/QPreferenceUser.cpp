#include "QPreferenceUser.h"

#include "CRangeValidator.h"
#include "PreferenceChoices.h"
#include "PreferenceLook.h"
#include "QColorCheckBox.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace UI {

namespace {

constexpr int kDefaultRestoreMinutes = 5;
const QSize kLockComboSize(105, 34);

// Minutes of the lock time entries, by index.
const int kLockMinutes[] = {10, 20, 30, 40, 50, 60};

int LockMinutes(int index)
{
    return PreferenceChoices::ValueAt(kLockMinutes, index);
}

} // namespace

QPreferenceUser::QPreferenceUser(QWidget* parent)
    : PixmapWidget(parent, QString())
{
    init();
    initComboData();
    LoadPreferenceData();
}

void QPreferenceUser::init()
{
    createLine();
    createWidget();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_pLoginGroup);
    page->addWidget(m_pLines[0]);
    page->addWidget(m_pLockGroup);
    page->addWidget(m_pLines[1]);
    page->addWidget(m_pRestoreGroup);
    connect(m_pAutoLoginBox, &QAbstractButton::clicked, this, &QPreferenceUser::slotClickedStartAutoLogin);
    connect(m_pLogoutBox, &QAbstractButton::clicked, this, &QPreferenceUser::slotClickedAutoLogout);
    connect(m_pLockBox, &QAbstractButton::clicked, this, &QPreferenceUser::slotClickedAutoLock);
    connect(m_pLockTypeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QPreferenceUser::slotSelchangeLockType);
    connect(m_pLockTimeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QPreferenceUser::slotSelchangeLockTime);
    connect(m_pRestoreBox, &QAbstractButton::clicked, this, &QPreferenceUser::slotClickedAutoRestore);
    connect(m_pRestoreEdit, &QLineEdit::editingFinished, this, &QPreferenceUser::slotRestoreEditingFinished);
}

void QPreferenceUser::initComboData()
{
    m_pLockTypeCombo->addItem(tr("Lock"));
    m_pLockTypeCombo->addItem(tr("Logout"));
    for (const QString& text : {tr("10 min"), tr("20 min"), tr("30 min"), tr("40 min"), tr("50 min"), tr("60 min")})
        m_pLockTimeCombo->addItem(text);
}

void QPreferenceUser::LoadPreferenceData()
{
    const _PREFERENCE_DATA stored = QGlobalConfig::GetInstance()->GetPreferenceData();
    m_pAutoLoginBox->setChecked(stored.auto_login);
    m_pLogoutBox->setChecked(stored.userinfo_check_logout);
    m_pLockBox->setChecked(stored.auto_lockLogout_enable);
    m_pLockTypeCombo->setCurrentIndex(stored.auto_lockLogout);
    const int timeIndex = GetTimeIndex(stored.auto_lockLogout_time);
    m_pLockTimeCombo->setCurrentIndex(timeIndex);
    m_pRestoreEdit->setText(QString::number(stored.auto_restore_min));
    m_nRestoreMin = stored.auto_restore_min;
    slotClickedStartAutoLogin(stored.auto_login);
    m_bLogoutNoConfirm = stored.userinfo_check_logout;
    slotClickedAutoLock(stored.auto_lockLogout_enable);
    m_nLockType = stored.auto_lockLogout;
    m_nLockTime = LockMinutes(timeIndex);
    slotClickedAutoRestore(stored.auto_restore_enable);
}

void QPreferenceUser::createLine()
{
    for (QFrame*& line : m_pLines) {
        if (!line)
            line = PreferenceLook::MakeLine();
    }
}

void QPreferenceUser::createWidget()
{
    createAutomaticLogin();
    createAutomaticLock();
    createAutomaticRestore();
}

QJvLabel* QPreferenceUser::AddOption(QHBoxLayout* row, QWidget* group, QColorCheckBox* box, const QString& text)
{
    QJvLabel* label = PreferenceLook::MakeItemLabel(text, group);
    label->setFixedHeight(40);
    row->addWidget(box);
    row->addSpacing(8);
    row->addWidget(label);
    return label;
}

void QPreferenceUser::createAutomaticLogin()
{
    if (m_pLoginGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pLoginGroup = PreferenceLook::MakeGroup(this, QSize(424, 108), 0, 10, 0, 20, &column);
    PreferenceLook::AddRow(column, 20, 0, 20, 0)
        ->addWidget(PreferenceLook::MakeCaption(tr("Automatic login"), m_pLoginGroup));
    m_pAutoLoginBox = PreferenceLook::MakeCheckBox(m_pLoginGroup);
    QHBoxLayout* loginRow = PreferenceLook::AddRow(column, 32, 0, 32, 0);
    AddOption(loginRow, m_pLoginGroup, m_pAutoLoginBox, tr("Program starts automatically login"));
    loginRow->addStretch();

    m_pRecoveryBox = PreferenceLook::MakeCheckBox(m_pLoginGroup);
    m_pRecoveryBox->setEnabled(false);
    QHBoxLayout* recoveryRow = PreferenceLook::AddRow(column, 44, 0, 32, 0);
    AddOption(recoveryRow, m_pLoginGroup, m_pRecoveryBox, tr("Abnormal termination during the last session recovery"))
        ->setTextColor(PreferenceLook::ItemColour(77));
    recoveryRow->addStretch();

    m_pLogoutBox = PreferenceLook::MakeCheckBox(m_pLoginGroup);
    QHBoxLayout* logoutRow = PreferenceLook::AddRow(column, 32, 0, 32, 0);
    m_pLogoutLabel = AddOption(logoutRow, m_pLoginGroup, m_pLogoutBox, tr("Logout without user confirmation"));
    logoutRow->addStretch();
    m_pLogoutBox->hide();
    m_pLogoutLabel->hide();
}

void QPreferenceUser::createAutomaticLock()
{
    if (m_pLockGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pLockGroup = PreferenceLook::MakeGroup(this, QSize(424, 108), 0, 10, 0, 21, &column);
    PreferenceLook::AddRow(column, 20, 0, 20, 0)
        ->addWidget(PreferenceLook::MakeCaption(tr("Automatic Lock & logout"), m_pLockGroup));
    m_pLockBox = PreferenceLook::MakeCheckBox(m_pLockGroup);
    m_pLockTypeCombo = PreferenceLook::MakeCombo(m_pLockGroup);
    m_pLockTypeCombo->setFixedSize(kLockComboSize);
    m_pLockTimeCombo = PreferenceLook::MakeCombo(m_pLockGroup);
    m_pLockTimeCombo->setFixedSize(kLockComboSize);
    m_pLockTypeCombo->setEnabled(false);
    m_pLockTimeCombo->setEnabled(false);
    QHBoxLayout* row = PreferenceLook::AddRow(column, 32, 0, 32, 0);
    AddOption(row, m_pLockGroup, m_pLockBox, tr("Enable"));
    row->addSpacing(16);
    row->addWidget(m_pLockTypeCombo);
    row->addSpacing(8);
    row->addWidget(m_pLockTimeCombo);
    row->addStretch();
}

void QPreferenceUser::createAutomaticRestore()
{
    if (m_pRestoreGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pRestoreGroup = PreferenceLook::MakeGroup(this, QSize(), 0, 10, 0, 21, &column);
    PreferenceLook::AddRow(column, 20, 0, 20, 0)
        ->addWidget(PreferenceLook::MakeCaption(tr("Automatic Restore"), m_pRestoreGroup));
    m_pRestoreBox = PreferenceLook::MakeCheckBox(m_pRestoreGroup);
    m_pRestoreEdit = PreferenceLook::MakeEdit(m_pRestoreGroup, QSize(225, 34));
    m_pRestoreEdit->setValidator(new CRangeValidator(1, 60, m_pRestoreEdit));
    m_pMinLabel = PreferenceLook::MakeItemLabel(tr("Min"), m_pRestoreGroup);
    m_pMinLabel->setFixedHeight(40);
    QHBoxLayout* row = PreferenceLook::AddRow(column, 32, 0, 32, 0);
    AddOption(row, m_pRestoreGroup, m_pRestoreBox, tr("Enable"));
    row->addSpacing(16);
    row->addWidget(m_pRestoreEdit);
    row->addSpacing(8);
    row->addWidget(m_pMinLabel);
    row->addStretch();
    PreferenceLook::AddFiller(column, m_pRestoreGroup);
    m_pRestoreEdit->setText(QString::number(m_nRestoreMin));
    slotClickedAutoRestore(false);
}

int QPreferenceUser::GetTimeIndex(int minutes)
{
    return PreferenceChoices::IndexOf(kLockMinutes, minutes);
}

void QPreferenceUser::slotClickedStartAutoLogin(bool on)
{
    m_bAutoLogin = on;
    m_strAutoLoginID.clear();
    m_strAutoLoginPW.clear();
    if (!on)
        return;
    // The pair is the logged-in user's, never one typed here.
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const TySpUserInfo user = hub->GetUser(hub->Get_LoginUser());
    if (!user)
        return;
    m_strAutoLoginID = hub->Get_LoginUser();
    m_strAutoLoginPW = user->password;
}

void QPreferenceUser::slotClickedAbnormalLastRecovery(bool on)
{
    m_bLastSessionRecovery = on;
}

void QPreferenceUser::slotClickedAutoLogout(bool on)
{
    m_bLogoutNoConfirm = on;
}

void QPreferenceUser::slotClickedAutoLock(bool on)
{
    m_bAutoLockLogout = on;
    m_pLockTypeCombo->setEnabled(on);
    m_pLockTimeCombo->setEnabled(on);
}

void QPreferenceUser::slotClickedAutoRestore(bool on)
{
    m_bAutoRestore = on;
    m_pRestoreEdit->setEnabled(on);
    m_pMinLabel->setEnabled(on);
    m_pRestoreBox->setChecked(on);
}

void QPreferenceUser::slotSelchangeLockType(int index)
{
    m_nLockType = index;
}

void QPreferenceUser::slotSelchangeLockTime(int index)
{
    m_nLockTime = LockMinutes(index);
}

void QPreferenceUser::slotRestoreEditingFinished()
{
    bool number = false;
    const int minutes = m_pRestoreEdit->text().toInt(&number);
    m_nRestoreMin = number ? minutes : kDefaultRestoreMinutes;
    if (!number)
        m_pRestoreEdit->setText(QString::number(kDefaultRestoreMinutes));
}

} // namespace UI
