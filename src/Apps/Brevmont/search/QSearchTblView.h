#pragma once

#include "ActiveTblLogData.h"
#include "BookmarkSearchData.h"
#include "EventSearchData.h"
#include "PosEventSearchtData.h"
#include "PreferenceData.h"
#include "QCommonTblView.h"
#include "commonIndexData.h"

#include <QDateTime>

class QSearchTblDelegate;

// The table of search results (bookmark, event, video-analytics and text-input hits),
// of the PTZ preset and tour lists and of the activity log, by view mode. Search modes
// hold one page of nine rows; a double-click or a row's play button gives the hit's time.
class QSearchTblView : public QCommonTblView
{
    Q_OBJECT

public:
    QSearchTblView(QWidget* parent, GUI_SKIN::CSkinEntry* skin, bool checkBox, int mode);

    void changeViewMode(int mode, QCommonTblListModel* model);
    void setDatetimeAppStringFormat(SYSTEM_DATE_FORMAT date, SYSTEM_TIME_FORMAT time);

    void InsertItem(int row, BookmarkSearchData bookmark);
    void InsertItem(int row, EventSearchData event);
    void InsertItem(int row, PosEventSearchtData pos);
    void InsertItem(int row, ActiveTblLogData log);
    void InsertItem(int row, commonIndexData item);
    void RemoveItem(BookmarkSearchData bookmark);
    void RemoveItem(EventSearchData event);
    void RemoveItem(PosEventSearchtData pos);
    void RemoveItem(commonIndexData item);
    void clearList();

    void SearchTimeSetFromIndex(QModelIndex index);
    void SearchTimeSetFromPos(QPoint point);

    // The header texts of a mode, translated; empty for a mode without texts.
    static QStringList HeaderTexts(int mode);
    static QString DatePattern(int date);
    static QString TimePattern(int time);

signals:
    void signalSearchTimeSet(QDateTime datatime);

protected:
    QList<int> ModeWeights() const override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Turns -1 into the row count; false when the record must not be inserted.
    template <typename Record>
    bool AcceptInsert(int& row, const Record& record, bool pageLimited, bool checkDuplicate) const;
    template <typename Record>
    void EmitRecordTime(const QModelIndex& first);

    QSearchTblDelegate* m_pDelegate = nullptr;
    SYSTEM_DATE_FORMAT m_eDateFormat = DATE_FORMAT_YMD;
    SYSTEM_TIME_FORMAT m_eTimeFormat = TIME_FORMAT_24H;
};
