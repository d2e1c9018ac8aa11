/*
 * Counts the hits of a search first and then fetches them one page at a time. slotSearchData
 * copies the pickers and the keyword into the current type's context, that type's search method
 * gets the total, and finishCount leads on to showPage, which fills the table through fillPage.
 * Paging and reports read the stored context instead of the controls, so they keep to the last
 * search whatever the operator has edited since. The event codes and the bookmark list are shared
 * state of the dialog, outside the contexts. createControl has to run first, because the rest
 * dereferences the widgets and contexts it makes.
 */
#include "SearchDlg.h"

#include "CPBManage.h"
#include "ColorWidget.h"
#include "EventTypeSelectorWidget.h"
#include "FrameLessTitle.h"
#include "JOVPlayBackCtrlManager.h"
#include "KitSkin.h"
#include "PageNumWidget.h"
#include "PsButton.h"
#include "QColorComboBox.h"
#include "QCommonTblListModel.h"
#include "QConfigDatabase.h"
#include "QGlobalConfig.h"
#include "QJOVDateTimePickWidget.h"
#include "QLoaddingDlg.h"
#include "QPirelButton.h"
#include "QSearchTblView.h"
#include "QTextColorButton.h"
#include "SearchLineEdit.h"
#include "SearchReportWriter.h"
#include "SearchRows.h"

#include <Basis/Common/CSkinEntry.h>

#include <QBoxLayout>
#include <QDebug>
#include <QLabel>
#include <QPainter>

namespace {

// The page count, the index ranges and the engine requests all use this number, and the table's
// search modes hold nine rows, so the two must change together.
constexpr int kPageRows = 9;
constexpr int kTooltipMs = 3000;
const QColor kPickerBackground(8, 23, 35);
const QColor kWindow(17, 33, 48);
const QColor kWindowText(89, 106, 119);
const QColor kOutline(59, 83, 106);
const QColor kSeparator(24, 42, 60);
const QColor kKeywordBackground(12, 23, 34);
const QColor kMessageColour(230, 120, 90);

// The selector's event bit codes that the engine's event search knows, as its codes.
int EventSearchCode(int bitCode)
{
    switch (bitCode) {
    case 64: return 0;    // Alarm
    case 256: return 1;   // Motion
    case 512: return 2;   // Video Loss
    // Marks a bit code without an engine code; searchEvents drops it instead of sending it.
    default: return -1;
    }
}

QColor SkinTextColour(GUI_SKIN::CSkinEntry* skin, quint16 id)
{
    const QColor* colour = skin ? skin->get_skin_text_color(id) : nullptr;
    return colour ? *colour : QColor(Qt::white);
}

int PageCount(int total)
{
    // Rounds up: 18 hits give 26 / 9 = 2 pages and 19 give 27 / 9 = 3. No hits still count as one
    // page, so the page number has a range to show.
    return total <= 0 ? 1 : (total + kPageRows - 1) / kPageRows;
}

} // namespace

