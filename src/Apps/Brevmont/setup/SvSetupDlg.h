#pragma once

#include "CWindowModes.h"
#include "SetupUxCallback.h"

#include <QColor>
#include <QDialog>
#include <QPen>
#include <QPoint>

class QBackupDlg;
class QDeviceDlg;
class QEventDlg;
class QGlobalConfig;
class QMapDlg;
class QSetupTab;
class QUserDlg;
class SvContainer;
struct SvSetupContainer;
namespace UI {
class QTextColorButton;
class Titlebar;
} // namespace UI

// The modal "Setup" window: five tabs over a private configuration, Save and Close. Save
// and closing collect the pages' changes and record which kinds changed (the change
// mask) in that configuration; closing always emits signalClose().
class SvSetupDlg : public QDialog, public SetupUxCallback
{
    Q_OBJECT

public:
    enum Tab { DevicesTab = 0, UserTab = 1, EventTab = 2, MapTab = 3, BackupTab = 4, TabCount = 5 };

    static SvSetupDlg* createNew(QWidget* parent, Qt::WindowFlags flags, SvContainer* container,
                                 QGlobalConfig* config);
    SvSetupDlg(QWidget* parent, Qt::WindowFlags flags, SvContainer* container, QGlobalConfig* config);
    ~SvSetupDlg() override;

    void onEnableWindow(bool enable) override;

    UI::Titlebar* TitleBar() const { return m_pTitleBar; }
    UI::QTextColorButton* SaveButton() const { return m_pSaveButton; }
    UI::QTextColorButton* CloseButton() const { return m_pCloseButton; }
    QSetupTab* TabWidget() const { return m_pTabWidget; }
    QDeviceDlg* DeviceHost() const { return m_pDeviceDlg; }
    QUserDlg* UserHost() const { return m_pUserDlg; }
    QEventDlg* EventHost() const { return m_pEventDlg; }
    QMapDlg* MapHost() const { return m_pMapDlg; }
    QBackupDlg* BackupHost() const { return m_pBackupDlg; }
    int CurrentMode() const { return m_nCurMode; }

signals:
    void signalClose();

public slots:
    void moveWindow(QPoint pt);
    void closeWindow();
    void slotSaveConfig();
    void slotCurrentTabChanged(int index);
    void setWindowMode(int flag);
    void setMaxMode(bool isReset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    bool InitDlgItems();
    bool MakeTitleBar();
    bool createTabWidget();
    bool MakeButtons();
    void BuildLayout();
    void CreateTabs();
    void LoadConfigData();
    // True when nothing more is to be done: nothing changed on Save, "No" on closing, or
    // an import is staged.
    bool SaveConfigData(bool save);
    quint16 CollectChangeMask();
    // The skin's size of id; 0 without a skin.
    int SkinSize(quint16 id) const;

    UI::Titlebar* m_pTitleBar = nullptr;
    UI::QTextColorButton* m_pSaveButton = nullptr;
    UI::QTextColorButton* m_pCloseButton = nullptr;
    QGlobalConfig* m_pConfig;
    QColor m_backgroundColor;
    QColor m_activeColor;
    QColor m_inactiveColor;
    quint8 m_nCurMode = 0;
    QPen m_borderPen;
    QSetupTab* m_pTabWidget = nullptr;
    QDeviceDlg* m_pDeviceDlg = nullptr;
    QUserDlg* m_pUserDlg = nullptr;
    QEventDlg* m_pEventDlg = nullptr;
    QBackupDlg* m_pBackupDlg = nullptr;
    QMapDlg* m_pMapDlg = nullptr;
    CWindowModes m_modes;
    SvSetupContainer* m_pSetupContainer;
    SvContainer* m_pContainer;
};
