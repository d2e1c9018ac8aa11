/*
 * Builds the event page from the skin and keeps the policy table, the schedule grid and the
 * configuration in step. LoadToDlgItems stores the configuration and fills the table; it has to
 * run before an event can be added, because the add slot needs that pointer. A selection change in
 * the table hands the current policy's schedule to the grid or empties it. SaveToDlgItems writes
 * nothing into the configuration: it compares the live records with an earlier deep copy and
 * returns 1 when they differ.
 */
#include "QEventRegisterDlg.h"

#include "EventPolicyEdit.h"
#include "EventTblRoles.h"
#include "KitSkin.h"
#include "QColorLineEdit.h"
#include "QEventScheduleTableView.h"
#include "QEventTblProxyModel.h"
#include "QEventTblView.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QTextColorButton.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QRegExp>
#include <QVBoxLayout>

namespace {

// Numbers under which the skin is asked for its button looks, font and pictures.
constexpr quint32 kFilterDescription = 2;
constexpr quint32 kButtonDescription = 1;
constexpr quint16 kFont = 19;
constexpr quint32 kFilterButtonImage = 21;
constexpr quint32 kAddImage = 71;
constexpr quint32 kScheduleImage = 103;
constexpr quint32 kDeleteImage = 73;
constexpr quint32 kOnSample = 32;
constexpr quint32 kOffSample = 33;
const QColor kLegendText(89, 106, 119);

// The set's pictures in the kit's order: normal, hover, pressed, selected, disabled.
template <class Widget>
void SetImages(Widget* widget, const GUI_SKIN::BUTTONIMG* images)
{
    // A missing set, or one without a normal picture, leaves the widget as it is.
    if (images && images->img_normal)
        widget->setImages(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                          images->img_disabled);
}

} // namespace

QEventRegisterDlg::QEventRegisterDlg(QWidget* parent, Qt::WindowFlags flags)
    : QMenuDialog(parent, flags)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);
    // Qt deletes the page once a close is accepted, so it must be created with new and not be used
    // after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without the top bar the page gets no table, panel or layout, and their pointers stay null;
    // the load and the button slots test for that.
    if (!BuildTopBar())
        return;
    m_pTable = new QEventTblView(this, m_pSetupContainer->mainContainer);
    connect(m_pTable, &QEventTblView::selectionHasChanged, this, &QEventRegisterDlg::slotEventTableViewChangeSelected);
    // Comes after the table because the schedule grid is given a pointer to it.
    BuildSchedulePanel();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(0);
    layout->addWidget(m_pTopBar);
    layout->addWidget(m_pTable);
    layout->addWidget(m_pSchedulePanel);
    // Starts hidden; slotClickedScheduleBtn shows and hides it.
    m_pSchedulePanel->hide();
}

bool QEventRegisterDlg::BuildTopBar()
{
    const GUI_SKIN::TEXT_BUTTON* filterLook = m_pSkin ? m_pSkin->get_text_button_info(kFilterDescription) : nullptr;
    // Both looks are tested before any widget is made, so a failure leaves no half-built bar and
    // MakeButton can use its look without testing it again.
    if (!filterLook || !m_pSkin->get_text_button_info(kButtonDescription)) {
        qWarning("[QEventRegisterDlg::QEventRegisterDlg] ERROR - the skin lacks text button %u or %u",
                 kFilterDescription, kButtonDescription);
        return false;
    }
    m_pTopBar = new QWidget(this);
    auto* bar = new QHBoxLayout(m_pTopBar);
    bar->setContentsMargins(0, 8, 0, 8);
    bar->setSpacing(0);

    m_pFilter = new QColorLineEdit(m_pTopBar);
    if (filterLook->bg_colors) {
        const QColor* bg = filterLook->bg_colors->color;
        m_pFilter->setBackGroundColor(bg[GUI_SKIN::StateNormal], bg[GUI_SKIN::StateHover], bg[GUI_SKIN::StateSelected],
                                      bg[GUI_SKIN::StateDisabled]);
    }
    if (filterLook->line_colors) {
        const QColor* line = filterLook->line_colors->color;
        m_pFilter->setBorderColors(line[GUI_SKIN::StateNormal], line[GUI_SKIN::StateHover],
                                   line[GUI_SKIN::StateSelected], line[GUI_SKIN::StateDisabled]);
    }
    m_pFilter->setContentsMargins(0, 0, 0, 0);
    m_pFilter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (const QFont* font = m_pSkin->get_font(kFont))
        m_pFilter->setFont(*font);
    const QColor* text[4] = {m_pSkin->get_skin_text_color(18), m_pSkin->get_skin_text_color(19),
                             m_pSkin->get_skin_text_color(20), m_pSkin->get_skin_text_color(18)};
    // The fourth entry repeats the lookup of the first, so testing three pointers covers all four.
    if (text[0] && text[1] && text[2])
        m_pFilter->setTextColor(*text[0], *text[1], *text[2], *text[3]);
    m_pFilter->setFixedSize(340, 34);
    // Turns off the focus ring that macOS would draw around the field.
    m_pFilter->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pFilter->setPlaceholderText(tr("Search"));
    const GUI_SKIN::BUTTONIMG* search = m_pSkin->get_button_image(kFilterButtonImage);
    if (search && search->img_normal)
        m_pFilter->setButtonImages(search->img_normal, search->img_hover, search->img_pressed, search->img_selected,
                                   search->img_disabled);
    connect(m_pFilter, &QColorLineEdit::signalSearchStart, this, &QEventRegisterDlg::slotClickedSearchFilterBtn);
    // textChanged also fires when code sets the text, so the filter follows that as well as
    // typing.
    connect(m_pFilter, &QLineEdit::textChanged, this, &QEventRegisterDlg::slotKeyboardSearch);

    m_pAddButton = MakeButton(QT_TR_NOOP("Add Event"), kAddImage);
    m_pScheduleButton = MakeButton(QT_TR_NOOP("Schedule"), kScheduleImage);
    m_pDeleteButton = MakeButton(QT_TR_NOOP("Delete"), kDeleteImage);
    connect(m_pAddButton, &QAbstractButton::clicked, this, &QEventRegisterDlg::slotClickedAddEventBtn);
    connect(m_pScheduleButton, &QAbstractButton::clicked, this, &QEventRegisterDlg::slotClickedScheduleBtn);
    connect(m_pDeleteButton, &QAbstractButton::clicked, this, &QEventRegisterDlg::slotClickedDeleteEventBtn);

    bar->addWidget(m_pFilter);
    bar->addStretch(1);
    bar->addWidget(m_pAddButton);
    bar->addSpacing(8);
    bar->addWidget(m_pScheduleButton);
    bar->addSpacing(8);
    bar->addWidget(m_pDeleteButton);
    return true;
}

