#pragma once

#include "EventInType.h"
#include "EventOutType.h"
#include "EventPolicyStruct.h"
#include "QSetupTblViewBase.h"

#include <Basis/Common/EnumString.h>

#include <QModelIndexList>

class QDialog;
class QEventTblDelegate;
class QEventTblHeaderView;
class QEventTblModel;
class QEventTblProxyModel;
class QStandardItem;
namespace UI {
class QColorComboBox;
class QEventTargetDialog;
}

// The table of event policies: a check box, the event-in selector, the source devices,
// the event-out selector and the target per row. Rows hold the configuration's own
// policies, so the selectors and the setting dialogs change them in place. The selectors
// are made lazily by the delegate and registered with the model. GUI thread only.
class QEventTblView : public QSetupTblViewBase
{
    Q_OBJECT

public:
    enum eEventInIndex : int {
        EVENTIN_ALARM1 = 0,
        EVENTIN_ALARM2,
        EVENTIN_MOTION,
        EVENTIN_TRIGGER,
        EVENTIN_VA_LINE,
        EVENTIN_VA_FIELD,
        EVENTIN_VA_ABSENT,
        EVENTIN_AUDIO,
        EVENTIN_COUNT,
    };
    enum eEventOutIndex : int {
        EVENTOUT_PTZ = 0,
        EVENTOUT_POPUP,
        EVENTOUT_EVENT_SPOT,
        EVENTOUT_TRIGGER,
        EVENTOUT_SOUND,
        EVENTOUT_ERECORD,
        EVENTOUT_COUNT,
    };

    QEventTblView(QWidget* parent, SvContainer* container);

    // Row -1 appends.
    void insertEventItem(int row, TySpEventPolicy policy);
    // Deletes the policies of the selected rows and of the ticked rows the filter shows,
    // from the setup configuration and from the table.
    void deleteEventItem();
    // Removes every row and unregisters its selectors.
    void clearEventItems();

    static eEventInType GetEventInTypeFromIndex(eEventInIndex index);
    static eEventOutType GetEventOutTypeFromIndex(eEventOutIndex index);
    static eEventInIndex GetEventInIndexFromType(eEventInType type);
    static eEventOutIndex GetEventOutIndexFromType(eEventOutType type);
    // Whether the event-in selector shows the add-more button for the type.
    static bool HasEventInValues(int type);

    QModelIndexList GetSelectedIndexes() const;
    static QString CreateEventDeviceString(QList<TySpDeviceInfo> devices);
    static QString CreateEventOutDeviceString(TySpEventPolicy policy);

    QEventTblModel* ItemModel() const { return m_pModel; }
    QEventTblProxyModel* Proxy() const { return m_pProxy; }
    QEventTblHeaderView* Header() const { return m_pHeader; }

public slots:
    void slotSelectAllCheckBox(bool checked);
    void slotClickedAddMoreButton(const QModelIndex& index);
    void slotEventInIndexChanged(int position);
    void slotEventOutIndexChanged(int position);
    void slotEventComboClicked();

protected:
    int ListRowCount() const override;

private:
    // The source cell of the selector that sent the signal; invalid for an unknown one.
    QModelIndex SenderCell() const;
    TySpEventPolicy PolicyAt(const QModelIndex& sourceCell) const;
    // The type the row's selector in the column shows; the policy's when it shows none.
    int SelectedType(int row, int column, const tagEventPolicyStruct& policy) const;
    void EditEventInValue(tagEventPolicyStruct& policy, int type);
    void EditSourceDevices(tagEventPolicyStruct& policy, QStandardItem* cell);
    void EditTarget(tagEventPolicyStruct& policy, QStandardItem* cell, int type);
    void EditSound(tagEventPolicyStruct& policy);
    // Runs a target dialog; false when it ended otherwise than with a device chosen by OK.
    bool RunTargetDialog(UI::QEventTargetDialog* dialog, tagEventPolicyStruct& policy, int extraHeight);
    // Fixes the dialog's height to the view's plus extra and centres it 100 px above the view.
    void PlaceDialog(QDialog* dialog, int extraHeight) const;
    void ShowAddMore(const QModelIndex& sourceCell, bool show);

    QEventTblModel* m_pModel = nullptr;
    QEventTblProxyModel* m_pProxy = nullptr;
    QEventTblHeaderView* m_pHeader = nullptr;
    QEventTblDelegate* m_pDelegate = nullptr;
};

template <>
void EnumString<QEventTblView::eEventInIndex>::RegisterEnumerators();
template <>
void EnumString<QEventTblView::eEventOutIndex>::RegisterEnumerators();