SearchDlg::SearchDlg(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_pManager(manager)
    , m_pSkin(skin)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kWindow);
    colours.setColor(QPalette::WindowText, kWindowText);
    setPalette(colours);
    setAutoFillBackground(true);
    // The connections follow later, so signals raised while the controls are being filled reach no
    // slot of the dialog.
    createControl();
    setLayout(createEventSearchLayout());
    // The width leaves 40 pixels beside the 1033-pixel table and separator, so the three sizes
    // belong together.
    setFixedSize(1073, 502);
    // The window is frameless, so moving and closing it depend on the signals of the drawn title
    // bar.
    connect(m_pTitle, &FrameLessTitle::mouseMove, this, &SearchDlg::moveWindow);
    connect(m_pTitle, &FrameLessTitle::pushClose, this, &QDialog::reject);
    // QComboBox sends activated for a choice by the user, not for setCurrentIndex; code that
    // changes the type itself has to call changeLayout afterwards.
    connect(m_pTypeSelector, qOverload<int>(&QComboBox::activated), this, &SearchDlg::changeLayout);
    connect(m_pSearchButton, &QAbstractButton::clicked, this, &SearchDlg::slotSearchData);
    connect(m_pStartToggle, &UI::PsButton::signalSelectChange, this, &SearchDlg::slotSearchStartTimeStatuschange);
    connect(m_pEndToggle, &UI::PsButton::signalSelectChange, this, &SearchDlg::slotSearchEndTimeStatuschange);
    connect(m_pPrevButton, &QAbstractButton::clicked, this, &SearchDlg::slotClickListPrePage);
    connect(m_pNextButton, &QAbstractButton::clicked, this, &SearchDlg::slotClickListNextPage);
    connect(m_pEventTypeButton, &UI::QTextColorButton::signalSelectChange, this, &SearchDlg::slotSelectEventType);
    connect(m_pTable, &QSearchTblView::signalSearchTimeSet, this, &SearchDlg::slotOnSearch);
    connect(m_pExportButton, &QAbstractButton::clicked, this, &SearchDlg::slotExport);
    connect(m_pCloseButton, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_pEventTypeSelector, &EventTypeSelectorWidget::signalEventSelectChange, this,
            &SearchDlg::slotEventSelectChange);
}

SearchDlg::~SearchDlg()
{
    // The map holds raw pointers and would not free the contexts itself.
    for (auto& entry : m_mapContexts)
        delete entry.second;
    delete m_pEventTypeSelector;
}

UI::PsButton* SearchDlg::newPsButton(unsigned int attributes, const QString& name, quint32 image,
                                     quint32 selectedImage)
{
    auto* button = new UI::PsButton(this, attributes, name);
    const GUI_SKIN::BUTTONIMG* set = m_pSkin ? m_pSkin->get_button_image(image) : nullptr;
    const GUI_SKIN::BUTTONIMG* selected = m_pSkin ? m_pSkin->get_button_image(selectedImage) : nullptr;
    // The selected state shows the normal picture of the second image, or the first image's own
    // selected picture when the second is missing. Callers without a separate selected look pass
    // the same number twice.
    if (set) {
        button->LoadImageEx(set->img_normal, set->img_hover, set->img_pressed,
                            selected ? selected->img_normal : set->img_selected, set->img_disabled, 5);
        if (set->img_normal)
            button->SetSize(set->img_normal->size());
    }
    return button;
}

UI::QTextColorButton* SearchDlg::newTextButton(const QString& text, bool eventType)
{
    auto* button = new UI::QTextColorButton(this, eventType ? 65 : 4, text);
    button->setText(text);
    button->ActiveTooltip(text, kTooltipMs);
    const GUI_SKIN::TEXT_BUTTON* style = m_pSkin ? m_pSkin->get_text_button_info(0) : nullptr;
    if (style && (style->attr & GUI_SKIN::TEXT_BUTTON::ApplyColors)) {
        KitSkin::DressTextButton(button, style);
        // The event-type button ignores the skin's size: its 203 pixels match the width of the
        // list that opens beneath it.
        button->SetSize(eventType ? QSize(203, 34) : style->size);
    }
    return button;
}

QLabel* SearchDlg::newCaption(const QString& text)
{
    auto* caption = new QLabel(text, this);
    caption->setFixedWidth(40);
    if (const QFont* font = m_pSkin ? m_pSkin->get_font(19) : nullptr)
        caption->setFont(*font);
    QPalette colours = caption->palette();
    colours.setColor(QPalette::WindowText, SkinTextColour(m_pSkin, 26));
    caption->setPalette(colours);
    return caption;
}

