#include "LogPanel.h"

#include "ActiveLogKinds.h"
#include "ActiveTblLogData.h"
#include "MainFrame_callback.h"
#include "PanelBars.h"
#include "PixmapWidget.h"
#include "PsButton.h"
#include "QActiveLogDatabase.h"
#include "QColorComboBox.h"
#include "QColorMessageBox.h"
#include "QCommonTblListModel.h"
#include "QGlobalConfig.h"
#include "QJOVDateTimePickWidget.h"
#include "QJvLabel.h"
#include "QSearchTblView.h"
#include "SvContainer.h"
#include "UserAuthority.h"

#include <Basis/Common/CSkinEntry.h>

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <list>

namespace {

constexpr quint16 kFont = 19;
constexpr quint16 kMainColour = 4;
constexpr quint32 kComboColours = 4;
constexpr quint32 kSearchImage = 100;
constexpr quint32 kToggleOff = 78;
constexpr quint32 kToggleOn = 79;
constexpr int kLogMode = 9;
constexpr int kLogColumns = 5;
constexpr int kAlignmentMode = 5;
const QColor kAreaColour(8, 23, 35);
const QColor kFilterColour(6, 15, 22);
const QColor kBorderColour(17, 33, 45);
const QColor kLabelColour(89, 106, 119);

enum LogColumn { DateTime = 0, Name, User, Log, About };

struct KindText
{
    int kind;
    const char* text;
};

const KindText kSystemTexts[] = {
    {SYSLOG_SYSTEM_START, QT_TRANSLATE_NOOP("SystemLog", "SYSTEM START")},
    {SYSLOG_SYSTEM_CLOSE, QT_TRANSLATE_NOOP("SystemLog", "SYSTEM CLOSE")},
    {SYSLOG_SETUP_CHANGED, QT_TRANSLATE_NOOP("SystemLog", "SETUP CHANGED")},
    {SYSLOG_PREFERENCE_CHANGED, QT_TRANSLATE_NOOP("SystemLog", "PREFERENCE CHANGED")},
    {SYSLOG_SYSTEM_LOGIN, QT_TRANSLATE_NOOP("SystemLog", "SYSTEM LOGIN")},
    {SYSLOG_SYSTEM_LOGIN_FAILED, QT_TRANSLATE_NOOP("SystemLog", "SYSTEM LOGIN FAILED")},
    {SYSLOG_SYSTEM_LOGOUT, QT_TRANSLATE_NOOP("SystemLog", "SYSTEM LOGOUT")},
    {SYSLOG_SYSTEM_LOCK, QT_TRANSLATE_NOOP("SystemLog", "SYSTEM LOCK")},
    {SYSLOG_SYSTEM_UNLOCK, QT_TRANSLATE_NOOP("SystemLog", "SYSTEM UNLOCK")},
    {SYSLOG_SYSTEM_LOCK_FAILED, QT_TRANSLATE_NOOP("SystemLog", "SYSTEM LOCK FAILED")},
};

const KindText kDeviceTexts[] = {
    {DEVLOG_DEVICE_CONNECT, QT_TRANSLATE_NOOP("DeviceLog", "DEVICE CONNECT")},
    {DEVLOG_DEVICE_CONNECT_FAILED, QT_TRANSLATE_NOOP("DeviceLog", "DEVICE CONNECT FAILED")},
    {DEVLOG_DEVICE_DISCONNECT, QT_TRANSLATE_NOOP("DeviceLog", "DEVICE DISCONNECT")},
    {DEVLOG_DEVICE_LOGIN, QT_TRANSLATE_NOOP("DeviceLog", "DEVICE LOGIN")},
    {DEVLOG_DEVICE_LOGIN_FAILED, QT_TRANSLATE_NOOP("DeviceLog", "DEVICE LOGIN FAILED")},
    {DEVLOG_DEVICE_EXPORT_SUCCESS, QT_TRANSLATE_NOOP("DeviceLog", "DEVICE EXPORT SUCCESS")},
    {DEVLOG_DEVICE_EXPORT_FAILED, QT_TRANSLATE_NOOP("DeviceLog", "DEVICE EXPORT FAILED")},
    {DEVLOG_DEVICE_PLAYBACK_CONTROL, QT_TRANSLATE_NOOP("DeviceLog", "DEVICE PLAYBACK CONTROL")},
    {DEVLOG_DEVICE_EMERGENCY_RECORD_START, QT_TRANSLATE_NOOP("DeviceLog", "DEVICE EMERGENCY RECORD START")},
    {DEVLOG_DEVICE_EMERGENCY_RECORD_STOP, QT_TRANSLATE_NOOP("DeviceLog", "DEVICE EMERGENCY RECORD STOP")},
};

// Keyed by the stored kinds, which leave 16 unused.
const KindText kUserTexts[] = {
    {USERLOG_USER_LOGIN, QT_TRANSLATE_NOOP("UserLog", "USER LOGIN")},
    {USERLOG_USER_LOGOUT, QT_TRANSLATE_NOOP("UserLog", "USER LOGOUT")},
    {USERLOG_USER_LOGIN_FAILED, QT_TRANSLATE_NOOP("UserLog", "USER LOGIN FAILED")},
    {USERLOG_SETUP_DEVICE_CHANGED, QT_TRANSLATE_NOOP("UserLog", "SETUP DEVICE CHANGED")},
    {USERLOG_SETUP_USER_CHANGED, QT_TRANSLATE_NOOP("UserLog", "SETUP USER CHANGED")},
    {USERLOG_SETUP_EVENT_CHANGED, QT_TRANSLATE_NOOP("UserLog", "SETUP EVENT CHANGED")},
    {USERLOG_SETUP_EXPORT_SUCCESS, QT_TRANSLATE_NOOP("UserLog", "SETUP EXPORT SUCCESS")},
    {USERLOG_SETUP_EXPORT_FAILED, QT_TRANSLATE_NOOP("UserLog", "SETUP EXPORT FAILED")},
    {USERLOG_SETUP_IMPORT_SUCCESS, QT_TRANSLATE_NOOP("UserLog", "SETUP IMPORT SUCCESS")},
    {USERLOG_SETUP_IMPORT_FAILED, QT_TRANSLATE_NOOP("UserLog", "SETUP IMPORT FAILED")},
    {USERLOG_PREFERENCE_CHANGED, QT_TRANSLATE_NOOP("UserLog", "PREFERENCE CHANGED")},
    {USERLOG_PREFERENCE_SYSTEM_CHANGED, QT_TRANSLATE_NOOP("UserLog", "PREFERENCE SYSTEM CHANGED")},
    {USERLOG_PREFERENCE_DEVICE_CHANGED, QT_TRANSLATE_NOOP("UserLog", "PREFERENCE DEVICE CHANGED")},
    {USERLOG_PREFERENCE_DISPLAY_CHANGED, QT_TRANSLATE_NOOP("UserLog", "PREFERENCE DISPLAY CHANGED")},
    {USERLOG_PREFERENCE_USER_CHANGED, QT_TRANSLATE_NOOP("UserLog", "PREFERENCE USER CHANGED")},
    {USERLOG_PREFERENCE_LOG_CHANGED, QT_TRANSLATE_NOOP("UserLog", "PREFERENCE LOG CHANGED")},
    {USERLOG_CUSTOM_LAYOUT_ADD, QT_TRANSLATE_NOOP("UserLog", "CUSTOM LAYOUT ADD")},
    {USERLOG_CUSTOM_LAYOUT_DELETE, QT_TRANSLATE_NOOP("UserLog", "CUSTOM LAYOUT DELETE")},
    {USERLOG_CUSTOM_LAYOUT_MODIFY, QT_TRANSLATE_NOOP("UserLog", "CUSTOM LAYOUT MODIFY")},
    {USERLOG_LAYOUT_CHANGED, QT_TRANSLATE_NOOP("UserLog", "LAYOUT CHANGED")},
    {USERLOG_FAVORITE_ADD, QT_TRANSLATE_NOOP("UserLog", "FAVORITE ADD")},
    {USERLOG_FAVORITE_DELETE, QT_TRANSLATE_NOOP("UserLog", "FAVORITE DELETE")},
    {USERLOG_FAVORITE_MODIFY, QT_TRANSLATE_NOOP("UserLog", "FAVORITE MODIFY")},
    {USERLOG_FAVORITE_APPLY, QT_TRANSLATE_NOOP("UserLog", "FAVORITE APPLY")},
    {USERLOG_SMART_DISCOVERY_START, QT_TRANSLATE_NOOP("UserLog", "SMART DISCOVERY START")},
    {USERLOG_SMART_DISCOVERY_STOP, QT_TRANSLATE_NOOP("UserLog", "SMART DISCOVERY STOP")},
};

template <size_t N>
QString TextOf(const KindText (&table)[N], const char* context, int kind)
{
    for (const KindText& entry : table) {
        if (entry.kind == kind)
            return QCoreApplication::translate(context, entry.text);
    }
    return QString::number(kind);
}

// Hidden columns and weights of a category's table.
struct CategoryColumns
{
    QList<int> hidden;
    QList<int> weights;
};

CategoryColumns ColumnsOf(int category)
{
    switch (category) {
    case Database::QActiveLogDatabase::System:
        return {{Name, User}, {30, 0, 0, 30, 40}};
    case Database::QActiveLogDatabase::User:
        return {{Name}, {25, 0, 25, 25, 25}};
    default:
        return {{}, {20, 20, 20, 20, 20}};
    }
}

UI::PixmapWidget* NewArea(QWidget* parent, const QColor& colour, QSizePolicy::Policy vertical)
{
    auto* area = new UI::PixmapWidget(parent, QString());
    area->setSizePolicy(QSizePolicy::Expanding, vertical);
    if (colour.isValid())
        area->setColors(colour);
    return area;
}

} // namespace

