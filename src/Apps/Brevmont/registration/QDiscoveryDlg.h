#pragma once

#include "CDeviceTyping.h"
#include "CFoundDevice.h"
#include "DeviceInfo.h"
#include "DiscoveryMetaTypes.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPen>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>

class QDeviceRegisterGroupDlg;
class QDeviceTblView;
class QLabel;
class QLoaddingDlg;
class QSignalMapper;
class QColorIpEdit;
class Scoutra;
struct SvSetupContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QColorCheckBox;
class QColorComboBox;
class QTextColorButton;
class Titlebar;
} // namespace UI

// The "Device Search" dialog of the devices page: searches the network through the page's
// discovery library, lists found devices in an optional IPv4 range and marks registered
// ones. Deletes itself when closed. GUI thread only.
class QDiscoveryDlg : public QDialog
{
    Q_OBJECT

public:
    enum ButtonId { RangeSearchButton = 0, ReloadButton = 1, AddDeviceButton = 2, CloseButton = 3 };

    QDiscoveryDlg(QWidget* parent, Qt::WindowFlags flags);
    ~QDiscoveryDlg() override;

    void setParentDlg(QDeviceRegisterGroupDlg* dlg) { m_pParentDlg = dlg; }
    void setDiscovery(Scoutra* discovery) { m_pDiscovery = discovery; }
    void SetRegisterDeviceList(QStringList macList);

    void StartDiscovery();
    void StopDiscovery();
    void ReloadDiscovery();
    void RemoveAllDiscovery();
    bool IsStartDiscovery() const;
    unsigned char GetSelectVendor() const { return m_ucSearchType; }
    void UpdateDiscovery(_DEVICE_INFO_T record);

    void StartIpFilterSearch();
    void SetIpFilter(QString from, QString to);
    void SetStartIpFilter(QString from);
    void SetEndIpFilter(QString to);
    bool IsIpFilterValidate(QString address) const;

    void BindDiscoveryData(_DEVICE_INFO_T record, bool isNew);

    // Registers the rows the operator means; those whose login failed go to "Add device".
    void RegisterDevice();
    void AddDeviceQuery(QList<_DEVICE_INFO_T> records, QMap<QString, QString> registeredGuids);

    // Sends the typed network settings to the rows meant, the address raised by one per device.
    void AssignIpDevice();
    // Maintenance requests for the rows the operator means, after a Yes/No question.
    void ResetDevice();
    void ReStartDevice();
    void FactoryDefaultDevice();

    QLoaddingDlg* execLoadDialog(QString text);

    QDeviceTblView* Table() const { return m_pTable; }
    UI::QTextColorButton* Button(ButtonId id) const { return m_buttons[id]; }
    UI::QColorCheckBox* RangeCheckBox() const { return m_pRangeCheck; }
    UI::QColorComboBox* SearchKindBox() const { return m_pSearchKind; }
    QColorIpEdit* RangeStartEdit() const { return m_pRangeStart; }
    QColorIpEdit* RangeEndEdit() const { return m_pRangeEnd; }
    QLabel* CountLabel() const { return m_pCountLabel; }

    // A dotted address as one number, a.b.c.d = a*2^24 + b*2^16 + c*2^8 + d; missing or
    // non-numeric parts count 0.
    static quint64 AddressNumber(const QString& address);

signals:
    void clicked(int id);
    void signalDeviceRegister(TySpDeviceInfo device, int result);

public slots:
    void moveWindow(QPoint offset);
    void closeWindow();
    void slotPopupMenu(int command);
    void slotClickedMenuButton(int id);
    void slotDiscoverySelectChange(int) {}
    void slotSearchSelectChange(int mode);
    void slotDiscovery(DEVICE_INFO_T record);
    void slotCheckChanged(int state);
    void slotIpFilterFromTextChanged(const QString& text);
    void slotIpFilterToTextChanged(const QString& text);
    void slotExitLoadDialog();
    void slotDeviceRegister(TySpDeviceInfo device, DEVICE_INFO_T record, int result);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    bool InitDlgItems();
    bool MakeTitleBar();
    bool MakeButtons();
    bool MakeEdits();
    void MakeTable();
    bool MakeSearchKindBox();
    bool MakeRangeCheckBox();
    void BuildLayout();
    bool IsRegistered(const _DEVICE_INFO_T& record);
    // The login of the chosen search kind: the default one, or the login question's answer
    // for ONVIF; false when the question was not answered.
    bool AskSearchLogin(CFoundDevice::Login* login) const;
    void StartSearch(const CFoundDevice::Login& login);
    // Registers one found device; a failure joins the records for "Add device".
    void RegisterOne(_DEVICE_INFO_T record, QList<_DEVICE_INFO_T>* failed, QMap<QString, QString>* guids);
    void MarkRegistered(const QString& mac, const _DEVICE_INFO_T& record);
    void Warn(const QString& text);
    void RunMaintenance(int command);
    // One request to the device of the record.
    void RunRequest(const _DEVICE_INFO_T& record, const std::function<void()>& request);
    void CloseWaitDialog();
    void ShowCount();

    Scoutra* m_pDiscovery = nullptr;
    QDeviceTblView* m_pTable = nullptr;
    UI::QTextColorButton* m_buttons[4] = {};
    QSignalMapper* m_pButtonMapper = nullptr;
    UI::QColorCheckBox* m_pRangeCheck = nullptr;
    UI::QColorComboBox* m_pSearchKind = nullptr;
    QColorIpEdit* m_pRangeStart = nullptr;
    QColorIpEdit* m_pRangeEnd = nullptr;
    QLabel* m_pTildeLabel = nullptr;
    QLabel* m_pCountLabel = nullptr;
    UI::Titlebar* m_pTitleBar = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    SvSetupContainer* m_pSetupContainer = nullptr;
    QColor m_backgroundColour;
    QPen m_borderPen;
    QPen m_separatorPen;
    // The registered devices by MAC key, and by address once a device without a MAC asked.
    QSet<QString> m_registeredMacs;
    QSet<QString> m_registeredAddresses;
    bool m_bAddressesKnown = false;
    quint64 m_nRangeStart = 0;
    quint64 m_nRangeEnd = 0;
    bool m_bRegistering = true;
    unsigned char m_ucSearchType = 0;
    QDeviceRegisterGroupDlg* m_pParentDlg = nullptr;
    // Closing it by a key deletes it; the pointer then reads null.
    QPointer<QLoaddingDlg> m_pWaitDlg;
    bool m_bCancelled = false;
    // A registration or maintenance loop runs; buttons and menu wait for it.
    bool m_bBusy = false;
    CDeviceTyping m_typing;
};