void SearchDlg::createControl()
{
    // Without a configuration the member defaults stay in force: year-month-day dates and a
    // 24-hour clock.
    if (QGlobalConfig* config = m_pManager->globalConfig()) {
        const _PREFERENCE_DATA preference = config->GetPreferenceData();
        m_eDateFormat = preference.date_format;
        m_eTimeFormat = preference.time_format;
    }
    m_pTitle = new FrameLessTitle(m_pSkin, this);
    m_pTitle->setTitleText(tr("Search"));
    const QDateTime first = m_pManager->recStartTime(Qt::UTC);
    const QDateTime last = m_pManager->recEndTime(Qt::UTC);
    auto picker = [this](const QDateTime& from, const QDateTime& to, const QDateTime& value) {
        auto* widget = new QJOVDateTimePickWidget(m_pSkin, false, this, kPickerBackground);
        widget->setFixedSize(235, 34);
        widget->setDateRange(from, to);
        widget->setDateTime(value);
        return widget;
    };
    // The ranges are offset by a second so that the start cannot be the recording's last second
    // nor the end its first. For a recording from 08:00:00 to 12:00:00 the start runs up to
    // 11:59:59 and begins at 11:00:00, while the end runs from 08:00:01 and begins at 12:00:00.
    m_pStartPicker = picker(first, last.addSecs(-1), last.addSecs(-3600));
    m_pEndPicker = picker(first.addSecs(1), last, last);
    m_pTypeSelector = new UI::QColorComboBox(this, QGlobalConfig::GetInstance()->GetSvContainer());
    m_pTypeSelector->SetSize(QSize(140, 34));
    if (const QFont* font = m_pSkin ? m_pSkin->get_font(19) : nullptr)
        m_pTypeSelector->setFont(*font);
    // The item data carries the table type that currentType reads, so the texts can be translated
    // freely. QComboBox selects the first item added, and that has to stay the event type, because
    // the constructor lays out the event form and the table starts in event mode.
    m_pTypeSelector->addItem(tr("Event"), int(TBL_TYPE_EVENT));
    m_pTypeSelector->addItem(tr("Bookmark"), int(TBL_TYPE_BOOKMARK));
    m_pTypeSelector->addItem(tr("Pos"), int(TBL_TYPE_POS));
    if (const GUI_SKIN::TEXT_BUTTON* style = m_pSkin ? m_pSkin->get_text_button_info(4) : nullptr) {
        if (style->attr & GUI_SKIN::TEXT_BUTTON::ApplyColors)
            m_pTypeSelector->ApplyDescription(*style);
    }
    m_pEventTypeSelector = new EventTypeSelectorWidget(m_pSkin, this);
    m_pEventTypeSelector->setFixedSize(203, 165);
    m_pStartToggle = newPsButton(UI::PsButton::ePSA_Select, QStringLiteral("SelectAllTime"), 78, 79);
    m_pEndToggle = newPsButton(UI::PsButton::ePSA_Select, QStringLiteral("SelectAllTime"), 78, 79);
    m_pStartCaption = newCaption(tr("Start"));
    m_pEndCaption = newCaption(tr("End"));
    m_pKeyword = new UI::SearchLineEdit(this);
    m_pKeyword->setPlaceholderText(tr("  Search"));
    m_pKeyword->setFixedSize(203, 34);
    if (const QFont* font = m_pSkin ? m_pSkin->get_font(9) : nullptr)
        m_pKeyword->setFont(*font);
    m_pKeyword->setTextColor(SkinTextColour(m_pSkin, 4));
    m_pKeyword->setHintTextColor(SkinTextColour(m_pSkin, 5));
    QPalette keywordColours = m_pKeyword->palette();
    keywordColours.setColor(QPalette::Base, kKeywordBackground);
    m_pKeyword->setPalette(keywordColours);
    m_pSearchButton = newPsButton(0, QStringLiteral("Search"), 100, 100);
    m_pTable = new QSearchTblView(this, m_pSkin, false, TBL_TYPE_EVENT);
    m_pTable->setFixedSize(1033, 350);
    m_pSeparator = new ColorWidget(this, kSeparator);
    m_pSeparator->setFixedSize(1033, 1);
    m_pPrevButton = newPsButton(0, QStringLiteral("prepage"), 19, 19);
    m_pNextButton = newPsButton(0, QStringLiteral("prepage"), 20, 20);
    m_pPageNumber = new UI::PageNumWidget(this, QGlobalConfig::GetInstance()->GetSvContainer(), QStringLiteral("page"));
    m_pPageNumber->setMaxPage(1);
    // Pages are numbered from zero here, so 0 is the first page of the one set above.
    m_pPageNumber->setCurrentPage(0);
    m_pMessage = new QLabel(this);
    QPalette messageColours = m_pMessage->palette();
    messageColours.setColor(QPalette::WindowText, kMessageColour);
    m_pMessage->setPalette(messageColours);
    m_pExportButton = newTextButton(tr("Export"), false);
    m_pCloseButton = newTextButton(tr("Close"), false);
    m_pEventTypeButton = newTextButton(tr("All Event"), true);

    // Each type gets a model of its own, which is what lets its rows outlast a switch to another
    // type. The loop comes after the pickers because the contexts start with the pickers' default
    // range.
    for (const TBL_TYPE type : {TBL_TYPE_EVENT, TBL_TYPE_POS, TBL_TYPE_BOOKMARK}) {
        auto* model = new QCommonTblListModel(this, 3, type, m_pSkin);
        auto* context = new stUIContextData(0, 1, 0, model);
        context->dtStart = m_pStartPicker->dateTime();
        context->dtEnd = m_pEndPicker->dateTime();
        m_mapContexts[type] = context;
    }
    m_pTable->changeViewMode(TBL_TYPE_EVENT, context(TBL_TYPE_EVENT)->pModel);
    m_pTable->setDatetimeAppStringFormat(m_eDateFormat, m_eTimeFormat);
}

