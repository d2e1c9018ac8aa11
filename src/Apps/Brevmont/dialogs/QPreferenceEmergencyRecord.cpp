#include "QPreferenceEmergencyRecord.h"

#include "CFolderChooser.h"
#include "PreferenceChoices.h"
#include "PreferenceLook.h"
#include "PsButton.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace UI {

namespace {

const int kStreams[] = {1, 2};
const int kPeriodMinutes[] = {1, 3, 5, 10};

// Caption and a row of item label, gap and field: the look of the page's three groups.
QHBoxLayout* AddGroupRow(QWidget* group, QVBoxLayout* column, const QString& caption, const QString& item,
                         QSize itemSize, QWidget* field)
{
    column->addWidget(PreferenceLook::MakeCaption(caption, group));
    QHBoxLayout* row = PreferenceLook::AddRow(column, 12, 0, 12, 0);
    row->addWidget(PreferenceLook::MakeItemLabel(item, group, itemSize));
    row->addSpacing(16);
    row->addWidget(field);
    return row;
}

} // namespace

QPreferenceEmergencyRecord::QPreferenceEmergencyRecord(QWidget* parent)
    : PixmapWidget(parent, QString())
{
    init();
    initComboData();
    LoadPreferenceData();
}

void QPreferenceEmergencyRecord::init()
{
    createLine();
    createWidget();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_pPathGroup);
    page->addWidget(m_pLines[0]);
    page->addWidget(m_pStreamGroup);
    page->addWidget(m_pLines[1]);
    page->addWidget(m_pPeriodGroup);
    connect(m_pPathEdit, &QLineEdit::textChanged, this, &QPreferenceEmergencyRecord::slotTextchangedRecordPathDir);
    connect(m_pBrowseButton, &QAbstractButton::clicked, this, &QPreferenceEmergencyRecord::slotClickedRecordPathDir);
    connect(m_pStreamCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QPreferenceEmergencyRecord::slotSelchangeStream);
    connect(m_pPeriodCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QPreferenceEmergencyRecord::slotSelchangeRecordPeriod);
}

void QPreferenceEmergencyRecord::initComboData()
{
    m_pStreamCombo->addItem(tr("1st stream"));
    m_pStreamCombo->addItem(tr("2st stream"));
    for (const QString& text : {tr("1 minutes"), tr("3 minutes"), tr("5 minutes"), tr("10 minutes")})
        m_pPeriodCombo->addItem(text);
}

void QPreferenceEmergencyRecord::LoadPreferenceData()
{
    const _PREFERENCE_DATA stored = QGlobalConfig::GetInstance()->GetPreferenceData();
    // An empty stored folder shows the movies folder; the hub keeps what it holds.
    m_pPathEdit->setText(stored.record_path.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::MoviesLocation)
                             : stored.record_path);
    m_strRecordPath = m_pPathEdit->text();
    const int streamIndex = GetRecordStreamIndex(stored.record_stream);
    const int periodIndex = GetRecordPeriodIndex(stored.record_period);
    m_pStreamCombo->setCurrentIndex(streamIndex);
    m_pPeriodCombo->setCurrentIndex(periodIndex);
    m_nRecordStream = kStreams[streamIndex];
    m_nRecordPeriod = kPeriodMinutes[periodIndex];
}

int QPreferenceEmergencyRecord::GetRecordStreamIndex(int stream)
{
    return stream == 1 ? 0 : 1;
}

int QPreferenceEmergencyRecord::GetRecordPeriodIndex(int minutes)
{
    return PreferenceChoices::IndexOf(kPeriodMinutes, minutes);
}

void QPreferenceEmergencyRecord::createLine()
{
    for (QFrame*& line : m_pLines) {
        if (!line)
            line = PreferenceLook::MakeLine();
    }
}

void QPreferenceEmergencyRecord::createWidget()
{
    createRecordPathWidget();
    createStreamWidget();
    createRecordPeriodWidget();
}

void QPreferenceEmergencyRecord::createRecordPathWidget()
{
    if (m_pPathGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pPathGroup = PreferenceLook::MakeGroup(this, QSize(424, 108), 20, 10, 20, 24, &column);
    m_pPathEdit = PreferenceLook::MakeEdit(m_pPathGroup, QSize(175, 34));
    m_pBrowseButton = PreferenceLook::MakeBrowseButton(m_pPathGroup);
    QHBoxLayout* row =
        AddGroupRow(m_pPathGroup, column, tr("Storage Path"), tr("Directory"), QSize(113, 34), m_pPathEdit);
    row->addSpacing(8);
    row->addWidget(m_pBrowseButton);
    row->addStretch();
}

void QPreferenceEmergencyRecord::createStreamWidget()
{
    if (m_pStreamGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pStreamGroup = PreferenceLook::MakeGroup(this, QSize(424, 108), 20, 10, 20, 24, &column);
    m_pStreamCombo = PreferenceLook::MakeCombo(m_pStreamGroup);
    AddGroupRow(m_pStreamGroup, column, tr("Record stream"), tr("Stream"), QSize(63, 34), m_pStreamCombo)
        ->addStretch();
}

void QPreferenceEmergencyRecord::createRecordPeriodWidget()
{
    if (m_pPeriodGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pPeriodGroup = PreferenceLook::MakeGroup(this, QSize(), 20, 10, 20, 24, &column);
    m_pPeriodCombo = PreferenceLook::MakeCombo(m_pPeriodGroup);
    AddGroupRow(m_pPeriodGroup, column, tr("Storage Period"), tr("Period"), QSize(63, 34), m_pPeriodCombo)
        ->addStretch();
    PreferenceLook::AddFiller(column, m_pPeriodGroup);
}

void QPreferenceEmergencyRecord::slotTextchangedRecordPathDir(QString text)
{
    m_strRecordPath = text;
}

void QPreferenceEmergencyRecord::slotClickedRecordPathDir()
{
    m_strRecordPath = CFolderChooser::ChooseOrKeep(this, m_strRecordPath);
    m_pPathEdit->setText(m_strRecordPath);
}

void QPreferenceEmergencyRecord::slotSelchangeStream(int index)
{
    if (PreferenceChoices::HasIndex(kStreams, index))
        m_nRecordStream = kStreams[index];
}

void QPreferenceEmergencyRecord::slotSelchangeRecordPeriod(int index)
{
    if (PreferenceChoices::HasIndex(kPeriodMinutes, index))
        m_nRecordPeriod = kPeriodMinutes[index];
}

} // namespace UI
