#pragma once

#include "UpgradeInfo.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPen>

class CFirmwareCopy;
class QUpgradeTblView;
class SvSetupContainer;

namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QTextColorButton;
class Titlebar;
}

// The "F/W Upgrade" dialog: asks once for the file of a run (model, device count, file
// name, size, SHA-256), then opens each device's setup session, starts the upload from a
// private copy of the file and follows each device's progress and result, queued from the
// plug-ins' threads, in its table. One record and one row per device GUID. GUI thread.
class QFwUpgradeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit QFwUpgradeDlg(QWidget* parent);

    // Checks the records' file, asks, and on Yes binds the records and starts their
    // uploads. False, binding nothing, for an empty list, a file that cannot be read or is
    // empty (after a message), No, or a dialog built without its table.
    bool BindUpgradeItems(QList<_UPGRADE_INFO_T> items);
    // Whether an upload of a bound device still runs.
    bool IsRunning() const;

    QUpgradeTblView* Table() const { return m_pUpgradeTable; }
    UI::QTextColorButton* CloseButton() const { return m_pCloseButton; }
    UI::Titlebar* TitleBar() const { return m_pTitlebar; }

    // Set when the title bar closed the dialog with no upload running.
    bool m_bCanceled = false;

public slots:
    void slotCloseButton();
    void moveWindow(QPoint offset);
    void closeWindow();
    void slotFWUpdateProgress(QString guid, quint32 percent);
    void slotFWUpdateStatus(QString guid, YVO_FWUPGRADE_REASON_TYPE reason);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool InitDlgItems();
    void BuildLayout();
    // The private copy of the chosen file, made behind a box with its progress and a Cancel;
    // null, after a message that says why unless the operator cancelled, when there is none.
    CFirmwareCopy* ReadFirmware(const QString& path);
    bool Confirm(const QString& model, int devices, const CFirmwareCopy& copy);
    void Message(int icon, const QString& text);
    // Centres a box on the dialog, shown or not: a hidden window is no place Qt centres on.
    void PlaceBox(QDialog& box) const;
    // Binds one record and starts its upload (the lock held); a failed start shows "Failed".
    void Bind(_UPGRADE_INFO_T item, CFirmwareCopy* copy);
    bool Start(const _UPGRADE_INFO_T& item, const QString& file, QString* problem);
    _UPGRADE_INFO_T* Find(const QString& guid);
    void Fail(_UPGRADE_INFO_T& record, const char* where, const QString& reason);

    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    SvSetupContainer* m_pSetupContainer = nullptr;
    QColor m_colorBackground;
    QPen m_penBorder;
    QPen m_penSeparator;
    QUpgradeTblView* m_pUpgradeTable = nullptr;
    QList<_UPGRADE_INFO_T> m_listUpgradeInfo;
    UI::QTextColorButton* m_pCloseButton = nullptr;
    UI::Titlebar* m_pTitlebar = nullptr;
};