stUIContextData* SearchDlg::context(TBL_TYPE type) const
{
    // find is used because operator[] would insert a null context for an unknown type; callers get
    // null instead and check for it where the type is not fixed.
    const auto found = m_mapContexts.find(type);
    return found == m_mapContexts.end() ? nullptr : found->second;
}

int SearchDlg::currentType() const
{
    return m_pTypeSelector->currentData().toInt();
}

void SearchDlg::clearLayout()
{
    // Deleting a layout leaves its widgets alive as children of the dialog, ready for the next
    // layout. It must happen before setLayout, which refuses a new layout while the widget still
    // has one.
    delete layout();
}

QLayout* SearchDlg::createEventSearchLayout()
{
    return createLayout(TBL_TYPE_EVENT);
}

QLayout* SearchDlg::createPosSearchLayout()
{
    return createLayout(TBL_TYPE_POS);
}

QLayout* SearchDlg::createBookmarkSearchLayout()
{
    return createLayout(TBL_TYPE_BOOKMARK);
}

QLayout* SearchDlg::createLayout(int type)
{
    // The same widgets are arranged anew for each type: the event form offers the event-type
    // button, the other forms the keyword field.
    const bool event = type == TBL_TYPE_EVENT;
    auto* search = new QHBoxLayout;
    search->setSpacing(0);
    search->setAlignment(Qt::AlignLeft);
    search->addSpacing(20);
    search->addWidget(m_pTypeSelector);
    search->addSpacing(16);
    if (event) {
        search->addWidget(m_pEventTypeButton);
        search->addSpacing(13);
    }
    search->addWidget(m_pStartToggle);
    search->addSpacing(8);
    search->addWidget(m_pStartCaption);
    search->addWidget(m_pStartPicker);
    search->addSpacing(8);
    search->addWidget(m_pEndToggle);
    search->addSpacing(8);
    search->addWidget(m_pEndCaption);
    search->addWidget(m_pEndPicker);
    search->addSpacing(event ? 8 : 13);
    if (!event) {
        search->addWidget(m_pKeyword);
        search->addSpacing(8);
    }
    search->addWidget(m_pSearchButton);
    search->addStretch();
    // A layout does not hide widgets that it leaves out, so without these calls the unused control
    // would stay visible at its old place.
    m_pEventTypeButton->setVisible(event);
    m_pKeyword->setVisible(!event);
    // Bookmarks have no report, and slotExport ignores that type as well.
    m_pExportButton->setVisible(type != TBL_TYPE_BOOKMARK);

    auto* table = new QHBoxLayout;
    table->addSpacing(20);
    table->addWidget(m_pTable);
    auto* pages = new QHBoxLayout;
    pages->setSpacing(0);
    pages->addSpacing(20);
    pages->addWidget(m_pPrevButton);
    pages->addWidget(m_pPageNumber);
    pages->addWidget(m_pNextButton);
    pages->addSpacing(8);
    pages->addWidget(m_pMessage);
    pages->addStretch();
    pages->addWidget(m_pExportButton);
    pages->addSpacing(8);
    pages->addWidget(m_pCloseButton);
    pages->addSpacing(20);

    auto* form = new QVBoxLayout;
    form->setSpacing(0);
    // The one-pixel margin keeps the child widgets off the outline that paintEvent draws along the
    // edge.
    form->setContentsMargins(1, 1, 1, 1);
    form->setAlignment(Qt::AlignTop);
    form->addWidget(m_pTitle);
    form->addSpacing(8);
    form->addLayout(search);
    form->addSpacing(8);
    form->addLayout(table);
    form->addSpacing(8);
    auto* separator = new QHBoxLayout;
    separator->addSpacing(20);
    separator->addWidget(m_pSeparator);
    form->addLayout(separator);
    form->addSpacing(8);
    form->addLayout(pages);
    form->addSpacing(8);
    return form;
}