namespace SELVANTAV2 {

LogPanel::LogPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback,
                   int index)
    : DispPanel(config, parent, container, callback, index)
{
    Initialize();
    connect(config, &QGlobalConfig::ChangeLogginStatus, this, &LogPanel::slotChangeLoginStatus);
}

LogPanel::~LogPanel() = default;

QString LogPanel::LogKindText(int category, int kind)
{
    switch (category) {
    case Database::QActiveLogDatabase::System:
        return TextOf(kSystemTexts, "SystemLog", kind);
    case Database::QActiveLogDatabase::Device:
        return TextOf(kDeviceTexts, "DeviceLog", kind);
    case Database::QActiveLogDatabase::User:
        return TextOf(kUserTexts, "UserLog", kind);
    default:
        return QString::number(kind);
    }
}

QDateTime LogPanel::LocalValue(const QDateTime& shown)
{
    return QDateTime(shown.date(), shown.time(), Qt::LocalTime);
}

bool LogPanel::Initialize()
{
    setAcceptDrops(true);
    installEventFilter(this);
    m_pPreference = &Config()->m_stPreference;
    SetSkin(GetContainer() ? GetContainer()->GetSkinEntry() : nullptr);
    if (!Skin())
        return false;
    setColors();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    createMainWidget(layout);
    createMenubar(layout);
    return true;
}

