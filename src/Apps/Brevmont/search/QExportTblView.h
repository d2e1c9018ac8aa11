#pragma once

#include "DeviceInfo.h"
#include "ExportTaskInfo.h"
#include "QCommonTblView.h"

// The export table: in mode 0 the channel check list of the clip export dialog (a
// recorder row and its channel rows, read back as a 64-bit channel mask), in mode 1 the
// export task list with its progress and action cells.
class QExportTblView : public QCommonTblView
{
    Q_OBJECT

public:
    enum Mode : int { ModeCheckList = 0, ModeTaskList = 1 };

    // Creates its own model, which ends with the view.
    QExportTblView(QWidget* parent, GUI_SKIN::CSkinEntry* skin, bool checkBox, int mode);
    // Shows *model, or creates one into it that the caller then owns.
    QExportTblView(QCommonTblListModel** model, QWidget* parent, GUI_SKIN::CSkinEntry* skin, bool checkBox, int mode);

    void InsertItem(int row, QSharedPointer<DEVICE_INFO> device);
    void InsertItem(int row, QSharedPointer<DEVICE_INFO> device, bool checked);
    void InsertItem(int row, ExportTaskInfo task);
    void UpdateItem(QSharedPointer<DEVICE_INFO> device);
    void UpdateItem(QSharedPointer<DEVICE_INFO> device, bool checked);
    void UpdateItem(ExportTaskInfo task);
    void RemoveItem(QModelIndex index);
    void RemoveItem(QSharedPointer<DEVICE_INFO> device);
    void RemoveItem(ExportTaskInfo task);
    void RefreshCompleteItem();
    QSharedPointer<DEVICE_INFO> getSelectIndexInfo(QModelIndex index) const;
    // Bit n set for every checked channel row of channel n (0 to 63); a recorder row and
    // a channel of 64 or more set no bit.
    quint64 getCheckListToDevice() const;
    // The checked channel rows' devices, in row order; a recorder row is never among them.
    QList<TySpDeviceInfo> getCheckedDevices() const;

    static QStringList HeaderTexts(int mode);

signals:
    void signalExportStatusUserChange(EXPORT_TASK_INFO task);

public slots:
    void slotTextClicked(const QModelIndex& index, QString& string);

protected:
    QList<int> ModeWeights() const override;

private:
    void Build(QCommonTblListModel** model, bool checkBox);
    template <typename Record, typename... Flag>
    void InsertRecord(int row, const Record& record, Flag... checked);
};