// The index is ignored in favour of the item data. No search is run here: the rows come back with
// the type's model, the rest from its context.
void SearchDlg::changeLayout(int)
{
    clearLayout();
    const int type = currentType();
    stUIContextData* current = context(TBL_TYPE(type));
    if (!current)
        return;
    setLayout(createLayout(type));
    m_pTable->changeViewMode(type, current->pModel);
    m_pTable->setDatetimeAppStringFormat(m_eDateFormat, m_eTimeFormat);
    m_pPageNumber->setMaxPage(current->nPageCount);
    m_pPageNumber->setCurrentPage(current->nCurrentPage);
    // Keyword and range are stored by slotSearchData alone, so edits that were not searched are
    // gone after a type switch, whereas the toggles are stored as soon as they change.
    m_pKeyword->setText(current->strKeyword);
    for (auto* toggle : {m_pStartToggle, m_pEndToggle}) {
        const bool on = toggle == m_pStartToggle ? current->bStartAll : current->bEndAll;
        on ? toggle->Select() : toggle->DeSelect();
        toggle->update();
    }
    // The stored times go in first and pinPicker then overrides a pinned side. If the start was
    // pinned after the last search, the picker shows the recording's start although the context
    // still holds the searched time.
    m_pStartPicker->setDateTime(current->dtStart);
    m_pEndPicker->setDateTime(current->dtEnd);
    pinPicker(m_pStartPicker, current->bStartAll, m_pManager->recStartTime(Qt::UTC), true);
    pinPicker(m_pEndPicker, current->bEndAll, m_pManager->recEndTime(Qt::UTC), false);
    m_pMessage->clear();
    update();
}

void SearchDlg::pinPicker(QJOVDateTimePickWidget* picker, bool pinned, const QDateTime& end, bool start)
{
    stUIContextData* current = context(TBL_TYPE(currentType()));
    if (pinned)
        picker->setDateTime(end);
    // Releasing a pin leaves the recording's edge in the picker as the starting point for editing;
    // the earlier time does not return.
    picker->setEnabled(!pinned);
    // The range itself is stored by the next search: a report repeats the last search's.
    if (current)
        (start ? current->bStartAll : current->bEndAll) = pinned;
}

void SearchDlg::slotSearchStartTimeStatuschange(bool status)
{
    pinPicker(m_pStartPicker, status, m_pManager->recStartTime(Qt::UTC), true);
}

void SearchDlg::slotSearchEndTimeStatuschange(bool status)
{
    pinPicker(m_pEndPicker, status, m_pManager->recEndTime(Qt::UTC), false);
}