void LogPanel::createMainWidget(QBoxLayout* layout)
{
    QColor* mainColour = Skin()->get_skin_color(kMainColour);
    UI::PixmapWidget* main = NewArea(this, mainColour ? *mainColour : QColor(), QSizePolicy::Expanding);
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    UI::PixmapWidget* inner = NewArea(main, kAreaColour, QSizePolicy::Expanding);
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(20, 20, 20, 20);
    innerLayout->setSpacing(0);
    innerLayout->addWidget(NewFilterBox(inner));
    innerLayout->addSpacing(8);

    UI::PixmapWidget* frame = NewArea(inner, QColor(), QSizePolicy::Expanding);
    frame->setBorderColor(kBorderColour);
    frame->setBorderWidth(1);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->setSpacing(0);
    m_pResultTable = new QSearchTblView(main, Skin(), false, kLogMode);
    m_pResultModel = new QCommonTblListModel(this, kLogColumns, kLogMode, Skin());
    m_pResultTable->setDatetimeAppStringFormat(m_pPreference->date_format, m_pPreference->time_format);
    m_pResultTable->changeViewMode(kLogMode, m_pResultModel);
    frameLayout->addWidget(m_pResultTable);
    innerLayout->addWidget(frame);
    mainLayout->addWidget(inner);
    layout->addWidget(main);
    slotLogTypeComboChange(0);
}