// Makes a bar button from the shared look and its own picture. The text arrives untranslated,
// marked with QT_TR_NOOP at the call so that the translation tools find it, and is translated
// here. Relies on BuildTopBar having found the look.
UI::QTextColorButton* QEventRegisterDlg::MakeButton(const char* text, quint32 image)
{
    const GUI_SKIN::TEXT_BUTTON* look = m_pSkin->get_text_button_info(kButtonDescription);
    auto* button = new UI::QTextColorButton(m_pTopBar, UI::QTextColorButton::eTCA_Image, QString());
    KitSkin::DressTextButton(button, look);
    if (look->line_colors) {
        const QColor* line = look->line_colors->color;
        button->setLineColors(line[GUI_SKIN::StateNormal], line[GUI_SKIN::StateHover], line[GUI_SKIN::StatePressed],
                              line[GUI_SKIN::StateSelected], line[GUI_SKIN::StateDisabled]);
    }
    button->SetSize(look->size);
    if (const QFont* font = m_pSkin->get_font(kFont))
        button->setFont(*font);
    SetImages(button, m_pSkin->get_button_image(image));
    button->setText(tr(text));
    return button;
}

void QEventRegisterDlg::BuildSchedulePanel()
{
    m_pSchedulePanel = new QWidget(this);
    m_pSchedulePanel->setFixedSize(1216, 335);
    auto* column = new QVBoxLayout(m_pSchedulePanel);
    column->setContentsMargins(0, 14, 0, 0);
    column->setSpacing(0);
    m_pSchedule = new UI::QEventScheduleTableView(m_pSchedulePanel);
    m_pSchedule->setFixedSize(1216, 282);
    m_pSchedule->SetEventTableView(m_pTable);
    column->addWidget(m_pSchedule);

    auto* legend = new QHBoxLayout();
    legend->setContentsMargins(0, 0, 0, 0);
    legend->setSpacing(0);
    // The stretch comes first and pushes the legend to the right edge; the last sample has a gap
    // of 0 so that it ends there.
    legend->addStretch(1);
    const QFont* font = m_pSkin->get_font(kFont);
    const struct
    {
        quint32 picture;
        const char* text;
        int gapAfter;
    } kSamples[] = {{kOnSample, QT_TR_NOOP("On"), 20}, {kOffSample, QT_TR_NOOP("Off"), 0}};
    for (const auto& sample : kSamples) {
        auto* picture = new UI::QJvLabel(m_pSchedulePanel);
        if (const GUI_SKIN::PIXIMG* image = m_pSkin->get_pixmap_image(sample.picture))
            picture->setPixmap(image->pixmap ? *image->pixmap : QPixmap());
        auto* caption = new UI::QJvLabel(tr(sample.text), m_pSchedulePanel);
        caption->setStyleSheet(QStringLiteral("color: %1;").arg(kLegendText.name()));
        if (font)
            caption->setFont(*font);
        legend->addWidget(picture);
        legend->addSpacing(5);
        legend->addWidget(caption);
        legend->addSpacing(sample.gapAfter);
    }
    column->addLayout(legend);
}

void QEventRegisterDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
}

