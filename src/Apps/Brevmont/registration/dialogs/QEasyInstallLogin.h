#pragma once

#include "DeviceInfo.h"
#include "QBaseDialog.h"

#include <QList>

class QPirelButton;
class QPirelLabel;

namespace UI {

// "Smart Discovery" login. Type 0 asks for the one login a search tries on every device;
// type 1 walks the devices whose login failed, with Prev and Next, and asks for another
// login for the one shown. It only collects input: the caller probes and registers.
class QEasyInstallLogin : public QBaseDialog
{
    Q_OBJECT

public:
    enum eType : int { eSearchLogin = 0, eRetryLogin = 1 };

    QEasyInstallLogin(QWidget* parent, eType type);

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;

    void setDeviceList(QList<TySpDeviceInfo> devices);
    void removeDeviceInfo(TySpDeviceInfo device);
    void setErrorCode(int code);
    void setDeviceName(const QString& name, const QString& address, const QString& zeroConfAddress);
    void setAllBtnStatus(bool enable);
    void adjustPrevNextBtnStatus();

signals:
    void signalStartEasyInstall(const QString& sId, const QString& sPW);
    void signalTryDeviceLogin(TySpDeviceInfo spDevice, const QString& sId, const QString& sPW);

public slots:
    void slotClickedBtnClose();
    void slotClickedBtnOk();
    void slotClickedBtnCancel();
    void slotClickedBtnPrev();
    void slotClickedBtnNext();

private:
    void ShowCurrentDevice();
    QPirelButton* MakeStepButton(unsigned int imageId);

    eType m_eType;
    QPirelButton* m_pPrevButton = nullptr;
    QPirelButton* m_pNextButton = nullptr;
    QPirelLabel* m_pDeviceLabel = nullptr;
    QList<TySpDeviceInfo> m_listDevices;
    int m_nCurrent = -1;
};

} // namespace UI
