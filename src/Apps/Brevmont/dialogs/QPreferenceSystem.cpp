#include "QPreferenceSystem.h"

#include "CFolderChooser.h"
#include "CServiceClock.h"
#include "PreferenceLook.h"
#include "PsButton.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLocale>
#include <QStandardPaths>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace UI {

namespace {

constexpr int kPreviewMs = 1000;
const QSize kFormatComboSize(225, 34);

struct FormatItem
{
    const char* text;
    const char* format;
};

const FormatItem kDateFormats[] = {
    {"YYYY-MM-DD", "yyyy-MM-dd "}, {"DD-MM-YYYY", "dd-MM-yyyy "}, {"MM-DD-YYYY", "MM-dd-yyyy "}};
const FormatItem kTimeFormats[] = {{"12H (AM/PM)", "AP hh:mm"}, {"24H", "hh:mm"}};

struct LanguageItem
{
    const char16_t* text;
    int value;
};

// Each name in its own language; "Pусский" starts with the Latin P.
const LanguageItem kLanguages[] = {{u"English", 0},  {u"\uD55C\uAD6D\uC5B4", 1},
                                   {u"Italiano", 2}, {u"\u65E5\u672C\u8A9E", 3},
                                   {u"P\u0443\u0441\u0441\u043A\u0438\u0439", 4}, {u"fran\u00E7ais", 6}};

template <std::size_t N> QString FormatPart(const FormatItem (&items)[N], int index)
{
    return index >= 0 && index < int(N) ? QLatin1String(items[index].format) : QString();
}

// The stored folder, or the standard one of its kind when none is stored.
QString FolderOrStandard(const QString& stored, QStandardPaths::StandardLocation standard)
{
    return stored.isEmpty() ? QStandardPaths::writableLocation(standard) : stored;
}

} // namespace

QPreferenceSystem::QPreferenceSystem(QWidget* parent)
    : PixmapWidget(parent, QString())
{
    init();
    initComboData();
    LoadPreferenceData();
    timeFormatUpdate();
}

void QPreferenceSystem::init()
{
    createLine();
    createWidget();
    m_pPageLayout = new QVBoxLayout(this);
    m_pPageLayout->setContentsMargins(0, 0, 0, 0);
    m_pPageLayout->setSpacing(0);
    m_pPageLayout->addWidget(m_pDateTimeGroup);
    m_pPageLayout->addWidget(m_pLines[0]);
    m_pPageLayout->addWidget(m_pLanguageGroup);
    m_pPageLayout->addWidget(m_pLines[1]);
    m_pPageLayout->addWidget(m_pSnapshotGroup);
    m_pPageLayout->addWidget(m_pLines[2]);
    m_pPageLayout->addWidget(m_pVideoGroup);
    m_previewTimer.start(kPreviewMs, this);

    connect(m_pDateCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QPreferenceSystem::slotSelchangeDate);
    connect(m_pTimeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QPreferenceSystem::slotSelchangeTime);
    connect(m_pLanguageCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QPreferenceSystem::slotSelchangeLanguage);
    connect(m_pSnapshotEdit, &QLineEdit::textChanged, this, &QPreferenceSystem::slotTextchangedSnapshotdir);
    connect(m_pVideoEdit, &QLineEdit::textChanged, this, &QPreferenceSystem::slotTextchangedVideodir);
    connect(m_pSnapshotButton, &QAbstractButton::clicked, this, &QPreferenceSystem::slotClickedSnapshotDir);
    connect(m_pVideoButton, &QAbstractButton::clicked, this, &QPreferenceSystem::slotClickedVideoDir);
}

void QPreferenceSystem::initComboData()
{
    for (const FormatItem& item : kDateFormats)
        m_pDateCombo->addItem(QLatin1String(item.text));
    for (const FormatItem& item : kTimeFormats)
        m_pTimeCombo->addItem(QLatin1String(item.text));
    for (const LanguageItem& item : kLanguages)
        m_pLanguageCombo->addItem(QString::fromUtf16(item.text), item.value);
}

void QPreferenceSystem::LoadPreferenceData()
{
    const _PREFERENCE_DATA stored = QGlobalConfig::GetInstance()->GetPreferenceData();
    m_pDateCombo->setCurrentIndex(stored.date_format);
    m_pTimeCombo->setCurrentIndex(stored.time_format);
    // A language that is not offered leaves the combo without a current item.
    m_pLanguageCombo->setCurrentIndex(m_pLanguageCombo->findData(int(stored.current_language)));
    // The standard folders are shown only; the hub keeps what it holds.
    m_pSnapshotEdit->setText(FolderOrStandard(stored.snapshot_path, QStandardPaths::PicturesLocation));
    m_pVideoEdit->setText(FolderOrStandard(stored.video_path, QStandardPaths::MoviesLocation));
    m_nDateFormat = stored.date_format;
    m_nTimeFormat = stored.time_format;
    m_nLanguage = stored.current_language;
    m_strSnapshotPath = m_pSnapshotEdit->text();
    m_strVideoPath = m_pVideoEdit->text();
}

void QPreferenceSystem::timeFormatUpdate()
{
    const QString format = FormatPart(kDateFormats, m_nDateFormat) + FormatPart(kTimeFormats, m_nTimeFormat);
    m_pPreview->setText(QLocale().toString(CServiceClock::Now(), format));
}