QWidget* LogPanel::NewFilterBox(QWidget* parent)
{
    UI::PixmapWidget* box = NewArea(parent, kFilterColour, QSizePolicy::Fixed);
    box->setFixedHeight(106);
    box->setBorderColor(kBorderColour);
    box->setBorderWidth(1);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(20, 0, 20, 0);
    boxLayout->setSpacing(0);
    QFont* font = Skin()->get_font(kFont);

    auto* firstRow = new QHBoxLayout;
    firstRow->setAlignment(Qt::AlignLeft);
    m_pCategoryCombo = new UI::QColorComboBox(box, nullptr);
    GUI_SKIN::TEXT_BUTTON* colours = Skin()->get_text_button_info(kComboColours);
    if (colours && (colours->attr & GUI_SKIN::TEXT_BUTTON::ApplyColors) && colours->bg_colors && colours->text_colors) {
        const QColor* bg = colours->bg_colors->color;
        const QColor* text = colours->text_colors->color;
        m_pCategoryCombo->setBackgroundColors(bg[0], bg[2], bg[1], bg[4], bg[3]);
        m_pCategoryCombo->setTextColors(text[0], text[2], text[1], text[4], text[3]);
    }
    m_pCategoryCombo->setFixedSize(335, 34);
    if (font)
        m_pCategoryCombo->setFont(*font);
    m_pCategoryCombo->addItem(tr("System"), static_cast<int>(Database::QActiveLogDatabase::System));
    m_pCategoryCombo->addItem(tr("Device"), static_cast<int>(Database::QActiveLogDatabase::Device));
    m_pCategoryCombo->addItem(tr("User"), static_cast<int>(Database::QActiveLogDatabase::User));
    m_pCategoryCombo->setCurrentIndex(0);
    connect(m_pCategoryCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogPanel::slotLogTypeComboChange);
    m_pSearchButton = new UI::PsButton(box, 0, QStringLiteral("Search"));
    if (GUI_SKIN::BUTTONIMG* set = Skin()->get_button_image(kSearchImage))
        m_pSearchButton->LoadImageEx(set->img_normal, set->img_hover, set->img_pressed, set->img_normal,
                                     set->img_disabled, kAlignmentMode);
    connect(m_pSearchButton, &QPushButton::clicked, this, &LogPanel::slotSearchLog);
    firstRow->addWidget(m_pCategoryCombo);
    firstRow->addSpacing(36);
    firstRow->addStretch();
    firstRow->addWidget(m_pSearchButton);

    auto* secondRow = new QHBoxLayout;
    secondRow->setAlignment(Qt::AlignLeft);
    const auto newLabel = [&](const QString& text) {
        auto* label = new UI::QJvLabel(text, box);
        label->setTextColor(kLabelColour);
        if (font)
            label->setFont(*font);
        label->setFixedWidth(40);
        return label;
    };
    const auto newPicker = [&](const QDateTime& value) {
        auto* picker = new QJOVDateTimePickWidget(Skin(), false, nullptr, kAreaColour);
        picker->setParent(box);
        picker->setFixedSize(235, 34);
        picker->setDateTime(value);
        return picker;
    };
    const QDateTime now = QDateTime::currentDateTime();
    m_pStartAllButton = NewAllTimeButton(box);
    m_pEndAllButton = NewAllTimeButton(box);
    m_pStartPicker = newPicker(now.addDays(-1));
    m_pEndPicker = newPicker(now);
    connect(m_pStartAllButton, &UI::PsButton::signalSelectChange, this, &LogPanel::slotStartTimeCheckChange);
    connect(m_pEndAllButton, &UI::PsButton::signalSelectChange, this, &LogPanel::slotEndTimeCheckChange);
    secondRow->addWidget(m_pStartAllButton);
    secondRow->addSpacing(8);
    secondRow->addWidget(newLabel(tr("Start")));
    secondRow->addWidget(m_pStartPicker);
    secondRow->addSpacing(24);
    secondRow->addWidget(m_pEndAllButton);
    secondRow->addSpacing(8);
    secondRow->addWidget(newLabel(tr("End")));
    secondRow->addWidget(m_pEndPicker);
    secondRow->addStretch();

    boxLayout->addSpacing(15);
    boxLayout->addLayout(firstRow);
    boxLayout->addSpacing(8);
    boxLayout->addLayout(secondRow);
    boxLayout->addSpacing(15);
    return box;
}

UI::PsButton* LogPanel::NewAllTimeButton(QWidget* parent)
{
    auto* button = new UI::PsButton(parent, UI::PsButton::ePSA_Select, QStringLiteral("SelectAllTime"));
    GUI_SKIN::BUTTONIMG* off = Skin()->get_button_image(kToggleOff);
    GUI_SKIN::BUTTONIMG* on = Skin()->get_button_image(kToggleOn);
    if (off && on)
        button->LoadImageEx(off->img_normal, off->img_hover, off->img_pressed, on->img_normal, off->img_disabled,
                            kAlignmentMode);
    return button;
}

void LogPanel::createMenubar(QBoxLayout* layout)
{
    UI::PixmapWidget* bar = PanelBars::NewBottomBar(this, Skin());
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    barLayout->setAlignment(Qt::AlignCenter);
    auto* left = new QHBoxLayout;
    left->setContentsMargins(20, 0, 0, 0);
    auto* middle = new QHBoxLayout;
    middle->setAlignment(Qt::AlignCenter);
    auto* right = new QHBoxLayout;
    right->setAlignment(Qt::AlignRight);
    right->setContentsMargins(0, 0, 20, 0);
    UI::PsButton* fullScreen =
        PanelBars::NewFullScreenButton(bar, Skin(), QStringLiteral("Main Close Button"), tr("Fullscreen"));
    connect(fullScreen, &QPushButton::clicked, this, &LogPanel::slotFullScreen);
    right->addWidget(fullScreen);
    barLayout->addLayout(left);
    barLayout->addStretch();
    barLayout->addLayout(middle);
    barLayout->addStretch();
    barLayout->addLayout(right);
    layout->addWidget(bar);
}

