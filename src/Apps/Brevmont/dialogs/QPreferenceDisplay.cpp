#include "QPreferenceDisplay.h"

#include "PreferenceChoices.h"
#include "PreferenceLook.h"
#include "QColorCheckBox.h"
#include "QColorComboBox.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace UI {

namespace {

constexpr int kGreyAlpha = 77;
constexpr int kItemHeight = 30;

// Seconds of the dwell entries, by index.
const int kDwellSeconds[] = {3, 5, 10};

QJvLabel* MakeOsdLabel(const QString& text, QWidget* parent, int alpha)
{
    QJvLabel* label = PreferenceLook::MakeItemLabel(text, parent);
    label->setTextColor(PreferenceLook::ItemColour(alpha));
    label->setFixedHeight(kItemHeight);
    return label;
}

// Box, gap, label, gap: one item of an OSD row.
void AddItem(QHBoxLayout* row, QColorCheckBox* box, QJvLabel* label)
{
    row->addWidget(box);
    row->addSpacing(8);
    row->addWidget(label);
    row->addSpacing(16);
}

} // namespace

QPreferenceDisplay::QPreferenceDisplay(QWidget* parent)
    : PixmapWidget(parent, QString())
{
    init();
    initComboData();
    LoadPreferenceData();
}

void QPreferenceDisplay::init()
{
    createLine();
    createWidget();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_pOSDGroup);
    page->addWidget(m_pLine);
    page->addWidget(m_pAlertGroup);
    connect(m_pEnableBox, &QAbstractButton::clicked, this, &QPreferenceDisplay::slotClickedOSDEnable);
    connect(m_pRecordStatusBox, &QAbstractButton::clicked, this, &QPreferenceDisplay::slotClickedRecordState);
    connect(m_pCameraNameBox, &QAbstractButton::clicked, this, &QPreferenceDisplay::slotClickedCameraName);
    connect(m_pDateTimeBox, &QAbstractButton::clicked, this, &QPreferenceDisplay::slotClickedDatetime);
    connect(m_pDwellCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QPreferenceDisplay::slotSelchangeEventAlert);
}

void QPreferenceDisplay::initComboData()
{
    for (const QString& text : {tr("3 sec"), tr("5 sec"), tr("10 sec")})
        m_pDwellCombo->addItem(text);
}

void QPreferenceDisplay::LoadPreferenceData()
{
    const _PREFERENCE_DATA stored = QGlobalConfig::GetInstance()->GetPreferenceData();
    m_pEnableBox->setChecked(stored.osd_enable);
    m_pRecordStatusBox->setChecked(stored.osd_record_status);
    m_pCameraNameBox->setChecked(stored.osd_camera_name);
    m_pDateTimeBox->setChecked(stored.osd_datetime);
    const int dwellIndex = GetDwellTimeIndex(stored.osd_event_alert);
    m_pDwellCombo->setCurrentIndex(dwellIndex);
    m_nDwellTime = kDwellSeconds[dwellIndex];
    slotClickedOSDEnable(stored.osd_enable);
    m_bOSDRecordStatus = stored.osd_record_status;
    m_bOSDCameraName = stored.osd_camera_name;
    m_bOSDDateTime = stored.osd_datetime;
}

int QPreferenceDisplay::GetDwellTimeIndex(int seconds)
{
    return PreferenceChoices::IndexOf(kDwellSeconds, seconds);
}

void QPreferenceDisplay::createLine()
{
    if (!m_pLine)
        m_pLine = PreferenceLook::MakeLine();
}

void QPreferenceDisplay::createWidget()
{
    createOSDWidget();
    createEventAlertWidget();
}

void QPreferenceDisplay::createOSDWidget()
{
    if (m_pOSDGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pOSDGroup = PreferenceLook::MakeGroup(this, QSize(424, 160), 0, 10, 0, 21, &column);
    PreferenceLook::AddRow(column, 20, 0, 20, 0)
        ->addWidget(PreferenceLook::MakeCaption(tr("OSD display"), m_pOSDGroup));
    m_pEnableBox = PreferenceLook::MakeCheckBox(m_pOSDGroup);
    m_pRecordStatusBox = PreferenceLook::MakeCheckBox(m_pOSDGroup);
    m_pCameraNameBox = PreferenceLook::MakeCheckBox(m_pOSDGroup);
    m_pDateTimeBox = PreferenceLook::MakeCheckBox(m_pOSDGroup);
    m_pRecordStatusLabel = MakeOsdLabel(tr("Record status"), m_pOSDGroup, kGreyAlpha);
    m_pCameraNameLabel = MakeOsdLabel(tr("Camera name"), m_pOSDGroup, kGreyAlpha);
    m_pDateTimeLabel = MakeOsdLabel(tr("Date and time"), m_pOSDGroup, kGreyAlpha);

    QHBoxLayout* enableRow = PreferenceLook::AddRow(column, 32, 0, 32, 0);
    AddItem(enableRow, m_pEnableBox, MakeOsdLabel(tr("Enable"), m_pOSDGroup, 255));
    enableRow->addStretch();
    QHBoxLayout* secondRow = PreferenceLook::AddRow(column, 52, 0, 32, 0);
    AddItem(secondRow, m_pRecordStatusBox, m_pRecordStatusLabel);
    AddItem(secondRow, m_pDateTimeBox, m_pDateTimeLabel);
    secondRow->addStretch();
    QHBoxLayout* thirdRow = PreferenceLook::AddRow(column, 52, 0, 32, 0);
    AddItem(thirdRow, m_pCameraNameBox, m_pCameraNameLabel);
    thirdRow->addStretch();
}

void QPreferenceDisplay::createEventAlertWidget()
{
    if (m_pAlertGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pAlertGroup = PreferenceLook::MakeGroup(this, QSize(), 20, 10, 20, 24, &column);
    column->addWidget(PreferenceLook::MakeCaption(tr("Event alert"), m_pAlertGroup));
    QHBoxLayout* row = PreferenceLook::AddRow(column, 12, 0, 12, 0);
    m_pDwellCombo = PreferenceLook::MakeCombo(m_pAlertGroup);
    row->addWidget(PreferenceLook::MakeItemLabel(tr("Dwell Time"), m_pAlertGroup, QSize(63, 34)));
    row->addSpacing(16);
    row->addWidget(m_pDwellCombo);
    row->addStretch();
    PreferenceLook::AddFiller(column, m_pAlertGroup);
}

void QPreferenceDisplay::slotClickedOSDEnable(bool on)
{
    m_bOSDEnable = on;
    for (QColorCheckBox* box : {m_pRecordStatusBox, m_pCameraNameBox, m_pDateTimeBox})
        box->setEnabled(on);
    for (QJvLabel* label : itemLabels())
        label->setTextColor(PreferenceLook::ItemColour(on ? 255 : kGreyAlpha));
}

void QPreferenceDisplay::slotClickedRecordState(bool on)
{
    m_bOSDRecordStatus = on;
}

void QPreferenceDisplay::slotClickedCameraName(bool on)
{
    m_bOSDCameraName = on;
}

void QPreferenceDisplay::slotClickedDatetime(bool on)
{
    m_bOSDDateTime = on;
}

void QPreferenceDisplay::slotSelchangeEventAlert(int index)
{
    m_nDwellTime = PreferenceChoices::ValueAt(kDwellSeconds, index);
}

} // namespace UI
