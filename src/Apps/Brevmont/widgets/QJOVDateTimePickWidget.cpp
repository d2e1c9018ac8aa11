/*
 * Lets the user pick a UTC date and time through two edit fields, a pop-up calendar and a pair of
 * step buttons, optionally held within a range. Every change of value, typed, stepped, picked or
 * set by code, goes into the fields first. Their change signals lead to OnChangeDateTime, which
 * joins date and time, clamps the result, stores it in m_current and emits changeDateTime. The
 * global preferences affect only how the fields display the value.
 */
#include "QJOVDateTimePickWidget.h"

#include "ColorWidget.h"
#include "PsButton.h"
#include "QGlobalConfig.h"
#include "SvCalendar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QBoxLayout>
#include <QDateEdit>
#include <QDebug>
#include <QSpacerItem>
#include <QTimeEdit>

namespace {

const QColor kFieldBase(12, 23, 34, 255);
const QColor kFieldText(89, 106, 119, 255);
constexpr quint16 kFieldFont = 19;
constexpr quint32 kCalendarPictures = 80;
constexpr quint32 kStepUpPictures = 83;
constexpr quint32 kStepDownPictures = 84;

// Any value other than the two named ones gives the year-first form.
QString DateFormat(int preference)
{
    switch (preference) {
    case DATE_FORMAT_DMY:
        return QStringLiteral("dd/MM/yyyy");
    case DATE_FORMAT_MDY:
        return QStringLiteral("MM/dd/yyyy");
    default:
        return QStringLiteral("yyyy/MM/dd");
    }
}

QString TimeFormat(int preference)
{
    // AP in a Qt format also switches hh to the 12-hour clock, so 13:05:00 reads "PM 01:05:00".
    return preference == TIME_FORMAT_12H ? QStringLiteral("AP hh:mm:ss") : QStringLiteral("hh:mm:ss");
}

} // namespace

QJOVDateTimePickWidget::QJOVDateTimePickWidget(GUI_SKIN::CSkinEntry* skin, bool rangeOn, QWidget* parent,
                                               QColor background)
    : QWidget(parent),
      m_pDatePanel(new ColorWidget(this, background)),
      m_pTimePanel(new ColorWidget(this, background)),
      m_pCalendarButton(nullptr),
      m_pDateEdit(nullptr),
      m_pTimeEdit(nullptr),
      m_bRangeOn(rangeOn),
      m_pSkin(skin)
{
    m_pDatePanel->setFixedSize(110, 34);
    m_pTimePanel->setFixedSize(117, 34);
    m_pCalendarButton = NewButton(kCalendarPictures, QStringLiteral("DateCalendar"));

    m_pDateEdit = new QDateEdit(m_pDatePanel);
    m_pDateEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pDateEdit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    DressField(m_pDateEdit, QSize(73, 20));
    m_pTimeEdit = new QTimeEdit(m_pTimePanel);
    m_pTimeEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pTimeEdit->setAlignment(Qt::AlignLeft);
    DressField(m_pTimeEdit, QSize(78, 20));
    // Called directly to give the fields their first format, so both must already exist.
    slotPreferenceChange();
    m_pStepUp = NewButton(kStepUpPictures, QStringLiteral("timeup"));
    m_pStepDown = NewButton(kStepDownPictures, QStringLiteral("timedown"));
    BuildLayouts();

    m_pCalendar = std::make_unique<SvCalendar>(skin);
    // With both fields and m_current in UTC, no local offset or daylight-saving change enters the
    // value.
    m_pDateEdit->setTimeSpec(Qt::UTC);
    m_pTimeEdit->setTimeSpec(Qt::UTC);
    m_current.setTimeSpec(Qt::UTC);

    // The signals are connected last, so setting up the fields does not emit changeDateTime.
    connect(m_pStepUp, &QPushButton::clicked, m_pTimeEdit, &QTimeEdit::stepUp);
    connect(m_pStepDown, &QPushButton::clicked, m_pTimeEdit, &QTimeEdit::stepDown);
    connect(m_pCalendarButton, &QPushButton::clicked, this, &QJOVDateTimePickWidget::showCalendar);
    connect(m_pCalendar.get(), &SvCalendar::selectDate, this, &QJOVDateTimePickWidget::setDate);
    connect(m_pDateEdit, &QDateEdit::dateTimeChanged, this, &QJOVDateTimePickWidget::OnChangeDateTime);
    connect(m_pTimeEdit, &QTimeEdit::dateTimeChanged, this, &QJOVDateTimePickWidget::OnChangeDateTime);
    // Queued, so the formats change from the event loop after the code that sent the signal has
    // finished.
    connect(QGlobalConfig::GetInstance(), &QGlobalConfig::signalPreferenceChange, this,
            &QJOVDateTimePickWidget::slotPreferenceChange, Qt::QueuedConnection);
}

QJOVDateTimePickWidget::~QJOVDateTimePickWidget() = default;

// The button is created even without a skin or picture set; it just has no images loaded.
UI::PsButton* QJOVDateTimePickWidget::NewButton(quint32 pictures, const QString& name)
{
    auto* button = new UI::PsButton(this, 0, name);
    const GUI_SKIN::BUTTONIMG* set = m_pSkin ? m_pSkin->get_button_image(pictures) : nullptr;
    if (set)
        button->LoadImageEx(set->img_normal, set->img_hover, set->img_pressed, set->img_selected, set->img_disabled, 5);
    return button;
}

