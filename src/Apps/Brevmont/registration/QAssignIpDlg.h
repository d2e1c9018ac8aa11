#pragma once

#include "DiscoveryMetaTypes.h"

#include <QColor>
#include <QDialog>
#include <QPen>
#include <QString>

class QColorIpEdit;
class QLabel;
class QVBoxLayout;
struct SvSetupContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QColorCheckBox;
class QTextColorButton;
class Titlebar;
} // namespace UI

// "Assign IP Address": collects the address, mask and gateway (or DHCP) to send to found
// devices; sends and checks nothing. One device is shown in single-select; several get a
// note instead. The caller reads the results after exec().
class QAssignIpDlg : public QDialog
{
    Q_OBJECT

public:
    // device is not owned and must outlive the dialog.
    QAssignIpDlg(QWidget* parent, Qt::WindowFlags flags, _DEVICE_INFO_T* device, unsigned char loadMode);

    void setMultiSelect(bool multi);
    void LoadToDlgItems();
    void setColors();

    QColorIpEdit* AddressEdit() const { return m_pAddress; }
    QColorIpEdit* MaskEdit() const { return m_pMask; }
    QColorIpEdit* GatewayEdit() const { return m_pGateway; }
    UI::QColorCheckBox* DhcpCheckBox() const { return m_pDhcp; }
    UI::QTextColorButton* OkButton() const { return m_pOk; }
    UI::QTextColorButton* CancelButton() const { return m_pCancel; }
    QWidget* DeviceSection() const { return m_pDeviceSection; }
    QWidget* NoteSection() const { return m_pNoteSection; }
    QLabel* ValueLabel(int index) const { return m_values[index]; }

    QString strIPAddress;
    QString strSubnetMask;
    QString strGateway;
    bool bUseDhcp = false;

public slots:
    void slotOk();
    void slotCancel();
    void slotUseDhcp(int state);
    void moveWindow(QPoint offset);
    void closeWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initialize();
    bool InitDlgItems();
    bool MakeEdits();
    bool MakeButtons();
    void MakeLabels();
    bool MakeCheckBox();
    void BuildLayout();
    QWidget* AddSection(QVBoxLayout* column, const QMargins& margins);
    QLabel* Caption(int index);

    SvSetupContainer* m_pContext = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    UI::Titlebar* m_pTitleBar = nullptr;
    QColor m_background;
    QPen m_borderPen;
    QPen m_separatorPen;
    UI::QTextColorButton* m_pOk = nullptr;
    UI::QTextColorButton* m_pCancel = nullptr;
    QColorIpEdit* m_pAddress = nullptr;
    QColorIpEdit* m_pMask = nullptr;
    QColorIpEdit* m_pGateway = nullptr;
    UI::QColorCheckBox* m_pDhcp = nullptr;
    QWidget* m_pDeviceSection = nullptr;
    QWidget* m_pNoteSection = nullptr;
    QWidget* m_pEditSection = nullptr;
    QWidget* m_pButtonSection = nullptr;
    QLabel* m_captions[8] = {};
    QLabel* m_values[4] = {};
    QLabel* m_pNote = nullptr;
    unsigned char m_ucLoadMode = 0;
    bool m_bMultiSelect = false;
    _DEVICE_INFO_T* m_pDevice = nullptr;
};