void SearchDlg::slotSelectEventType(bool selected)
{
    if (selected) {
        // The list is placed in screen coordinates, hence mapToGlobal. Subtracting 1 makes it
        // overlap the button's bottom row: for a height of 34 it starts at row 33.
        m_pEventTypeSelector->move(m_pEventTypeButton->mapToGlobal(QPoint(0, m_pEventTypeButton->height() - 1)));
        m_pEventTypeSelector->setModal(true);
        m_pEventTypeSelector->show();
    } else {
        m_pEventTypeSelector->hide();
    }
    qDebug("click combo");
}

void SearchDlg::slotEventSelectChange(QString text)
{
    m_pEventTypeButton->setText(text);
}

void SearchDlg::moveWindow(const QPoint& position)
{
    move(position);
}

QLoaddingDlg* SearchDlg::execLoadDialog(QString text)
{
    auto* loading = new QLoaddingDlg(text, this, m_pSkin);
    loading->SetHideCloseBtn(true);
    loading->setModal(true);
    // Despite the method's name, show returns at once and no nested event loop runs. The caller
    // does its work next and then calls slotClickedButton on the returned dialog.
    loading->show();
    connect(loading, &QLoaddingDlg::signalExitLoading, this, &SearchDlg::slotExitFlagOn);
    m_bExit = false;
    return loading;
}

void SearchDlg::finishCount(stUIContextData* current, bool answered, int total)
{
    // A failed search counts as zero hits, and a negative total is raised to zero, so the paging
    // code does not see a negative number.
    current->nTotal = answered ? std::max(total, 0) : 0;
    current->nCurrentPage = 0;
    if (!answered)
        m_pMessage->setText(tr("The device could not be searched."));
    // With no hits the engine is not asked for a page. Bookmark pages are cut from a list in
    // memory, so an empty one can go through showPage like the others.
    if (current->nTotal > 0 || currentType() == TBL_TYPE_BOOKMARK)
        showPage(0);
    else
        m_pPageNumber->setMaxPage(1);
}

void SearchDlg::searchEvents(stUIContextData* current)
{
    std::vector<int> codes;
    m_pEventTypeSelector->getCheckEvents(codes);
    // The codes are kept in a member because paging and the report must ask for the same types as
    // this count, even if the boxes have changed since. Checked codes 64 and 512, for example,
    // become 0 and 2.
    m_vecEventTypes.clear();
    for (const int code : codes) {
        const int engineCode = EventSearchCode(code);
        if (engineCode >= 0)
            m_vecEventTypes.push_back(engineCode);
    }
    if (m_vecEventTypes.empty())
        return;
    CPBManage* manager = m_pManager->getPBManagePtr();
    int total = 0;
    // The count takes two calls, the request and then the fetch of its result; total stays 0 when
    // the request fails.
    const bool answered = manager->GetReqEventCnt(current->dtStart, current->dtEnd, m_vecEventTypes, 0);
    if (answered)
        manager->GetResEventCnt(total);
    finishCount(current, answered, total);
}

void SearchDlg::searchPos(stUIContextData* current)
{
    std::vector<_TEXTIN_FILTER_ITEM> filters = SearchReportWriter::textInFilters(current->strKeyword);
    // This call returns the count directly, and a negative value means failure, which finishCount
    // reports as an unanswered search.
    const int total = m_pManager->getPBManagePtr()->GetReqTextInCnt(current->dtStart, current->dtEnd, &filters, kPageRows);
    finishCount(current, total >= 0, total);
}

void SearchDlg::searchBookmarks(stUIContextData* current)
{
    m_lstBookmarks.clear();
    const TySpDeviceInfo device = m_pManager->getDeviceInfo();
    Database::QConfigDatabase* database = m_pManager->configDatabase();
    // The bookmarks come from the configuration database, and the whole list is read now for
    // bookmarkSearchPageChange to cut into pages. Without a device or database the list stays
    // empty, which counts as an answered search with no hits.
    if (device && database)
        database->selectTblBookmarksWithTimeAndName(m_lstBookmarks, int(device->GetDeviceIndex()),
                                                    SearchRows::WallSeconds(current->dtStart),
                                                    SearchRows::WallSeconds(current->dtEnd), current->strKeyword);
    finishCount(current, true, m_lstBookmarks.size());
}

