#pragma once

#include "CDeviceMaintenance.h"
#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "DiscoveryMetaTypes.h"
#include "QAddGroupCallback.h"
#include "QMenuDialog.h"

#include "Scoutra/IDeviceInfoCallback.h"

#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QStringList>

class QAddGroupDlg;
class QColorLineEdit;
class QFwUpgradeDlg;
class QGroupTreeView;
class QLoaddingDlg;
class QPollingCameraStatus;
class QSetupDeviceTreeView;
class QSignalMapper;
class Scoutra;

// The Devices page of the setup window: the group tree, the device list of the current
// group (one list per group, "All Group" holding every device), the group and device
// buttons and the search field. Registers, changes, checks and removes devices in the
// setup configuration and writes the page's devices and groups back into it on save.
// GUI thread only, except onDiscovery and onDeviceInfo (the discovery library's threads).
class QDeviceRegisterGroupDlg : public QMenuDialog, public QAddGroupCallback, public IDeviceInfoCallback
{
    Q_OBJECT

public:
    enum MenuButton {
        AddGroupButton = 0,
        ModifyGroupButton = 1,
        DeleteGroupButton = 2,
        SearchButton = 3,
        AddDeviceButton = 4,
        ModifyDeviceButton = 5,
        DeleteButton = 6,
    };
    enum PopupEntry {
        ModifyEntry = 0, DeleteEntry = 1, CheckEntry = 2, QuickViewEntry = 6, FirmwareEntry = 7, WebPageEntry = 9
    };

    QDeviceRegisterGroupDlg(QWidget* parent, Qt::WindowFlags flags);
    ~QDeviceRegisterGroupDlg() override;

    // Status of a device row for a login result code: 0 for 0, 2 for 103, else 1.
    static int StatusOfCode(int code);

    // Configuration load and save.
    void UpdateData(bool flag) override;
    int SaveToDlgItems(QGlobalConfig* config, bool flag) override;
    int LoadToDlgItems(QGlobalConfig* config) override;
    int SaveDeviceData(QGlobalConfig* config);
    int SaveDeviceGroupData(QGlobalConfig* config);
    bool AddDeviceAllGroup();
    bool AddGroup(TySpDeviceGroupInfo parent, TySpDeviceGroupInfo group);
    bool AddDeviceAllGroup(TySpDeviceGroupInfo parent, TySpDeviceGroupInfo group);
    bool UpdateGroup(TySpDeviceGroupInfo oldGroup, TySpDeviceGroupInfo replacement);
    void setCurrentDeviceGroup(QString groupGuid);

    // Interfaces of the discovery library and the add-group dialog.
    void onDeviceInfo(unsigned char status, QDeviceInfo* description) override;
    void onDiscovery(_DEVICE_INFO_T* device) override;
    void onBindingItems(QString groupGuid, QMap<int, TySpDeviceInfo>& devices) override;

    // Device rows.
    QStringList GetRegisterIPList(QString);
    QStringList SetRegisterMacList(QString guid);
    bool AddDevice(TySpDeviceInfo device, int code, bool currentOnly);
    bool AddDeviceStreams(TySpDeviceInfo device, bool currentOnly);
    bool AddChildDevice(TySpDeviceInfo parent, TySpDeviceInfo child, bool currentOnly);
    bool IsExistDevice(TySpDeviceInfo device);
    bool UpdateDevice(TySpDeviceInfo device);
    bool UpdateDeviceStatus(TySpDeviceInfo device, int code);
    void DeviceRegisterNotCameraName(TySpDeviceInfo device, int code);

    // The operations behind the buttons and the device menu.
    bool AddGroup();
    bool UpdateGroup();
    bool DeleteGroup();
    void SearchDevice();
    void ManualRegisterDevice(int type);
    void RemoveDevice();
    void CheckDevice();
    void CheckDevice(TySpDeviceInfo device);
    void LaunchQuickView();
    // Maintenance requests to the picked devices, after a question; those that do not
    // acknowledge are named in one box at the end.
    void ResetDevice();
    void ReStartDevice();
    void FactoryDefaultDevice();
    // The picked devices' own web pages in the desktop browser.
    void RemoteSetting();
    // Upgrades the picked devices of one model with a firmware file the operator picks.
    void FirmwareUpgrade();
    QFwUpgradeDlg* FirmwareDialog() const { return m_pFwUpgradeDlg; }

