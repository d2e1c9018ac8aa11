#include "QPreferenceLog.h"

#include "PreferenceChoices.h"
#include "PreferenceLook.h"
#include "QColorComboBox.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace UI {

namespace {

using namespace PreferenceChoices;

const QSize kComboSize(175, 34);
const int kMonths[] = {3, 4, 5, 6};
const int kCounts[] = {100, 200, 300, 400, 500};

} // namespace

QPreferenceLog::QPreferenceLog(QWidget* parent)
    : PixmapWidget(parent, QString())
{
    init();
    initComboData();
    LoadPreferenceData();
}

void QPreferenceLog::init()
{
    createLogWidget();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_pLogGroup);
    connect(m_pPeriodCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QPreferenceLog::slotSelchangeStoragePeriod);
    connect(m_pCountCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QPreferenceLog::slotSelchangeOutputCount);
}

void QPreferenceLog::initComboData()
{
    for (const QString& text : {tr("3 months"), tr("4 months"), tr("5 months"), tr("6 months")})
        m_pPeriodCombo->addItem(text);
    for (const QString& text : {tr("100"), tr("200"), tr("300"), tr("400"), tr("500")})
        m_pCountCombo->addItem(text);
}

void QPreferenceLog::LoadPreferenceData()
{
    const _PREFERENCE_DATA stored = QGlobalConfig::GetInstance()->GetPreferenceData();
    const int periodIndex = GetStoragePeriodIndex(stored.log_storage_period);
    const int countIndex = GetOutputCountIndex(stored.log_output_count);
    m_pPeriodCombo->setCurrentIndex(periodIndex);
    m_pCountCombo->setCurrentIndex(countIndex);
    m_nStoragePeriod = ValueAt(kMonths, periodIndex);
    m_nOutputCount = ValueAt(kCounts, countIndex);
}

int QPreferenceLog::GetStoragePeriodIndex(int months)
{
    return IndexOf(kMonths, months);
}

int QPreferenceLog::GetOutputCountIndex(int count)
{
    return IndexOf(kCounts, count);
}

void QPreferenceLog::createWidget()
{
    createLogWidget();
}

void QPreferenceLog::createLogWidget()
{
    if (m_pLogGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pLogGroup = PreferenceLook::MakeGroup(this, QSize(), 0, 10, 0, 24, &column);
    PreferenceLook::AddRow(column, 20, 0, 20, 0)->addWidget(PreferenceLook::MakeCaption(tr("Log"), m_pLogGroup));
    m_pPeriodCombo = PreferenceLook::MakeCombo(m_pLogGroup);
    m_pPeriodCombo->setFixedSize(kComboSize);
    m_pCountCombo = PreferenceLook::MakeCombo(m_pLogGroup);
    m_pCountCombo->setFixedSize(kComboSize);
    const struct
    {
        QString label;
        QColorComboBox* combo;
    } rows[] = {{tr("Storage Period"), m_pPeriodCombo}, {tr("Output Count"), m_pCountCombo}};
    for (const auto& item : rows) {
        if (item.combo == m_pCountCombo)
            column->addSpacing(8);
        QHBoxLayout* row = PreferenceLook::AddRow(column, 32, 0, 32, 0);
        row->addWidget(PreferenceLook::MakeItemLabel(item.label, m_pLogGroup, QSize(133, 34)));
        row->addSpacing(16);
        row->addWidget(item.combo);
        row->addStretch();
    }
    PreferenceLook::AddFiller(column, m_pLogGroup);
}

void QPreferenceLog::slotSelchangeStoragePeriod(int index)
{
    m_nStoragePeriod = ValueAt(kMonths, index);
}

void QPreferenceLog::slotSelchangeOutputCount(int index)
{
    m_nOutputCount = ValueAt(kCounts, index);
}

} // namespace UI
