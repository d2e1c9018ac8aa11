#pragma once

#include "DeviceInfo.h"

#include <QDialog>
#include <QList>
#include <QPen>

class MapCtrlManager;
class QCmnSetupTblView;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
struct TEXT_BUTTON;
}
namespace UI {
class QTextColorButton;
class Titlebar;
}

// The "Group List" dialog: the device groups of the shown map with check boxes, closed by
// "Save" or "Cancel"; it records which one and changes nothing on the map.
class MapDeviceGroupListDlg : public QDialog
{
    Q_OBJECT

public:
    MapDeviceGroupListDlg(MapCtrlManager* manager, SvContainer* container, QWidget* parent);

    bool accepted() const { return m_bAccepted; }
    const QList<TySpDeviceInfo>& groupRows() const { return m_lstGroupRow; }
    QCmnSetupTblView* table() const { return m_pTable; }
    UI::QTextColorButton* saveButton() const { return m_pSaveButton; }
    UI::QTextColorButton* cancelButton() const { return m_pCancelButton; }
    // Whether the dialog was built; false after the failure message.
    bool built() const { return m_bBuilt; }

public slots:
    void slotOkButton();
    void slotCancelButton();
    void moveWindow(QPoint pt);
    void closeWindow();
    void slotCheckClicked(int selectRow, bool bCheck);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool Build();
    void FillRows();
    QWidget* NewButtonBar(const GUI_SKIN::TEXT_BUTTON* look);
    void ShowFailure();

    MapCtrlManager* m_pManager;
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin;
    QColor m_background;
    QPen m_borderPen;
    QPen m_separatorPen;
    UI::Titlebar* m_pTitlebar = nullptr;
    QCmnSetupTblView* m_pTable = nullptr;
    UI::QTextColorButton* m_pSaveButton = nullptr;
    UI::QTextColorButton* m_pCancelButton = nullptr;
    QList<TySpDeviceInfo> m_lstGroupRow;
    bool m_bAccepted = false;
    bool m_bBuilt = false;
};