int LogPanel::CurrentCategory() const
{
    bool ok = false;
    const int category = m_pCategoryCombo->currentData(Qt::UserRole).toInt(&ok);
    return ok ? category : 0;
}

bool LogPanel::MayRead() const
{
    return Config()->IsLogined();
}

void LogPanel::slotLogTypeComboChange(int index)
{
    if (!m_pResultTable)
        return;
    bool ok = false;
    const int category = m_pCategoryCombo->itemData(index, Qt::UserRole).toInt(&ok);
    const CategoryColumns columns = ColumnsOf(ok ? category : 0);
    for (int column = 0; column < kLogColumns; ++column)
        m_pResultTable->setColumnHidden(column, columns.hidden.contains(column));
    m_pResultTable->columnWidthResize(columns.weights);
    slotSearchLog();
}

void LogPanel::ShowMessage(const QString& text)
{
    QColorMessageBox box(QColorMessageBox::Warning, QString(), text, QColorMessageBox::DoneOnly, nullptr,
                         GetContainer());
    box.exec();
}

void LogPanel::slotSearchLog()
{
    qDebug() << "search log";
    if (!m_pResultTable)
        return;
    if (!MayRead()) {
        ClearRows();
        return;
    }
    const int category = CurrentCategory();
    const QDateTime start =
        m_pStartAllButton->IsSelected() ? QDateTime::fromSecsSinceEpoch(0) : LocalValue(m_pStartPicker->dateTime());
    const QDateTime end = m_pEndAllButton->IsSelected() ? QDateTime::currentDateTime()
                                                        : LocalValue(m_pEndPicker->dateTime());
    if (end < start)
        ShowMessage(tr("Invalid search time "));
    qDebug() << "Log searchtime" << start << end;
    const int limit = m_pPreference->log_output_count;
    std::list<tagActiveLogStruct> entries;
    const bool read = Database::QActiveLogDatabase::GetInstance()->selectLog(
        start, end, static_cast<Database::QActiveLogDatabase::ActiveLogCategory>(category), limit, entries);
    ClearRows();
    if (!read && end >= start) {
        ShowMessage(tr("The activity log could not be read."));
        return;
    }
    int row = 0;
    for (const tagActiveLogStruct& entry : entries) {
        ActiveTblLogData data;
        data.dtTime = entry.time;
        data.strName = entry.device_name;
        data.strUser = entry.user;
        data.strLog = LogKindText(entry.category, entry.log);
        data.strAbout = entry.etc;
        data.nDeviceIndex = -1;
        data.nSeq = entry.seq;
        m_pResultTable->InsertItem(row++, data);
        m_rowTimes << entry.time;
    }
    qDebug() << "lstLogData.size()" << entries.size();
}

void LogPanel::ClearRows()
{
    m_pResultTable->clearList();
    m_rowTimes.clear();
}

void LogPanel::slotStartTimeCheckChange(bool selected)
{
    m_pStartPicker->setEnabled(!selected);
}

void LogPanel::slotEndTimeCheckChange(bool selected)
{
    m_pEndPicker->setEnabled(!selected);
}

void LogPanel::slotFullScreen()
{
    if (GetCallback())
        GetCallback()->callFullScreen(true);
}

void LogPanel::OnUpDatePreference()
{
    if (!m_pResultTable)
        return;
    m_pResultTable->setDatetimeAppStringFormat(m_pPreference->date_format, m_pPreference->time_format);
    for (int row = 0; row < m_rowTimes.size() && row < m_pResultModel->rowCount(); ++row) {
        if (QStandardItem* cell = m_pResultModel->item(row, DateTime))
            cell->setText(m_pResultModel->dateTimeToAppFormatString(m_rowTimes[row]));
    }
}

void LogPanel::slotChangeLoginStatus(bool loggedIn)
{
    if (!loggedIn) {
        if (m_pResultTable)
            ClearRows();
        return;
    }
    if (UserAuthority::CurrentGrants(UserAuthority::Log))
        return;
    emit signalChangeLiveClose();
    hide();
    deleteLater();
}

} // namespace SELVANTAV2