void QPreferenceSystem::createLine()
{
    for (QFrame*& line : m_pLines) {
        if (!line)
            line = PreferenceLook::MakeLine();
    }
}

void QPreferenceSystem::createWidget()
{
    createDateTimeWidget();
    createLanguageWidget();
    createSnapshotWidget();
    createVideoWidget();
}

void QPreferenceSystem::createDateTimeWidget()
{
    if (m_pDateTimeGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pDateTimeGroup = PreferenceLook::MakeGroup(this, QSize(424, 172), 20, 10, 20, 24, &column);
    column->addWidget(PreferenceLook::MakeCaption(tr("Date time format"), m_pDateTimeGroup));
    auto* box = new QVBoxLayout();
    box->setContentsMargins(12, 0, 12, 0);
    box->setSpacing(0);
    column->addLayout(box);
    m_pPreview = PreferenceLook::MakeItemLabel(
        QLocale().toString(CServiceClock::Now(), QLocale::ShortFormat), m_pDateTimeGroup);
    m_pPreview->setFixedHeight(12);
    m_pDateCombo = PreferenceLook::MakeCombo(m_pDateTimeGroup);
    m_pDateCombo->setFixedSize(kFormatComboSize);
    m_pTimeCombo = PreferenceLook::MakeCombo(m_pDateTimeGroup);
    m_pTimeCombo->setFixedSize(kFormatComboSize);
    box->addWidget(m_pPreview);
    box->addSpacing(6);
    box->addWidget(m_pDateCombo);
    box->addSpacing(8);
    box->addWidget(m_pTimeCombo);
}

void QPreferenceSystem::createLanguageWidget()
{
    if (m_pLanguageGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pLanguageGroup = PreferenceLook::MakeGroup(this, QSize(424, 128), 20, 10, 20, 24, &column);
    column->addWidget(PreferenceLook::MakeCaption(tr("Language"), m_pLanguageGroup));
    auto* box = new QVBoxLayout();
    box->setContentsMargins(12, 0, 12, 0);
    box->setSpacing(0);
    column->addLayout(box);
    m_pLanguageCombo = PreferenceLook::MakeCombo(m_pLanguageGroup);
    m_pLanguageNote = PreferenceLook::MakeItemLabel(
        tr("Modified language will be applied after restarting the program."), m_pLanguageGroup);
    m_pLanguageNote->setFixedHeight(20);
    box->addWidget(m_pLanguageCombo);
    box->addWidget(m_pLanguageNote);
    box->addStretch();
}

void QPreferenceSystem::createSnapshotWidget()
{
    if (m_pSnapshotGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pSnapshotGroup = PreferenceLook::MakeGroup(this, QSize(424, 108), 20, 10, 20, 24, &column);
    column->addWidget(PreferenceLook::MakeCaption(tr("Snapshot"), m_pSnapshotGroup));
    AddDirectoryRow(m_pSnapshotGroup, column, &m_pSnapshotEdit, &m_pSnapshotButton);
}

void QPreferenceSystem::createVideoWidget()
{
    if (m_pVideoGroup)
        return;
    QVBoxLayout* column = nullptr;
    m_pVideoGroup = PreferenceLook::MakeGroup(this, QSize(424, 224), 20, 10, 24, 0, &column);
    column->addWidget(PreferenceLook::MakeCaption(tr("Video"), m_pVideoGroup));
    AddDirectoryRow(m_pVideoGroup, column, &m_pVideoEdit, &m_pVideoButton);
    PreferenceLook::AddFiller(column, m_pVideoGroup);
}

void QPreferenceSystem::AddDirectoryRow(QWidget* group, QVBoxLayout* column, QColorLineEdit** edit,
                                        PsButton** button)
{
    QHBoxLayout* row = PreferenceLook::AddRow(column, 12, 0, 12, 0);
    *edit = PreferenceLook::MakeEdit(group, QSize(225, 34));
    *button = PreferenceLook::MakeBrowseButton(group);
    row->addWidget(PreferenceLook::MakeItemLabel(tr("Directory"), group, QSize(63, 34)));
    row->addSpacing(16);
    row->addWidget(*edit);
    row->addSpacing(8);
    row->addWidget(*button);
    row->addStretch();
}

void QPreferenceSystem::slotSelchangeDate(int index)
{
    m_nDateFormat = index;
}

void QPreferenceSystem::slotSelchangeTime(int index)
{
    m_nTimeFormat = index;
}

void QPreferenceSystem::slotSelchangeLanguage(int index)
{
    const QVariant value = m_pLanguageCombo->itemData(index);
    if (value.isValid())
        m_nLanguage = value.toInt();
}

void QPreferenceSystem::slotTextchangedSnapshotdir(QString text)
{
    m_strSnapshotPath = text;
}

void QPreferenceSystem::slotTextchangedVideodir(QString text)
{
    m_strVideoPath = text;
}

void QPreferenceSystem::slotClickedSnapshotDir()
{
    m_strSnapshotPath = CFolderChooser::ChooseOrKeep(this, m_strSnapshotPath);
    m_pSnapshotEdit->setText(m_strSnapshotPath);
}

void QPreferenceSystem::slotClickedVideoDir()
{
    m_strVideoPath = CFolderChooser::ChooseOrKeep(this, m_strVideoPath);
    m_pVideoEdit->setText(m_strVideoPath);
}

void QPreferenceSystem::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_previewTimer.timerId())
        timeFormatUpdate();
    PixmapWidget::timerEvent(event);
}

} // namespace UI
