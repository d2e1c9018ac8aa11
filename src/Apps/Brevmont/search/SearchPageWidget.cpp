#include "SearchPageWidget.h"

#include "CPBManage.h"
#include "JOVPlayBackCtrlManager.h"
#include "PirelFactory.h"
#include "PirelInputFactory.h"
#include "QCommonTblListModel.h"
#include "QGlobalConfig.h"
#include "QJOVDateTimePickWidget.h"
#include "QPirelPageNavi.h"
#include "QSearchTblView.h"
#include "SearchRows.h"
#include "SeparatorWidget.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kAllValue = 30;
constexpr int kTooltipMs = 3000;
const QColor kPickerBackground(8, 23, 35);
const QColor kMessageColour(230, 120, 90);

QPixmap* NormalImage(GUI_SKIN::CSkinEntry* skin, quint32 id)
{
    GUI_SKIN::BUTTONIMG* set = skin ? skin->get_button_image(id) : nullptr;
    return set ? set->img_normal : nullptr;
}

QColor DefinedColour(GUI_SKIN::CSkinEntry* skin, quint16 id)
{
    const QColor* colour = skin ? skin->get_define_color(id) : nullptr;
    return colour ? *colour : QColor();
}

QHBoxLayout* NewRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignLeft);
    return row;
}

GUI_SKIN::CSkinEntry* SkinOf(JOVPlayBackCtrlManager* manager)
{
    if (manager && manager->getSkin())
        return manager->getSkin();
    return QGlobalConfig::GetInstance()->GetSkinLibrary();
}

} // namespace

SearchPageWidget::SearchPageWidget(JOVPlayBackCtrlManager* manager, int kind, int ownIndex, QWidget* parent)
    : UI::PixmapWidget(parent, QString())
    , m_pManager(manager)
    , m_pSkin(SkinOf(manager))
    , m_nKind(kind)
    , m_nOwnIndex(ownIndex)
{
}

SearchPageWidget::~SearchPageWidget() = default;

void SearchPageWidget::createWidgets()
{
    createKindList();
    createRange();
    createTable();
    createBottomRow();
}

void SearchPageWidget::createKindList()
{
    m_pKindList = CreatePirelComboBox(ePirelType(0), ePirelType(0), this);
    connect(m_pKindList, &QPirelCombobox::itemChange, this, qOverload<>(&SearchPageWidget::changeWidget));
    m_pKindList->setDropdownPm(NormalImage(m_pSkin, 42), NormalImage(m_pSkin, 43));
    m_pKindList->setSize(124, 28);
    const QList<QPair<QString, int>> kinds{{tr("Event"), 3}, {tr("Book Mark"), 2}, {tr("POS Event"), 4}};
    for (const auto& kind : kinds) {
        QPirelDroplistItemData* item = newItem(DLIS_Text, kind.first);
        item->value = quint64(kind.second);
        m_pKindList->insertitem(item);
    }
    if (const QFont* font = m_pSkin ? m_pSkin->get_font(19) : nullptr)
        m_pKindList->setFont(*font);
    m_pKindList->selectIndex(m_nOwnIndex);
}

QPirelCheckBox* SearchPageWidget::newToggle(const QString& text)
{
    QPirelCheckBox* toggle = CreatePirelCheckBox(ePirelType(1), text, this);
    toggle->setFixedSize(68, 28);
    return toggle;
}

QJOVDateTimePickWidget* SearchPageWidget::newPicker(const QDateTime& first, const QDateTime& last,
                                                    const QDateTime& value)
{
    auto* picker = new QJOVDateTimePickWidget(m_pSkin, false, nullptr, kPickerBackground);
    picker->setParent(this);
    picker->setFixedSize(235, 28);
    picker->setDateRange(first, last);
    picker->setDateTime(value);
    return picker;
}

void SearchPageWidget::createRange()
{
    const QDateTime first = m_pManager->recStartTime(Qt::UTC);
    const QDateTime last = m_pManager->recEndTime(Qt::UTC);
    m_pStartToggle = newToggle(tr("Start"));
    connect(m_pStartToggle, &QPirelCheckBox::sigSelectChange, this, &SearchPageWidget::slotSearchStartTimeStatuschange);
    m_pStartPicker = newPicker(first, last.addSecs(-1), last.addSecs(-3600));
    m_pEndToggle = newToggle(tr("End"));
    connect(m_pEndToggle, &QPirelCheckBox::sigSelectChange, this, &SearchPageWidget::slotSearchEndTimeStatuschange);
    m_pEndPicker = newPicker(first.addSecs(1), last, last);
}

void SearchPageWidget::createTable()
{
    m_pTable = new QSearchTblView(this, m_pSkin, false, m_nKind);
    m_pModel = new QCommonTblListModel(this, 3, m_nKind, m_pSkin);
    m_pTable->changeViewMode(m_nKind, m_pModel);
    if (QGlobalConfig* config = m_pManager->globalConfig()) {
        const _PREFERENCE_DATA preference = config->GetPreferenceData();
        m_pTable->setDatetimeAppStringFormat(preference.date_format, preference.time_format);
    }
    m_pTable->setFixedSize(646, 341);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pTable, &QSearchTblView::signalSearchTimeSet, this, &SearchPageWidget::slotOnSearch);
}

