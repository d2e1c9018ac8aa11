#include "QSearchTblView.h"

#include "QCommonTblHeaderView.h"
#include "QCommonTblListModel.h"
#include "QSearchTblDelegate.h"
#include "ResultTblRoles.h"
#include "TBL_TYPE.h"

#include <QDebug>
#include <QMouseEvent>

namespace {

constexpr int kRowHeight = 33;
constexpr int kPageRows = 9;

struct ModeColumns
{
    int mode;
    QList<const char*> texts;
    QList<int> weights;
};

const QList<int> kSearchWeights{28, 22, 50};

const QList<ModeColumns>& ModeTable()
{
    static const QList<ModeColumns> table{
        {TBL_TYPE_BOOKMARK,
         {QT_TRANSLATE_NOOP("QSearchTblView", "TIME"), QT_TRANSLATE_NOOP("QSearchTblView", "NAME"),
          QT_TRANSLATE_NOOP("QSearchTblView", "DEVICE")},
         kSearchWeights},
        {TBL_TYPE_EVENT,
         {QT_TRANSLATE_NOOP("QSearchTblView", "TIME"), QT_TRANSLATE_NOOP("QSearchTblView", "EVENT"),
          QT_TRANSLATE_NOOP("QSearchTblView", "DEVICE")},
         kSearchWeights},
        {TBL_TYPE_POS,
         {QT_TRANSLATE_NOOP("QSearchTblView", "TIME"), QT_TRANSLATE_NOOP("QSearchTblView", "DEVICE"),
          QT_TRANSLATE_NOOP("QSearchTblView", "BILL")},
         kSearchWeights},
        {TBL_TYPE_PTZ_PRESET,
         {QT_TRANSLATE_NOOP("QSearchTblView", "NO"), QT_TRANSLATE_NOOP("QSearchTblView", "PRESET NAME")},
         {20, 80}},
        {TBL_TYPE_PTZ_TOUR,
         {QT_TRANSLATE_NOOP("QSearchTblView", "ID"), QT_TRANSLATE_NOOP("QSearchTblView", "TOUR NAME")},
         {20, 80}},
        {TBL_TYPE_PTZ_PRESET_DURATION,
         {QT_TRANSLATE_NOOP("QSearchTblView", "NO"), QT_TRANSLATE_NOOP("QSearchTblView", "PRESET NAME"),
          QT_TRANSLATE_NOOP("QSearchTblView", "DURATION(S)")},
         {20, 50, 30}},
        {TBL_TYPE_ACTIVE_LOG,
         {QT_TRANSLATE_NOOP("QSearchTblView", "DATE TIME"), QT_TRANSLATE_NOOP("QSearchTblView", "NAME"),
          QT_TRANSLATE_NOOP("QSearchTblView", "USER"), QT_TRANSLATE_NOOP("QSearchTblView", "LOG"),
          QT_TRANSLATE_NOOP("QSearchTblView", "ABOUT")},
         {20, 20, 20, 20, 20}},
        {TBL_TYPE_EVENT_LIST,
         {QT_TRANSLATE_NOOP("QSearchTblView", "DEVICE"), QT_TRANSLATE_NOOP("QSearchTblView", "ADDRESS"),
          QT_TRANSLATE_NOOP("QSearchTblView", "EVENT"), QT_TRANSLATE_NOOP("QSearchTblView", "EVENT OUT"),
          QT_TRANSLATE_NOOP("QSearchTblView", "TARGET"), QT_TRANSLATE_NOOP("QSearchTblView", "TIME")},
         {18, 16, 16, 16, 16, 18}},
        {TBL_TYPE_VA_EVENT,
         {QT_TRANSLATE_NOOP("QSearchTblView", "TIME"), QT_TRANSLATE_NOOP("QSearchTblView", "EVENT"),
          QT_TRANSLATE_NOOP("QSearchTblView", "DEVICE")},
         kSearchWeights},
    };
    return table;
}

const ModeColumns* ColumnsOf(int mode)
{
    for (const ModeColumns& columns : ModeTable()) {
        if (columns.mode == mode)
            return &columns;
    }
    return nullptr;
}

bool IsPlayableMode(int mode)
{
    return mode == TBL_TYPE_BOOKMARK || mode == TBL_TYPE_EVENT || mode == TBL_TYPE_VA_EVENT || mode == TBL_TYPE_POS;
}

void LogHit(const BookmarkSearchData& bookmark)
{
    qDebug() << "time :" << bookmark.dtTime << "name :" << bookmark.strName;
}

void LogHit(const EventSearchData& event)
{
    qDebug() << "time :" << event.dtTime << "type" << event.strText << "devname :" << event.strDeviceName;
}

void LogHit(const PosEventSearchtData&) {}

} // namespace

QSearchTblView::QSearchTblView(QWidget* parent, GUI_SKIN::CSkinEntry* skin, bool checkBox, int mode)
    : QCommonTblView(parent, skin, mode, kRowHeight, Ruling::Rows)
{
    if (!HasGridPen())
        return;
    InstallHeader(HeaderTexts(mode), mode);
    m_pDelegate = new QSearchTblDelegate(this, mode, skin);
    InstallDelegate(m_pDelegate, checkBox);
    SetRowHeightAndBackground(false);
    InstallFlatStyle(checkBox, false);
}

QStringList QSearchTblView::HeaderTexts(int mode)
{
    QStringList texts;
    if (const ModeColumns* columns = ColumnsOf(mode)) {
        for (const char* text : columns->texts)
            texts.append(tr(text));
    }
    return texts;
}

