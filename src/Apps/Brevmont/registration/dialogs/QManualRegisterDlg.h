#pragma once

#include "CDeviceTyping.h"
#include "DeviceInfo.h"
#include "_CONNECTION_INFO_T.h"

#include <QColor>
#include <QDialog>
#include <QPen>
#include <QStringList>

#include <memory>

class QBoxLayout;
class QColorLineEdit;
class QDeviceInfo;
class QDeviceRegisterGroupDlg;
class QLabel;
class QLoaddingDlg;
class QSignalMapper;
class QVBoxLayout;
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

// "Add device" / "Modify device": one device entered by its address (or a recorder by its
// name-service id), its login tested, its description loaded from the device, and the
// finished record handed to the opening page.
class QManualRegisterDlg : public QDialog
{
    Q_OBJECT

public:
    enum Mode : unsigned char { Add = 0, Modify = 1 };
    enum Button { TestButton = 0, LoadButton = 1, OkButton = 2, CancelButton = 3 };

    QManualRegisterDlg(QWidget* parent, Qt::WindowFlags flags, unsigned char mode);

    // 1 done; -1 in modify mode without a record.
    int LoadToDlgItems(QSharedPointer<DEVICE_INFO> record);
    void setDeviceInfoFromUi();
    void SetRegisterDeviceList(QStringList devices) { m_registered = std::move(devices); }
    void setParentDlg(QDeviceRegisterGroupDlg* page) { m_pParentPage = page; }
    void SetDiscovery(Scoutra* discovery) { m_pDiscovery = discovery; }
    int DuplicateCheck() const { return 0; }
    QLoaddingDlg* execLoadDialog(QString text);

    void ConnectDeviceTest();
    void LoadDevice();
    void SaveDevice();
    int RegisterDevice();
    void ModifyDevice();
    bool UpdateChildDevice(QSharedPointer<DEVICE_INFO> record);

    TySpDeviceInfo DeviceInfo() const { return m_device; }

signals:
    void clicked(int id);
    void signalDeviceRegister(TySpDeviceInfo device, int code);
    void signalDeviceModify(TySpDeviceInfo device, int code);

public slots:
    void slotDeviceTypeChanged(int index);
    void slotKelpoStateChanged(int state);
    void slotClickedMenuButton(int id);
    void moveWindow(QPoint delta);
    void closeWindow();
    void slotConnectProtocolChanged(int) {}
    void slotHighStreamChanged(int) {}
    void slotLowStreamChanged(int) {}
    void slotNvrChannelChanged(int) {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool BuildWidgets();
    bool MakeEdits();
    bool MakeButtons();
    bool MakeLists();
    void MakeLabels();
    bool MakeCheckBoxes();
    QColorLineEdit* MakeEdit(const char* name, int width);
    UI::QColorComboBox* MakeList(const char* name, int width);
    QLabel* MakeLabel(const QString& text, int width);
    void BuildLayout();
    QWidget* MakeSection(QVBoxLayout* outer, QVBoxLayout** column);
    QWidget* AddRow(QBoxLayout* column, QLabel* label, QWidget* field, int height = 0);
    void FillTypeList();
    void ApplyLook(int item);
    void ApplyAddModeValues(int item);
    void KeepStreams(const DEVICE_INFO& record);
    int PositionOfItem(int item) const;
    int SelectedItem() const;
    QString RecorderModelName() const;
    void FillStreamLists(int count);
    void FillChannelList(const QList<int>& channels);
    void SelectByData(UI::QColorComboBox* list, int data);
    void ReadType(int item);

    int Probe() const;
    void ShowMessage(int icon, const QString& text);
    static void CloseWait(QLoaddingDlg*& wait);
    QString LoadFromDevice(QLoaddingDlg*& wait);
    // Where the description is asked: the looked-up address when there is one.
    _CONNECTION_INFO_T Connection(const QString& lookedUp) const;
    // The device's description, asked off the GUI thread; code takes the request's result
    // (left as it was without a discovery object).
    std::unique_ptr<QDeviceInfo> FetchDescription(_CONNECTION_INFO_T connection, int* code) const;
    int LoadOnvifMedia();
    static QString LoadFailure(int code);
    void FillFormFromDevice(const _CONNECTION_INFO_T& connection, QLoaddingDlg*& wait);
    void ReconcilePorts(QLoaddingDlg*& wait);
    void FillLoadedStreams(int count);
    QString FormCheck() const;
    void SetDefaultModelType();
    bool PrepareStreams();
    void SyncPorts();

    const unsigned char m_mode;
    int m_nDeviceType = -1;
    SvSetupContainer* m_pContext = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QColor m_background;
    QPen m_borderPen;
    QPen m_separatorPen;

    UI::Titlebar* m_pTitleBar = nullptr;
    QSignalMapper* m_pMapper = nullptr;
    QWidget* m_sections[5] = {};
    QWidget* m_pOnvifRow = nullptr;
    QWidget* m_pSearchRow = nullptr;
    QWidget* m_pKelpoUseRow = nullptr;
    QWidget* m_pKelpoIdRow = nullptr;

    UI::QColorComboBox* m_pTypeList = nullptr;
    UI::QColorComboBox* m_pProtocolList = nullptr;
    UI::QColorComboBox* m_pHighList = nullptr;
    UI::QColorComboBox* m_pLowList = nullptr;
    UI::QColorComboBox* m_pChannelList = nullptr;
    QColorLineEdit* m_pName = nullptr;
    QColorLineEdit* m_pLoginId = nullptr;
    QColorLineEdit* m_pOnvifUri = nullptr;
    QColorLineEdit* m_pKelpoId = nullptr;
    QColorLineEdit* m_pAddress = nullptr;
    QColorLineEdit* m_pSetupPort = nullptr;
    QColorLineEdit* m_pSearchPort = nullptr;
    QColorLineEdit* m_pCallbackPort = nullptr;
    QColorLineEdit* m_pVideoPort = nullptr;
    QColorLineEdit* m_pPassword = nullptr;
    UI::QColorCheckBox* m_pSsl = nullptr;
    UI::QColorCheckBox* m_pKelpoUse = nullptr;
    UI::QTextColorButton* m_buttons[4] = {};
    QList<QLabel*> m_labels;

    CDeviceTyping m_typing;
    Scoutra* m_pDiscovery = nullptr;
    TySpDeviceInfo m_device;
    QStringList m_registered;
    QDeviceRegisterGroupDlg* m_pParentPage = nullptr;
};
