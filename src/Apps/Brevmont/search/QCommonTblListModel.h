#pragma once

#include "ActiveTblLogData.h"
#include "BookmarkSearchData.h"
#include "EventSearchData.h"
#include "ExportTaskInfo.h"
#include "PosEventSearchtData.h"
#include "commonIndexData.h"

#include <QFont>
#include <QSharedPointer>
#include <QStandardItemModel>

class DEVICE_INFO;
class QProgressCellItem;

namespace GUI_SKIN {
class CSkinEntry;
}

// The item model behind every result table. It builds one row of cells per record (the
// record itself kept in the first column under the record role), finds, removes and
// updates rows by the record's key, and writes date-times with the owner's patterns.
// GUI thread only.
class QCommonTblListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    QCommonTblListModel(QObject* parent, int columns, int tableType, GUI_SKIN::CSkinEntry* skin);
    ~QCommonTblListModel() override;

    bool initialize() const { return m_pSkin != nullptr; }
    int TableType() const { return m_nTableType; }
    bool IsCheckBox() const { return m_bCheckBox; }
    void SetCheckBox(bool checkBox) { m_bCheckBox = checkBox; }
    void setDateStringFormat(QString pattern) { m_strDatePattern = pattern; }
    void setTimeStringFormat(QString pattern) { m_strTimePattern = pattern; }
    QString DateStringFormat() const { return m_strDatePattern; }
    QString TimeStringFormat() const { return m_strTimePattern; }
    QString dateTimeToAppFormatString(QDateTime& time) const;
    void SetFontEx(QFont* font, QColor*, QColor*);

    void Clear();
    QList<QModelIndex> Items() const;
    QList<QModelIndex> FindCompleteItem() const;
    QList<QModelIndex> selectedRowsToUser(int column) const;
    bool RemoveItem(const QModelIndex& index);
    void InsertRow(int row, const QList<QStandardItem*>& items);

    void InsertItem(int row, QSharedPointer<DEVICE_INFO> device);
    void InsertItem(int row, QSharedPointer<DEVICE_INFO> device, bool checked);
    void InsertItem(int row, ExportTaskInfo task);
    void InsertItem(int row, BookmarkSearchData bookmark);
    void InsertItem(int row, EventSearchData event);
    void InsertItem(int row, PosEventSearchtData pos);
    void InsertItem(int row, ActiveTblLogData log);
    void InsertItem(int row, commonIndexData item, bool checked);

    bool FindItem(QSharedPointer<DEVICE_INFO> device, QModelIndex& index) const;
    bool FindItem(ExportTaskInfo task, QModelIndex& index) const;
    bool FindItem(BookmarkSearchData bookmark, QModelIndex& index) const;
    bool FindItem(EventSearchData event, QModelIndex& index) const;
    bool FindItem(PosEventSearchtData pos, QModelIndex& index) const;
    bool FindItem(ActiveTblLogData log, QModelIndex& index) const;
    bool FindItem(commonIndexData item, QModelIndex& index) const;

    bool IsExistItem(QSharedPointer<DEVICE_INFO> device) const;
    bool IsExistItem(ExportTaskInfo task) const;
    bool IsExistItem(BookmarkSearchData bookmark) const;
    bool IsExistItem(EventSearchData event) const;
    bool IsExistItem(PosEventSearchtData pos) const;
    bool IsExistItem(ActiveTblLogData log) const;
    bool IsExistItem(commonIndexData item) const;

    bool RemoveItem(QSharedPointer<DEVICE_INFO> device);
    bool RemoveItem(ExportTaskInfo task);
    bool RemoveItem(BookmarkSearchData bookmark);
    bool RemoveItem(EventSearchData event);
    bool RemoveItem(PosEventSearchtData pos);
    bool RemoveItem(ActiveTblLogData log);
    bool RemoveItem(commonIndexData item);

    bool UpdateItem(QSharedPointer<DEVICE_INFO> device);
    bool UpdateItem(QSharedPointer<DEVICE_INFO> device, bool checked);
    bool UpdateItem(const QModelIndex& index, bool checked);
    // The task's row shows the task's file name, size, progress, state and action.
    bool UpdateItem(ExportTaskInfo task);

    // "%1MB" below 1 GiB, else "%1GB", one decimal.
    static QString SizeText(quint64 bytes);
    // "Cancel", "Open", "Retry" or empty by the task state.
    static QString ActionText(int state);

private:
    // The task's progress, state and failure in its progress cell.
    static void ShowProgress(QProgressCellItem& cell, const ExportTaskInfo& task);
    template <typename Record>
    bool FindRecord(const Record& record, QModelIndex& index) const;
    template <typename Record>
    bool RemoveRecord(const Record& record);

    QStandardItem* NewCell(const QString& text, int alignment) const;
    QStandardItem* NewTimeCell(QDateTime time, int alignment) const;
    void SetCheckState(QStandardItem* item, bool checked) const;
    void InsertCells(int row, const QList<QStandardItem*>& cells);
    void EmitRowChanged(int row);

    GUI_SKIN::CSkinEntry* m_pSkin;
    QFont m_font;
    int m_nTableType;
    bool m_bCheckBox = false;
    QString m_strDatePattern;
    QString m_strTimePattern;
};
