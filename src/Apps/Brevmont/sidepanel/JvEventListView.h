#pragma once

#include "DeviceInfo.h"
#include "QJvTableView.h"

#include <QDateTime>
#include <QPen>
#include <QString>

class QAction;
class QJvMenu;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

namespace UI {

class JvEventTableItemModel;
class QJvScrollBar;
class QJvScrollBarStyle;
class QJvTableViewHeader;
class QJvTableViewStyledItemDelegate;

// The live event list: DEVICE, ADDRESS, EVENT, EVENTOUT, TARGET and TIME over an event
// model, newest on top, ruled to the bottom. The shared list shows the one model that the
// event manager feeds through the container; a private list keeps a copy of it. Every
// login change empties the list. Its menu asks for a quick view of a row's device, live
// or from the event's time.
class JvEventListView : public QJvTableView
{
    Q_OBJECT

public:
    static constexpr const char* kDefaultDateTimeFormat = "yyyy/MM/dd hh:mm:ss";
    static constexpr int kRowHeight = 33;

    JvEventListView(QWidget* parent, SvContainer* container, bool shared);
    ~JvEventListView() override;

    JvEventTableItemModel* GetModel() const { return m_pModel; }
    QJvTableViewStyledItemDelegate* GetStyledDelegate() const { return m_pDelegate; }
    void SetModel(JvEventTableItemModel* model);
    void setColumnWidths();
    // Replaces every row of this list's model by copies of the rows of source.
    void CopyModel(JvEventTableItemModel* source);
    // The format of the TIME column from the date and time preferences.
    void updateDatetimeStrFormat();
    QString GetDateTimeFormat() const { return m_strDateTimeFormat; }

signals:
    // A quick view of the device is asked for: live, or played back from start.
    void signalQuickView(TySpDeviceInfo device, bool live, QDateTime start);

public slots:
    void slotChangeLoginStatus(bool bLogin);
    void slotChangeConfig(int nFlag);
    void slotActLiveConnect();
    void slotActPlayBackConnect();
    void slotPreferenceChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void init();
    // The model of the list: a private one, or the container's, made when it has none.
    void initModelData(bool shared);
    void adjustColumnWidth();
    void QuickView(bool live);

    QJvTableViewHeader* m_pHeader = nullptr;
    JvEventTableItemModel* m_pModel = nullptr;
    QJvTableViewStyledItemDelegate* m_pDelegate = nullptr;
    QJvScrollBarStyle* m_pScrollBarStyle = nullptr;
    QJvScrollBar* m_pVScrollBar = nullptr;
    QJvScrollBar* m_pHScrollBar = nullptr;
    QJvMenu* m_pContextMenu = nullptr;
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QAction* m_pLiveAction = nullptr;
    QAction* m_pPlaybackAction = nullptr;
    int m_nLastAvailableWidth = 0;
    QString m_strDateTimeFormat = QLatin1String(kDefaultDateTimeFormat);
    QPen m_rowLinePen;
};

} // namespace UI
