#pragma once

#include "DeviceInfo.h"
#include "QEventSettingDialog.h"

#include <QList>
#include <QPair>
#include <QStringList>

class QVBoxLayout;

namespace UI {

class QColorComboBox;
class QEventDeviceTree;

// What the five single-device dialogs share: the tree of the user's devices, where
// choosing a recorder with channels chooses its first channel, and rows of value lists
// under a line, each known by the event-out key it sets. A value is the position of the
// chosen entry, -1 when none is current.
class QEventTargetDialog : public QEventSettingDialog
{
    Q_OBJECT

public:
    void makeContentWidget() override;

    // A null device or one without a row changes nothing.
    void SetSelectDevice(TySpDeviceInfo device);
    // The device of the current row; null when none is current.
    TySpDeviceInfo GetSelectDevice() const;

    // The keys of the value rows, in row order.
    QList<const char*> ValueKeys() const;
    // An unknown key sets nothing and reads -1.
    void SetValue(const char* key, int position);
    int GetValue(const char* key) const;

    QEventDeviceTree* Tree() const { return m_pTree; }
    QColorComboBox* ValueCombo(const char* key) const;

public slots:
    void slotTreeViewChangeSelected(bool nothingSelected);

protected:
    QEventTargetDialog(QWidget* parent, const char* title, const char* okText);

    // A row "label" with a list of the items; visible limits the open list.
    void AddValueRow(const char* label, const char* key, const QStringList& items, int visible = -1);
    // The items "format" with %1 = 1 to count.
    static QStringList Numbered(const char* format, int count);

private:
    void Choose(const QModelIndex& index);

    QEventDeviceTree* m_pTree = nullptr;
    QVBoxLayout* m_pValues = nullptr;
    QList<QPair<const char*, QColorComboBox*>> m_values;
};

} // namespace UI