// Returns -1 without a configuration and 0 otherwise, even when the page has no table to fill.
int QEventRegisterDlg::LoadToDlgItems(QGlobalConfig* config)
{
    if (!config)
        return -1;
    // The pointer is kept for the add slot, so the configuration must outlive its use by this
    // page.
    m_pConfig = config;
    if (!m_pTable)
        return 0;
    m_pTable->clearEventItems();
    for (const TySpEventPolicy& policy : config->GetAllEventPolicy(true)) {
        if (policy)
            m_pTable->insertEventItem(-1, policy);
    }
    // The copy must be deep: the page edits the configuration's own records, and a list sharing
    // them would change along with them and never show a difference. A snapshot that already holds
    // policies is kept on a reload, so edits made since then still count as changes.
    if (m_snapshot.isEmpty())
        m_snapshot = config->GetAllEventPolicyDeepCopy(true);
    return 0;
}

int QEventRegisterDlg::SaveToDlgItems(QGlobalConfig* config, bool)
{
    if (!config || !IsChangeEventPolicyData(config))
        return 0;
    // Moves the point of comparison up to now, so a second save with no edit in between returns 0.
    m_snapshot = config->GetAllEventPolicyDeepCopy(true);
    return 1;
}

// Searches in list order, skips null entries and returns a null policy when no guid matches.
TySpEventPolicy QEventRegisterDlg::GetEventPolicy(const QList<TySpEventPolicy>& policies, const QString& guid)
{
    for (const TySpEventPolicy& policy : policies) {
        if (policy && policy->event_policy_guid == guid)
            return policy;
    }
    return {};
}

// Compares by guid, so a different order alone is no change. A null configuration counts as
// changed, though SaveToDlgItems returns 0 for null before asking.
bool QEventRegisterDlg::IsChangeEventPolicyData(QGlobalConfig* config)
{
    if (!config)
        return true;
    const QList<TySpEventPolicy> policies = config->GetAllEventPolicy(true);
    // Equal sizes are not enough: deleting one of three policies and adding another leaves three,
    // and the loop then finds the new guid missing from the snapshot.
    if (policies.size() != m_snapshot.size())
        return true;
    for (const TySpEventPolicy& policy : policies) {
        const TySpEventPolicy before = GetEventPolicy(m_snapshot, policy->event_policy_guid);
        if (!before || !QGlobalConfig::IsEqualEventPolicyInfo(policy, before))
            return true;
    }
    return false;
}

void QEventRegisterDlg::slotKeyboardSearch(const QString& text)
{
    // The text is used as a regular expression without regard to case, so "a.c" also finds "ABC".
    if (m_pTable && m_pTable->Proxy())
        m_pTable->Proxy()->setFilterRegExp(QRegExp(text, Qt::CaseInsensitive, QRegExp::RegExp2));
}

void QEventRegisterDlg::slotClickedAddEventBtn()
{
    // No policy is created while the configuration lists no device for this call.
    if (!m_pTable || !m_pConfig || m_pConfig->GetAllDevice(false).isEmpty())
        return;
    const TySpEventPolicy policy = EventPolicyEdit::NewPolicy();
    // The row is added only after the configuration has accepted the policy, so the table shows
    // none that was refused.
    if (m_pConfig->CreateEventPolicy(policy, false))
        m_pTable->insertEventItem(-1, policy);
}

void QEventRegisterDlg::slotClickedDeleteEventBtn()
{
    if (m_pTable)
        m_pTable->deleteEventItem();
}

TySpEventPolicy QEventRegisterDlg::CurrentPolicy() const
{
    const QModelIndex current = m_pTable && m_pTable->Proxy() ? m_pTable->currentIndex() : QModelIndex();
    if (!current.isValid())
        return {};
    // The view's index belongs to the proxy, whose rows shift with filtering, so it is mapped to
    // the source model before the policy is read.
    return m_pTable->Proxy()->mapToSource(current).data(EVENT_ROLE_POLICY).value<TySpEventPolicy>();
}

void QEventRegisterDlg::slotClickedScheduleBtn()
{
    if (!m_pSchedulePanel)
        return;
    if (m_pSchedulePanel->isVisible()) {
        // The grid lets go of the schedule before the panel is hidden; showing the panel again
        // looks up the current policy anew.
        m_pSchedule->SetEventScheduleData(nullptr);
        m_pSchedulePanel->hide();
        return;
    }
    m_pSchedulePanel->show();
    if (const TySpEventPolicy policy = CurrentPolicy())
        m_pSchedule->SetEventScheduleData(&policy->event_schedule);
}

void QEventRegisterDlg::slotEventTableViewChangeSelected(bool nothingSelected)
{
    qDebug() << "EventTable View Select Change!!" << nothingSelected;
    // The grid is updated even while the panel is hidden.
    if (!nothingSelected) {
        if (const TySpEventPolicy policy = CurrentPolicy())
            m_pSchedule->SetEventScheduleData(&policy->event_schedule);
        return;
    }
    m_pTable->clearSelection();
    // A view can keep a current index after its selection is gone, and CurrentPolicy reads that
    // index, so it is reset too; otherwise the Schedule button would still open the old policy.
    m_pTable->setCurrentIndex(QModelIndex());
    // Leaves the grid without a pointer into a policy that is no longer current.
    m_pSchedule->SetEventScheduleData(nullptr);
}
