/*
 * Declares the dialog that edits one device group and hands the outcome back through getters
 * instead of writing it to the opener's data. The opener constructs it with a callback that
 * supplies device lists, calls BindGroupItems, runs it and then reads the group, its parent and
 * the chosen devices. Group and parent are null until BindGroupItems has run.
 */
#pragma once

#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPen>

class QAddGroupCallback;
class QCmnSetupTblView;
class QColorLineEdit;
class QLabel;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QColorComboBox;
class QTextColorButton;
class Titlebar;
} // namespace UI

// "Add Group" / "Modify Group": the parent group, the name and the member devices of a
// device group, picked from the devices the opener lists. The opener reads the results
// after exec() when IsAccepted(), then deletes the dialog. GUI thread only.
class QAddGroupDlg : public QDialog
{
    Q_OBJECT

public:
    enum Mode : unsigned char { AddMode = 0, ModifyMode = 1 };
    // Channels a selection may hold before the warning.
    static constexpr int kMaxChannels = 64;

    // The callback may be null, in which case both tables stay empty. It is not owned and has to
    // outlive the dialog's use of it.
    QAddGroupDlg(QWidget* parent, QAddGroupCallback* callback, unsigned char mode);

    // The groups are only read, though passed by non-const reference.
    void BindGroupItems(QList<TySpDeviceGroupInfo>& groups, QString parentGuid, QString groupGuid);
    TySpDeviceGroupInfo getGroupInfo() const { return m_spGroup; }
    TySpDeviceGroupInfo getParentGroupInfo() const { return m_spParentGroup; }
    // In the order of selection, with the existing members first when modifying.
    QList<TySpDeviceInfo> SelectedDevices() const { return m_listSelected; }
    bool IsAccepted() const { return m_bAccepted; }

    // Channels a device brings into a selection: 1 for a recorder channel, else its channel list.
    static int ChannelCount(const TySpDeviceInfo& device);

    // These accessors return null for widgets that were not created because a skin entry was
    // absent.
    UI::QColorComboBox* ParentBox() const { return m_pParentBox; }
    QColorLineEdit* NameEdit() const { return m_pNameEdit; }
    QColorLineEdit* SearchEdit() const { return m_pSearchEdit; }
    QCmnSetupTblView* AllTable() const { return m_pAllTable; }
    QCmnSetupTblView* SelectedTable() const { return m_pSelectedTable; }
    UI::QTextColorButton* OkButton() const { return m_pOkButton; }
    UI::QTextColorButton* CancelButton() const { return m_pCancelButton; }

public slots:
    void slotCancelButton();
    void slotOkButton();
    void slotGroupSelectChanged(int index);
    void slotSearchEditButton() {}
    void slotCheckClicked(int row, bool checked);
    void moveWindow(QPoint offset);
    void closeWindow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initialize();
    bool InitDlgItems();
    bool CreateButtonItems();
    void CreateLabelItems();
    bool CreateEditItems();
    bool CreateComboItems();
    void CreateTableItems();
    void BuildLayout();
    QLabel* MakeLabel(const QString& text, quint16 colour, quint16 font, int width);
    void BindDeviceAllTblItems(QMap<int, TySpDeviceInfo> devices);
    void AddSelectTblItems(TySpDeviceInfo device, bool checkedByOperator);
    void DeleteSelectTblItems(TySpDeviceInfo device);
    void Warn(const QString& text);

    unsigned char m_nMode;
    QAddGroupCallback* m_pCallback;
    // The dialog's own object, filled from the edited group and completed by slotOkButton.
    TySpDeviceGroupInfo m_spGroup;
    // After a selection this is the very object held by the box entry, not a copy, so writing to
    // it would also change the opener's group.
    TySpDeviceGroupInfo m_spParentGroup;
    bool m_bAccepted = false;
    // Mirrors the rows of m_pSelectedTable; change both or neither.
    QList<TySpDeviceInfo> m_listSelected;
    // The devices offered in the left table, fetched again on each change of parent.
    QMap<int, TySpDeviceInfo> m_mapAll;
    QString m_strAllGroupGuid;

    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    SvContainer* m_pContainer = nullptr;
    QColor m_backgroundColour;
    QPen m_borderPen;
    QPen m_separatorPen;
    UI::Titlebar* m_pTitleBar = nullptr;
    UI::QColorComboBox* m_pParentBox = nullptr;
    QColorLineEdit* m_pNameEdit = nullptr;
    QColorLineEdit* m_pSearchEdit = nullptr;
    QCmnSetupTblView* m_pAllTable = nullptr;
    QCmnSetupTblView* m_pSelectedTable = nullptr;
    UI::QTextColorButton* m_pArrow = nullptr;
    UI::QTextColorButton* m_pOkButton = nullptr;
    UI::QTextColorButton* m_pCancelButton = nullptr;
    // Addressed by index in BuildLayout, so the order of creation counts.
    QList<QLabel*> m_labels;
    QLabel* m_pHintLabel = nullptr;
};
