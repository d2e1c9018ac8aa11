#pragma once

#include "CDeviceTyping.h"
#include "DiscoveryMetaTypes.h"
#include "QRegistrationFrameDlg.h"

#include <QList>
#include <QMap>
#include <QString>

class QColorLineEdit;
class QLabel;
class QSignalMapper;
class Scoutra;
namespace UI {
class QTextColorButton;
}

// "Add device": walks found devices whose login failed, one at a time, and registers the
// shown one with the login typed for it. A registered device leaves the list; the dialog
// closes after the last. Results leave only through signalDeviceRegister.
class QAddDeviceDlg : public QRegistrationFrameDlg
{
    Q_OBJECT

public:
    enum ButtonId { PreviousButton = 0, NextButton = 1, OkButton = 2, CancelButton = 3 };

    QAddDeviceDlg(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void setDeviceList(QList<_DEVICE_INFO_T> list);
    // Key of a found device (QDiscoveryForwarder::DeviceKey) to the GUID it keeps.
    void setRegisterdGuidMap(QMap<QString, QString> map) { m_registeredGuids = map; }
    void setDiscovery(Scoutra* discovery) { m_pDiscovery = discovery; }
    void setMultiDevice(bool multi) { m_bMultiDevice = multi; }
    bool isRunning() const { return m_bRunning; }
    void setRunning(bool bRun) { m_bRunning = bRun; }
    bool LoadToDlgItems(TySpDeviceInfo) { return true; }

    UI::QTextColorButton* Button(ButtonId id) const { return m_buttons[id]; }
    QColorLineEdit* LoginIdEdit() const { return m_pLoginId; }
    QColorLineEdit* PasswordEdit() const { return m_pPassword; }
    QLabel* TitleLine() const { return m_pValueLine; }
    QLabel* MessageLine() const { return m_pMessage; }

signals:
    void clicked(int id);
    void signalDeviceRegister(TySpDeviceInfo pDevInfo, DEVICE_INFO_T stInfo, int status);

public slots:
    void closeWindow();
    void slotClickedMenuButton(int id);

private:
    bool InitDlgItems();
    bool MakeEdits();
    bool MakeButtons();
    void MakeLabels();
    void BuildLayout();
    void ShowCurrent();
    void Step(int offset);
    void RegisterCurrent();
    // The probe of the converted record; a recorder that answered elsewhere is tried there.
    int ProbeLogin(const TySpDeviceInfo& device, const QString& answeringAddress);
    void RemoveCurrent();
    void EnableButtons(bool enable);

    QLabel* m_pDeviceLabel = nullptr;
    QLabel* m_pValueLine = nullptr;
    QLabel* m_pLoginLabel = nullptr;
    QLabel* m_pPasswordLabel = nullptr;
    QLabel* m_pMessage = nullptr;
    QColorLineEdit* m_pLoginId = nullptr;
    QColorLineEdit* m_pPassword = nullptr;
    UI::QTextColorButton* m_buttons[4] = {};
    QSignalMapper* m_pMapper = nullptr;
    QList<_DEVICE_INFO_T> m_records;
    int m_nCurrent = 0;
    _DEVICE_INFO_T m_current;
    QMap<QString, QString> m_registeredGuids;
    Scoutra* m_pDiscovery = nullptr;
    CDeviceTyping m_typing;
    bool m_bMultiDevice = false;
    bool m_bRunning = false;
};
