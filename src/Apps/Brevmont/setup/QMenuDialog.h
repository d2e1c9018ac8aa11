#pragma once

#include "DeviceInfo.h"
#include "FavoriteStruct.h"
#include "QButtonItem.h"
#include "UserGroupStruct.h"
#include "UserInfo.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPen>

#include <deque>

class QGlobalConfig;
struct SvSetupContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// The base of every setup page: a dialog embedded in its host, loaded from a
// configuration, asked for its changes and told when it becomes visible through the
// virtual hooks below. Escape does not close a page.
class QMenuDialog : public QDialog
{
    Q_OBJECT

public:
    QMenuDialog(QWidget* parent, Qt::WindowFlags flags);
    ~QMenuDialog() override;

    // Shows or hides the page unless it already is in that state; answers the shown flag
    // when nothing changed, else true.
    bool ShowWindow(bool show);
    bool IsShow() const { return m_bShow; }
    bool IsHide() const { return !m_bShow; }
    // Reads the background colour, the line pen and the font from the skin again.
    void SetBasicColors();
    void DeleteAllMenu();
    // What the page says when it refuses its input; a host shows it in a warning box.
    QString MessageText() const { return m_strMessage; }

    void reject() override;
    virtual void UpdateData(bool flag);
    virtual bool IsChange();
    virtual bool InitDlgItem();
    virtual int ApplyDlgItem();
    virtual int SaveToDlgItems();
    // Non-zero when the page's part of the configuration changed.
    virtual int SaveToDlgItems(QGlobalConfig* config, bool flag);
    virtual int LoadToDlgItems(QGlobalConfig* config);
    // The pages of the user dialog.
    virtual int LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                               QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                               QList<TySpUserInfo>* users, TySpUserGroupInfo userGroup, TySpUserInfo user);
    // The pages of the user-group dialog.
    virtual int LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                               QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                               TySpUserGroupInfo userGroup);
    virtual int ChangeUserGroupConfigData(QSharedPointer<tagUserGroupStruct> userGroup);
    virtual void SetData(void* data);
    virtual void OnShow();
    virtual void OnHide();

signals:
    void signalChangeGroup(QString sGroupGuid);
    void signalChangePermissionLevel(int nPermissionLevel);

public slots:
    virtual void slotCheckClicked(int selectRow, bool bCheck);

protected:
    // Fills the page with its background and draws the page line along its top edge.
    void PaintPage();
    // A frameless, opaque page that is deleted when closed.
    void MakeFramelessPage();

    bool m_bShow = false;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    SvSetupContainer* m_pSetupContainer = nullptr;
    std::deque<QButtonItem*> m_listButtons;
    QColor m_backgroundColor;
    QPen m_linePen;
    QFont* m_pFont = nullptr;
    QString m_strMessage;
    // What the user dialogs' pages edit (UserEditorMode), set by their LoadToDlgItems.
    int m_nMode = 0;
};