void SearchDlg::slotSearchData()
{
    const int type = currentType();
    stUIContextData* current = context(TBL_TYPE(type));
    m_pMessage->clear();
    if (!current || !m_pManager->getYVOManagePtr() || !m_pManager->getPBManagePtr()) {
        m_pMessage->setText(tr("No device is being played back."));
        return;
    }
    m_pTable->clearList();
    // The guarded pointer turns null if the dialog is destroyed while the search runs, which is
    // why it is tested again at the end.
    QPointer<QLoaddingDlg> loading = execLoadDialog(tr("Searching..."));
    // The context has to be updated before the switch, because the search methods take range and
    // keyword from it and not from the controls.
    current->dtStart = m_pStartPicker->dateTime();
    current->dtEnd = m_pEndPicker->dateTime();
    current->strKeyword = m_pKeyword->text();
    switch (type) {
    case TBL_TYPE_BOOKMARK: searchBookmarks(current); break;
    case TBL_TYPE_EVENT: searchEvents(current); break;
    case TBL_TYPE_POS: searchPos(current); break;
    default: break;
    }
    if (loading)
        loading->slotClickedButton();
}

void SearchDlg::showPage(int page)
{
    stUIContextData* current = context(TBL_TYPE(currentType()));
    // The current type must have a context, as it is used unchecked; the callers see to that.
    current->nPageCount = PageCount(current->nTotal);
    m_pPageNumber->setMaxPage(current->nPageCount);
    m_pPageNumber->setCurrentPage(page);
    // The page is read back from the widget, so the rows fetched below belong to the number on
    // display.
    current->nCurrentPage = m_pPageNumber->currentPage();
    m_pTable->clearList();
    if (!fillPage())
        m_pMessage->setText(tr("The device could not be searched."));
}

bool SearchDlg::fillPage()
{
    switch (currentType()) {
    case TBL_TYPE_EVENT: return eventSearchPageChange();
    case TBL_TYPE_POS: return posEventSearchPageChange();
    case TBL_TYPE_BOOKMARK: return bookmarkSearchPageChange();
    default: return true;
    }
}

bool SearchDlg::eventSearchPageChange()
{
    const stUIContextData* current = context(TBL_TYPE_EVENT);
    CPBManage* manager = m_pManager->getPBManagePtr();
    // The request takes inclusive indexes: page 1 asks for 9 to 17. On the last page the range can
    // run past the total, as page 2 of 19 hits asks for 18 to 26.
    const int first = current->nCurrentPage * kPageRows;
    if (!manager || !manager->GetReqEventSearch(current->dtStart, current->dtEnd, first, first + kPageRows - 1,
                                                m_vecEventTypes, 0))
        return false;
    std::vector<_EventItem> hits;
    manager->GetEventList(hits);
    // Row -1 appends, so the hits keep the order in which the engine lists them.
    for (const _EventItem& hit : hits)
        m_pTable->InsertItem(-1, SearchRows::EventRow(hit, TBL_TYPE_EVENT));
    return true;
}

bool SearchDlg::posEventSearchPageChange()
{
    const stUIContextData* current = context(TBL_TYPE_POS);
    CPBManage* manager = m_pManager->getPBManagePtr();
    // The filters are rebuilt from the stored keyword, so the page matches the count even after
    // the field was edited. Unlike the event search, this request takes a page number and a page
    // size instead of an index range.
    std::vector<_TEXTIN_FILTER_ITEM> filters = SearchReportWriter::textInFilters(current->strKeyword);
    std::vector<_EventItem> hits;
    if (!manager
        || !manager->GetReqTextInSearch(current->nCurrentPage, current->dtStart, current->dtEnd, &filters, &hits,
                                        kPageRows))
        return false;
    for (const _EventItem& hit : hits)
        m_pTable->InsertItem(-1, SearchRows::PosRow(hit, TBL_TYPE_POS));
    return true;
}