void SearchPageWidget::createBottomRow()
{
    m_pPageNavi = new QPirelPageNavi(this);
    m_pPageNavi->GetPrevButton()->SetTooltip(tr("Prev Page"), kTooltipMs);
    m_pPageNavi->GetNextButton()->SetTooltip(tr("Next Page"), kTooltipMs);
    m_pPageNavi->SetMaxPage(1);
    connect(m_pPageNavi, &QPirelPageNavi::sigClickedPrevBtn, this, &SearchPageWidget::slotClickedPrevBtn);
    connect(m_pPageNavi, &QPirelPageNavi::sigClickedNextBtn, this, &SearchPageWidget::slotClickedNextBtn);
    connect(m_pPageNavi, &QPirelPageNavi::sigCurPageUpdate, this, &SearchPageWidget::slotUpdateCurrentPage);
    m_pExportButton = CreatePirelButton(ePirelType(1), QSize(140, 34), tr("Export"), 67, eImgType(2), this,
                                        QPirelButton::eBA_None);
    m_pCancelButton = CreatePirelButton(ePirelType(1), QSize(140, 34), tr("Cancel"), 67, eImgType(2), this,
                                        QPirelButton::eBA_None);
    if (QWidget* owner = parentWidget())
        connect(m_pCancelButton, &QAbstractButton::clicked, owner, &QWidget::close);
    connect(m_pExportButton, &QAbstractButton::clicked, this, &SearchPageWidget::slotExport);
    m_pMessage = new QLabel(this);
    QPalette palette = m_pMessage->palette();
    palette.setColor(QPalette::WindowText, kMessageColour);
    m_pMessage->setPalette(palette);
    if (const QFont* font = m_pSkin ? m_pSkin->get_font(19) : nullptr)
        m_pMessage->setFont(*font);
}

void SearchPageWidget::layoutSetting()
{
    QHBoxLayout* criteria = NewRow();
    criteria->addWidget(m_pKindList);
    for (QWidget* widget : criteriaWidgets()) {
        criteria->addSpacing(8);
        criteria->addWidget(widget);
    }
    QHBoxLayout* range = NewRow();
    range->addWidget(m_pStartToggle);
    range->addWidget(m_pStartPicker);
    range->addSpacing(42);
    range->addWidget(m_pEndToggle);
    range->addWidget(m_pEndPicker);
    QHBoxLayout* bottom = NewRow();
    bottom->addWidget(m_pPageNavi);
    bottom->addSpacing(8);
    bottom->addWidget(m_pMessage);
    bottom->addStretch(1);
    bottom->addWidget(m_pExportButton);
    bottom->addSpacing(8);
    bottom->addWidget(m_pCancelButton);

    auto* page = new QVBoxLayout;
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->setAlignment(Qt::AlignLeft);
    page->addLayout(criteria);
    page->addSpacing(6);
    page->addLayout(range);
    page->addSpacing(8);
    auto* separator = new SeparatorWidget(DefinedColour(m_pSkin, 11), DefinedColour(m_pSkin, 6), this);
    separator->setFixedHeight(2);
    page->addWidget(separator);
    page->addSpacing(8);
    page->addWidget(m_pTable);
    page->addSpacing(16);
    page->addWidget(CreateHLineFrame(DefinedColour(m_pSkin, 6), 1));
    page->addSpacing(8);
    page->addLayout(bottom);
    setLayout(page);
}

QPirelDroplistItemData* SearchPageWidget::newItem(int style, const QString& text)
{
    m_items.push_back(std::make_unique<QPirelDroplistItemData>(DropListItemStyle(style)));
    QPirelDroplistItemData* item = m_items.back().get();
    item->text = text;
    return item;
}

QPirelCombobox* SearchPageWidget::newCheckList(const QList<QPair<QString, int>>& entries, const QString& allText)
{
    QPirelCombobox* list = CreatePirelComboBox(ePirelType(0), ePirelType(1), this);
    QPixmap* icon = NormalImage(m_pSkin, 108);
    auto addCheck = [&](const QString& text, int value, bool all) {
        QPirelDroplistItemData* item = newItem(DLIS_CheckText, text);
        item->value = quint64(value);
        item->allItems = all;
        item->checked = true;
        if (icon)
            item->image = *icon;
        list->insertitem(item);
        return item;
    };
    if (!allText.isEmpty()) {
        addCheck(allText, kAllValue, true);
        // Checked as the list's own select-all leaves every row, so the all-entry shows on.
        QPirelDroplistItemData* separator = newItem(DLIS_Separator, QString());
        separator->checked = true;
        list->insertitem(separator);
    }
    for (const auto& entry : entries)
        addCheck(entry.first, entry.second, false);
    if (!entries.isEmpty())
        list->selectIndex(0);
    list->setDropdownPm(NormalImage(m_pSkin, 42), NormalImage(m_pSkin, 43));
    list->setSize(184, 28);
    return list;
}