QList<int> QSearchTblView::ModeWeights() const
{
    const ModeColumns* columns = ColumnsOf(m_nMode);
    return columns ? columns->weights : kSearchWeights;
}

QString QSearchTblView::DatePattern(int date)
{
    switch (date) {
    case DATE_FORMAT_YMD:
        return QStringLiteral("yyyy-MM-dd ");
    case DATE_FORMAT_DMY:
        return QStringLiteral("dd-MM-yyyy ");
    case DATE_FORMAT_MDY:
        return QStringLiteral("MM-dd-yyyy ");
    default:
        return QString();
    }
}

QString QSearchTblView::TimePattern(int time)
{
    switch (time) {
    case TIME_FORMAT_12H:
        return QStringLiteral("AP hh:mm:ss");
    case TIME_FORMAT_24H:
        return QStringLiteral("hh:mm:ss");
    default:
        return QString();
    }
}

void QSearchTblView::changeViewMode(int mode, QCommonTblListModel* model)
{
    m_nMode = mode;
    if (Header())
        Header()->SetHeaderStringList(HeaderTexts(mode));
    m_pModel = model;
    setDatetimeAppStringFormat(m_eDateFormat, m_eTimeFormat);
    setModel(model);
}

void QSearchTblView::setDatetimeAppStringFormat(SYSTEM_DATE_FORMAT date, SYSTEM_TIME_FORMAT time)
{
    m_eDateFormat = date;
    m_eTimeFormat = time;
    if (!m_pModel)
        return;
    m_pModel->setDateStringFormat(DatePattern(date));
    m_pModel->setTimeStringFormat(TimePattern(time));
}

template <typename Record>
bool QSearchTblView::AcceptInsert(int& row, const Record& record, bool pageLimited, bool checkDuplicate) const
{
    if (!m_pModel)
        return false;
    if (row == -1)
        row = m_pModel->rowCount();
    if (pageLimited && m_pModel->rowCount() >= kPageRows)
        return false;
    return !(checkDuplicate && m_pModel->IsExistItem(record));
}

void QSearchTblView::InsertItem(int row, BookmarkSearchData bookmark)
{
    if (!AcceptInsert(row, bookmark, true, true))
        return;
    m_pModel->InsertItem(row, bookmark);
    columnWidthResize();
}

void QSearchTblView::InsertItem(int row, EventSearchData event)
{
    if (!AcceptInsert(row, event, true, false))
        return;
    m_pModel->InsertItem(row, event);
    columnWidthResize();
}

void QSearchTblView::InsertItem(int row, PosEventSearchtData pos)
{
    if (!AcceptInsert(row, pos, true, true))
        return;
    m_pModel->InsertItem(row, pos);
    columnWidthResize();
}

void QSearchTblView::InsertItem(int row, ActiveTblLogData log)
{
    if (!AcceptInsert(row, log, false, true))
        return;
    m_pModel->InsertItem(row, log);
    columnWidthResize();
}

void QSearchTblView::InsertItem(int row, commonIndexData item)
{
    if (!AcceptInsert(row, item, false, true))
        return;
    m_pModel->InsertItem(row, item, false);
    columnWidthResize();
}

void QSearchTblView::RemoveItem(BookmarkSearchData bookmark)
{
    if (m_pModel)
        m_pModel->RemoveItem(bookmark);
}

void QSearchTblView::RemoveItem(EventSearchData event)
{
    if (m_pModel)
        m_pModel->RemoveItem(event);
}

void QSearchTblView::RemoveItem(PosEventSearchtData pos)
{
    if (m_pModel)
        m_pModel->RemoveItem(pos);
}

void QSearchTblView::RemoveItem(commonIndexData item)
{
    if (m_pModel)
        m_pModel->RemoveItem(item);
}

void QSearchTblView::clearList()
{
    if (!m_pModel)
        return;
    for (const QModelIndex& index : m_pModel->Items())
        m_pModel->RemoveItem(index);
}

template <typename Record>
void QSearchTblView::EmitRecordTime(const QModelIndex& first)
{
    const QVariant stored = first.data(ROLE_ROW_RECORD);
    if (stored.userType() != qMetaTypeId<Record>())
        return;
    const Record record = stored.value<Record>();
    LogHit(record);
    emit signalSearchTimeSet(record.dtTime);
}

void QSearchTblView::SearchTimeSetFromIndex(QModelIndex index)
{
    // No row, no time: a null time would send playback to the end of the recording.
    if (!IsPlayableMode(m_nMode) || !index.isValid())
        return;
    const QModelIndex first = index.sibling(index.row(), 0);
    switch (m_nMode) {
    case TBL_TYPE_BOOKMARK:
        EmitRecordTime<BookmarkSearchData>(first);
        break;
    case TBL_TYPE_POS:
        EmitRecordTime<PosEventSearchtData>(first);
        break;
    default:
        EmitRecordTime<EventSearchData>(first);
        break;
    }
}

void QSearchTblView::SearchTimeSetFromPos(QPoint point)
{
    SearchTimeSetFromIndex(indexAt(point));
}

void QSearchTblView::mouseDoubleClickEvent(QMouseEvent* event)
{
    SearchTimeSetFromIndex(indexAt(event->localPos().toPoint()));
    QCommonTblView::mouseDoubleClickEvent(event);
}

void QSearchTblView::mouseReleaseEvent(QMouseEvent* event)
{
    QCommonTblView::mouseReleaseEvent(event);
    // A release that did not reach the delegate (beside the pressed cell) ends the press too.
    if (m_pDelegate && model())
        m_pDelegate->CancelPlayPress(model());
}
