#pragma once

#include "DeviceInfo.h"
#include "eTreeDataType.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QReadWriteLock>

class QEasyInstallEx;
class QStandardItem;

namespace UI {

class JvDeviceTreeView;
class QAnimateImage;
class QEasyInstallLogin;

// Smart Discovery in the device tree: asks for one login, runs the easy-install engine,
// shows a search row and a row per found device, registers and connects every device that
// accepts the login, offers the others for another login at the end and clears what was
// not registered. Only a level-0 operator may start it.
class JvDeviceTreeEasyInstall : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kSmartDiscovery = "Smart Discovery";

    explicit JvDeviceTreeEasyInstall(JvDeviceTreeView* tree);

    // The header button: stops a running search, else starts one.
    void slotHeaderButtonClicked(const QString& text);
    void startEasyInstall();
    void stopEasyInstall();
    bool IsDoingEasyInstall() const { return m_bSearching; }
    void toggleEasyInstallBtn(bool idle);
    void setEasyInstallGif();
    void removeEasyInstallGif();
    void addEasyInstallItem(int row, TySpDeviceInfo device, eTreeDataType kind);
    // The found device of the MAC text (any letter case), else of the ONVIF identity.
    TySpDeviceInfo getEasyInstallDevInfo(const QString& key) const;

public slots:
    void slotStartEasyInstall(const QString& id, const QString& password);
    void slotDiscoveryDevice(TySpDeviceInfo spDeviceInfo);
    void slotGetDeviceInfo(TySpDeviceInfo spDeviceInfo);
    void slotDiscoveryDeviceFaildReason(const QString sMAC, const QString text, const int nRet);
    void slotFinishDiscovery();
    void slotTryDeviceLogin(TySpDeviceInfo device, const QString& id, const QString& password);
    void slotEasyInstallExFinished(int nResult);

private:
    static bool MayStart();
    void MakeEngine();
    // Depth-first over all levels; null when no row matches.
    QStandardItem* FindRow(const std::function<bool(QStandardItem*)>& match) const;
    QStandardItem* RowOfDevice(const TySpDeviceInfo& complete) const;
    bool ShownAlready(const TySpDeviceInfo& found) const;
    void Register(QStandardItem* row, const TySpDeviceInfo& found, const TySpDeviceInfo& complete);
    void RemoveUnregisteredRows(QStandardItem* parent);
    void WriteLog(int kind) const;
    void Report(const QString& text);

    JvDeviceTreeView* m_pTree;
    QEasyInstallEx* m_pEngine = nullptr;
    QAnimateImage* m_pAnimation = nullptr;
    QList<TySpDeviceInfo> m_listFound;
    mutable QReadWriteLock m_foundLock;
    QPointer<QEasyInstallLogin> m_pRetryDialog;
    bool m_bSearching = false;
    bool m_bActive = false;  // from the start until the finishing steps ran once
};

} // namespace UI