    QGroupTreeView* GroupTree() const { return m_pGroupTree; }
    QSetupDeviceTreeView* DeviceTree() const { return m_pDeviceTree; }
    QColorLineEdit* SearchEdit() const { return m_pSearchEdit; }
    QWidget* Button(MenuButton type) const;
    QString AllGroupKey() const { return m_strAllGroupKey; }
    Scoutra* Discovery() const { return m_pScoutra; }
    QLoaddingDlg* LoadingDlg() const { return m_pLoadingDlg; }
    QPollingCameraStatus* Polling() const { return m_pPolling; }

signals:
    void clicked(int type);
    void signalDiscovery(DEVICE_INFO_T device);

public slots:
    void slotClickedMenuButton(int type);
    void slotSearchEditButton();
    void slotCurrentGroupChanged(QString groupGuid);
    void slotDeviceRegister(TySpDeviceInfo device, int code);
    void slotDeviceMenualRegister(TySpDeviceInfo device, int code);
    void slotDeviceModify(TySpDeviceInfo device, int code);
    void slotPopupMenu(int entry);
    void slotCheckDevice(TySpDeviceInfo device);
    void slotExitLoadDialog();
    void slotPollingListWanted();
    void slotFirmwareVersion(QString guid, QString version);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initialize();
    bool InitDlgItems();
    bool CreateEditItems();
    bool CreateButtonItems();
    void CreateTableItems();
    void BuildLayout();

    void Register(TySpDeviceInfo device, int code, bool nameByModel);
    qint64 NextTempIndex();
    QList<QModelIndex> PickedRows() const;
    // The login probe, off the GUI thread; the progress box's close button ends it at once.
    int CheckLogin(const TySpDeviceInfo& device) const;
    void EnableWindow(bool enable);
    TySpDeviceGroupInfo AllGroupRecord() const;
    QList<TySpDeviceInfo> PageDevices();
    // Leaves out the page's temporary devices whose GUID is no longer shown.
    void DropUnsavedRemovals(QGlobalConfig* config, const QSet<QString>& shown);
    static void GiveKey(QGlobalConfig* config, TySpDeviceInfo& device);
    void RunGroupDialog(QAddGroupDlg* dialog, bool disableWindow);
    // Puts each device into the current group's list, in order; a recorder's channel goes
    // below its recorder when that is in the list too, else on a row of its own.
    void FillGroupList(const QList<TySpDeviceInfo>& devices);
    static QSet<QString> GuidsOf(const QList<TySpDeviceInfo>& devices);
    void ShowLoneChannel(const TySpDeviceInfo& channel);
    void OpenLoadingBox(const QString& text);
    void CloseLoadingBox();
    void RunMaintenance(int command);
    // The devices behind the rows, first to last: a channel counts as its recorder, each once.
    QList<TySpDeviceInfo> MaintenanceTargets(const QList<QModelIndex>& rows);
    // Blocks up to the request's time-out: the run calls it off the GUI thread.
    bool SendMaintenance(const CDeviceMaintenance::Record& record, const TySpDeviceInfo& device);
    void StartPolling();
    void StopPolling();

    QColorLineEdit* m_pSearchEdit = nullptr;
    QSignalMapper* m_pButtonMapper = nullptr;
    QGroupTreeView* m_pGroupTree = nullptr;
    QSetupDeviceTreeView* m_pDeviceTree = nullptr;
    Scoutra* m_pScoutra = nullptr;
    QGlobalConfig* m_pGlobalConfig = nullptr;
    QWidget* m_pModifyGroupButton = nullptr;
    QWidget* m_pDeleteGroupButton = nullptr;
    QLoaddingDlg* m_pLoadingDlg = nullptr;
    QPollingCameraStatus* m_pPolling = nullptr;
    bool m_bExitLoading = false;
    // Kept between runs: it follows the uploads that still run.
    QFwUpgradeDlg* m_pFwUpgradeDlg = nullptr;
    QString m_strAllGroupKey;
    // Devices this page registered that are still temporary; a save drops those no list holds.
    QList<TySpDeviceInfo> m_listRegistered;
};