std::vector<int> SearchPageWidget::checkedValues(const QPirelCombobox* list)
{
    std::vector<int> values;
    for (const QPirelDroplistItemData* item : list->getCheckedData()) {
        if (!item->allItems)
            values.push_back(int(item->value));
    }
    return values;
}

void SearchPageWidget::changeWidget()
{
    const QPirelDroplistItemData* current = m_pKindList->currentData();
    const int value = current ? int(current->value) : 0;
    if (value == 0 || value == m_nKind)
        return;
    emit changeWidget(value);
    m_pKindList->selectIndex(m_nOwnIndex);
}

void SearchPageWidget::beginSearch()
{
    m_pTable->clearList();
    m_pMessage->clear();
    m_nHitCount = 0;
    m_dtSearchStart = m_pStartPicker->dateTime();
    m_dtSearchEnd = m_pEndPicker->dateTime();
}

void SearchPageWidget::finishSearch(int count)
{
    m_nHitCount = std::max(count, 0);
    m_pPageNavi->SetMaxPage(m_nHitCount == 0 ? 1 : (m_nHitCount + kPageRows - 1) / kPageRows);
    m_pPageNavi->SetCurrentPage(0);
    if (m_nHitCount == 0)
        showMessage(tr("Nothing was found."));
    else if (!reqPage(0))
        showSearchFailure();
}

void SearchPageWidget::showMessage(const QString& text)
{
    m_pMessage->setText(text);
}

void SearchPageWidget::showSearchFailure()
{
    qDebug("[SearchPageWidget::showSearchFailure] ERROR - the device answered no search (kind %d)", m_nKind);
    showMessage(tr("The device could not be searched."));
}

void SearchPageWidget::fillCurrentPage()
{
    if (m_nHitCount <= 0)
        return;
    m_pTable->clearList();
    m_pMessage->clear();
    if (!reqPage(m_pPageNavi->CurrentPage()))
        showSearchFailure();
}

void SearchPageWidget::slotClickedPrevBtn()
{
    fillCurrentPage();
}

void SearchPageWidget::slotClickedNextBtn()
{
    fillCurrentPage();
}

void SearchPageWidget::slotUpdateCurrentPage()
{
    fillCurrentPage();
}

void SearchPageWidget::slotOnSearch(QDateTime datatime)
{
    SearchRows::PlayHit(m_pManager, datatime);
}

void SearchPageWidget::pinPicker(QJOVDateTimePickWidget* picker, bool pinned, const QDateTime& end)
{
    if (pinned)
        picker->setDateTime(end);
    picker->setEnabled(!pinned);
}

void SearchPageWidget::slotSearchStartTimeStatuschange(bool status)
{
    pinPicker(m_pStartPicker, status, m_pManager->recStartTime(Qt::UTC));
}

void SearchPageWidget::slotSearchEndTimeStatuschange(bool status)
{
    pinPicker(m_pEndPicker, status, m_pManager->recEndTime(Qt::UTC));
}

void SearchPageWidget::searchCounted(const std::function<bool(CPBManage*, int&)>& count)
{
    CPBManage* manager = m_pManager->getPBManagePtr();
    int hits = 0;
    if (!m_pManager->getYVOManagePtr() || !manager || !count(manager, hits)) {
        finishSearch(0);
        showSearchFailure();
        return;
    }
    finishSearch(hits);
}

bool SearchPageWidget::fetchEventPage(
    int page, const std::function<bool(CPBManage*, int, int, std::vector<_EventItem>&)>& fetch)
{
    CPBManage* manager = m_pManager->getPBManagePtr();
    std::vector<_EventItem> hits;
    if (!manager || !fetch(manager, page * kPageRows, page * kPageRows + kPageRows - 1, hits))
        return false;
    for (const _EventItem& hit : hits)
        m_pTable->InsertItem(-1, SearchRows::EventRow(hit, m_nKind));
    return true;
}

bool SearchPageWidget::reportQuery(SearchReportWriter::Query&) const
{
    return false;
}

void SearchPageWidget::slotExport()
{
    SearchReportWriter::Query query;
    if (!reportQuery(query))
        return;
    query.total = m_nHitCount;
    query.start = m_dtSearchStart;
    query.end = m_dtSearchEnd;
    SearchReportWriter writer(m_pManager, m_pSkin, this);
    switch (writer.write(query)) {
    case SearchReportWriter::Written: showMessage(tr("The report was written.")); break;
    case SearchReportWriter::Stopped: showMessage(tr("The report was stopped and not written.")); break;
    case SearchReportWriter::Failed: showMessage(writer.errorText()); break;
    case SearchReportWriter::Cancelled: break;
    }
}