bool SearchDlg::bookmarkSearchPageChange()
{
    const stUIContextData* current = context(TBL_TYPE_BOOKMARK);
    const int first = current->nCurrentPage * kPageRows;
    // The end is exclusive here and capped by the list: with 19 bookmarks page 2 runs from 18 to
    // min(27, 19) = 19 and shows one row. No device is asked, so this method has no failure to
    // report.
    const int last = std::min(first + kPageRows, std::min(current->nTotal, m_lstBookmarks.size()));
    for (int position = first; position < last; ++position)
        m_pTable->InsertItem(-1, SearchRows::BookmarkRow(m_lstBookmarks.at(position), position, TBL_TYPE_BOOKMARK));
    return true;
}

void SearchDlg::slotClickListPrePage()
{
    const stUIContextData* current = context(TBL_TYPE(currentType()));
    if (!current || current->nCurrentPage <= 0)
        return;
    QPointer<QLoaddingDlg> loading = execLoadDialog(tr("Please wait."));
    m_pMessage->clear();
    showPage(current->nCurrentPage - 1);
    if (loading)
        loading->slotClickedButton();
}

void SearchDlg::slotClickListNextPage()
{
    const stUIContextData* current = context(TBL_TYPE(currentType()));
    // Pages count from zero, so with three pages index 2 is the last and the click does nothing.
    if (!current || current->nCurrentPage >= current->nPageCount - 1)
        return;
    QPointer<QLoaddingDlg> loading = execLoadDialog(tr("Please wait."));
    m_pMessage->clear();
    showPage(current->nCurrentPage + 1);
    if (loading)
        loading->slotClickedButton();
}

void SearchDlg::slotUpdateCurrentPage()
{
    const stUIContextData* current = context(TBL_TYPE(currentType()));
    // Fetches the page number shown in the widget against the stored total, without a new count;
    // before a search with hits it does nothing.
    if (current && current->nTotal > 0)
        showPage(m_pPageNumber->currentPage());
}

void SearchDlg::slotOnSearch(QDateTime datetime)
{
    SearchRows::PlayHit(m_pManager, datetime);
}

void SearchDlg::writeReport(int type)
{
    // The type must be one with a context, since the pointer is not checked; slotExport passes
    // just the event and text-input types.
    const stUIContextData* current = context(TBL_TYPE(type));
    SearchReportWriter::Query query;
    query.kind = type == TBL_TYPE_EVENT ? SearchReportWriter::EventReport : SearchReportWriter::PosReport;
    // Total, range, types and keyword come from the last search, so the report covers what was
    // counted and not what the controls show now.
    query.total = current->nTotal;
    query.start = current->dtStart;
    query.end = current->dtEnd;
    query.types = m_vecEventTypes;
    query.keyword = current->strKeyword;
    SearchReportWriter writer(m_pManager, m_pSkin, this);
    const SearchReportWriter::Outcome outcome = writer.write(query);
    // An outcome other than these two leaves the message label as it was.
    if (outcome == SearchReportWriter::Failed)
        m_pMessage->setText(writer.errorText());
    else if (outcome == SearchReportWriter::Stopped)
        m_pMessage->setText(tr("The report was stopped and not written."));
}

void SearchDlg::makeReportEventSearchData()
{
    writeReport(TBL_TYPE_EVENT);
}

void SearchDlg::makeReportPosEventSearchData()
{
    writeReport(TBL_TYPE_POS);
}

void SearchDlg::slotExport()
{
    switch (currentType()) {
    case TBL_TYPE_EVENT: makeReportEventSearchData(); break;
    case TBL_TYPE_POS: makeReportPosEventSearchData(); break;
    default: break;
    }
}

void SearchDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kOutline);
    // A one-pixel outline covers one pixel more than the rectangle's width and height. Without the
    // -1 the right and bottom lines would fall outside the window: at 1073 by 502 they belong at
    // column 1072 and row 501.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
