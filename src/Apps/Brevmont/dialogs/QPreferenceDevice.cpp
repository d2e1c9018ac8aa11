#include "QPreferenceDevice.h"

#include "PreferenceChoices.h"
#include "PreferenceLook.h"
#include "QColorComboBox.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace UI {

namespace {

// Seconds of the status check entries, by index.
const int kStatusSeconds[] = {10, 20, 30, 60, 120, 300};

} // namespace

QPreferenceDevice::QPreferenceDevice(QWidget* parent)
    : PixmapWidget(parent, QString())
{
    init();
    initComboData();
    LoadPreferenceData();
}

void QPreferenceDevice::init()
{
    createLine();
    createWidget();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_pStatusGroup);
    page->addWidget(m_pLine);
    page->addWidget(m_pStreamGroup);
    page->addWidget(m_pKeyboardArea);
    connect(m_pStatusCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QPreferenceDevice::slotSelchangeStatusCheck);
    connect(m_pLiveCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QPreferenceDevice::slotSelchangeLiveStream);
}

void QPreferenceDevice::initComboData()
{
    for (const QString& text : {tr("10 sec"), tr("20 sec"), tr("30 sec"), tr("1 min"), tr("2 min"), tr("5 min")})
        m_pStatusCombo->addItem(text);
    for (const QString& text : {tr("Auto stream"), tr("1st stream"), tr("2st stream")})
        m_pLiveCombo->addItem(text);
}

void QPreferenceDevice::LoadPreferenceData()
{
    const _PREFERENCE_DATA stored = QGlobalConfig::GetInstance()->GetPreferenceData();
    const int statusIndex = GetStatusCheckTimeIndex(stored.status_check);
    m_pStatusCombo->setCurrentIndex(statusIndex);
    // A stream outside the entries leaves the combo without one and is kept.
    m_pLiveCombo->setCurrentIndex(stored.live_stream);
    m_nStatusCheckTime = kStatusSeconds[statusIndex];
    m_nLiveStream = stored.live_stream;
}

int QPreferenceDevice::GetStatusCheckTimeIndex(int seconds)
{
    return PreferenceChoices::IndexOf(kStatusSeconds, seconds);
}

void QPreferenceDevice::createLine()
{
    if (!m_pLine)
        m_pLine = PreferenceLook::MakeLine();
}

void QPreferenceDevice::createWidget()
{
    createStatusWidget();
    createMultiStreamWidget();
    createUSBKeyboardWidget();
}

void QPreferenceDevice::createStatusWidget()
{
    if (m_pStatusGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pStatusGroup = PreferenceLook::MakeGroup(this, QSize(424, 108), 20, 10, 20, 24, &column);
    column->addWidget(PreferenceLook::MakeCaption(tr("Status check"), m_pStatusGroup));
    auto* box = new QVBoxLayout();
    box->setContentsMargins(12, 0, 12, 0);
    box->setSpacing(0);
    column->addLayout(box);
    m_pStatusCombo = PreferenceLook::MakeCombo(m_pStatusGroup);
    box->addWidget(m_pStatusCombo);
    box->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void QPreferenceDevice::createMultiStreamWidget()
{
    if (m_pStreamGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pStreamGroup = PreferenceLook::MakeGroup(this, QSize(424, 108), 20, 10, 20, 24, &column);
    column->addWidget(PreferenceLook::MakeCaption(tr("Multi stream setup"), m_pStreamGroup));
    QHBoxLayout* row = PreferenceLook::AddRow(column, 12, 0, 12, 0);
    m_pLiveCombo = PreferenceLook::MakeCombo(m_pStreamGroup);
    row->addWidget(PreferenceLook::MakeItemLabel(tr("Live"), m_pStreamGroup, QSize(63, 34)));
    row->addSpacing(16);
    row->addWidget(m_pLiveCombo);
    row->addStretch();
    PreferenceLook::AddRow(column, 12, 0, 12, 0);
}

void QPreferenceDevice::createUSBKeyboardWidget()
{
    if (m_pKeyboardArea)
        return;
    m_pKeyboardArea = new QWidget(this);
    m_pKeyboardArea->setFixedSize(424, 402);
    auto* column = new QVBoxLayout(m_pKeyboardArea);
    column->setContentsMargins(0, 10, 0, 21);
    column->setSpacing(0);
}

void QPreferenceDevice::slotSelchangeStatusCheck(int index)
{
    m_nStatusCheckTime = PreferenceChoices::ValueAt(kStatusSeconds, index);
}

void QPreferenceDevice::slotSelchangeLiveStream(int index)
{
    m_nLiveStream = index;
}

} // namespace UI