void QJOVDateTimePickWidget::DressField(QAbstractSpinBox* field, const QSize& size)
{
    field->setFixedSize(size);
    if (QFont* font = m_pSkin ? m_pSkin->get_font(kFieldFont) : nullptr)
        field->setFont(*font);
    field->setFrame(false);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, kFieldBase);
    palette.setColor(QPalette::Text, kFieldText);
    field->setPalette(palette);
}

// Needs the panels, fields and buttons to exist. Adding a button to a panel's layout also makes
// that panel its parent, in place of this widget.
void QJOVDateTimePickWidget::BuildLayouts()
{
    const auto row = [](QWidget* owner) {
        auto* layout = new QHBoxLayout(owner);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return layout;
    };
    QHBoxLayout* date = row(m_pDatePanel);
    // The fixed widths leave 110 - 6 - 6 - 73 = 25 pixels for the calendar button.
    date->addSpacing(6);
    date->addWidget(m_pCalendarButton);
    date->addSpacing(6);
    date->addWidget(m_pDateEdit);

    QHBoxLayout* time = row(m_pTimePanel);
    time->addSpacing(8);
    time->addWidget(m_pTimeEdit);
    time->addSpacing(9);
    auto* steps = new QVBoxLayout;
    steps->setSpacing(0);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setAlignment(Qt::AlignTop);
    steps->addWidget(m_pStepUp);
    steps->addSpacing(4);
    steps->addWidget(m_pStepDown);
    time->addLayout(steps);
    time->addStretch();

    QHBoxLayout* picker = row(this);
    picker->setAlignment(Qt::AlignLeft);
    picker->addWidget(m_pDatePanel);
    picker->addSpacing(8);
    // Takes up the spare width, which pushes the time panel to the right edge while keeping at
    // least 8 pixels between the panels.
    picker->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    picker->addWidget(m_pTimePanel);
}

// Limits the value from above, then from below. With a range of 10:00 to 12:00, 13:00 gives 12:00,
// 09:00 gives 10:00, and 11:00 comes back unchanged. This relies on the start lying before the
// end, which setDateRange ensures.
QDateTime QJOVDateTimePickWidget::Clamped(const QDateTime& value) const
{
    if (!m_bRangeOn)
        return value;
    const QDateTime upper = m_rangeEnd < value ? m_rangeEnd : value;
    const QDateTime inside = m_rangeStart < upper ? upper : m_rangeStart;
    if (inside == value)
        return value;
    return m_rangeStart == inside ? m_rangeStart : m_rangeEnd;
}

// Each write that changes its field runs OnChangeDateTime at once, so between the two calls the
// new date is briefly paired with the old time.
void QJOVDateTimePickWidget::ShowValue(const QDateTime& value)
{
    m_pDateEdit->setDate(value.date());
    m_pTimeEdit->setTime(value.time());
}

// m_current is not written here but follows from the fields' signals. A value equal to the one on
// display therefore emits nothing.
void QJOVDateTimePickWidget::setDateTime(const QDateTime& value)
{
    const QDateTime shown = Clamped(value);
    qDebug() << "[QJOVDateTimePickWidget::setDateTime]" << shown.date();
    ShowValue(shown);
}

void QJOVDateTimePickWidget::setDateRange(QDateTime start, QDateTime end)
{
    if (!end.isValid()) {
        qWarning("[QJOVDateTimePickWidget::setDateRange] ERROR - the range has no valid end; range unchanged");
        return;
    }
    // A missing start, or one not before the end, becomes one second before the end: an end of
    // 12:00:00 gives 11:59:59.
    if (!start.isValid() || !(start < end))
        start = end.addSecs(-1);
    m_rangeStart = start;
    m_rangeEnd = end;
    // Also turns on a range that was off at construction. The value on display is not checked now,
    // only at the next change.
    m_bRangeOn = true;
}

// Receives the calendar's choice; the time field keeps its value.
void QJOVDateTimePickWidget::setDate(const QDate& date)
{
    qDebug() << "[QJOVDateTimePickWidget::setDate]" << date;
    m_pDateEdit->setDate(date);
    m_pCalendar->hide();
}

void QJOVDateTimePickWidget::showCalendar()
{
    // A window is positioned in screen coordinates, hence the mapping. The offset of 34 equals the
    // panel height, so the calendar opens below the date field.
    m_pCalendar->move(mapToGlobal(QPoint(20, 34)));
    // Has to come before show(), because changing modality has no effect on a visible window.
    m_pCalendar->setModal(true);
    m_pCalendar->show();
    m_pCalendar->setDate(m_pDateEdit->date());
}

void QJOVDateTimePickWidget::OnChangeDateTime()
{
    QDateTime value(m_pDateEdit->date(), m_pTimeEdit->time(), Qt::UTC);
    const QDateTime clamped = Clamped(value);
    if (clamped != value) {
        value = clamped;
        // Writing the clamped value back re-enters this method for each field that changes. That
        // ends once the fields hold a value within the range, but listeners may hear the same
        // value more than once.
        ShowValue(value);
    }
    m_current = value;
    emit changeDateTime(m_current);
}

void QJOVDateTimePickWidget::slotPreferenceChange()
{
    qDebug("slotChangePreference");
    const _PREFERENCE_DATA& preference = QGlobalConfig::GetInstance()->m_stPreference;
    m_pDateEdit->setDisplayFormat(DateFormat(preference.date_format));
    m_pTimeEdit->setDisplayFormat(TimeFormat(preference.time_format));
}
