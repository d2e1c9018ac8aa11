/*
 * Declares a tree view that ties together a map of keyed models, a pointer to the current one, a
 * proxy, a header and a delegate. Callers address a model by its key, a row by its index and a
 * device by its record. The getters hand out the raw pointers the view holds, which start as null.
 * A menu choice enters through slotPopupMenu and leaves as signalPopupMenu, so outside code
 * connects to the view and not to its parts.
 */
#pragma once

#include "DeviceInfo.h"
#include "DeviceStreamInfo.h"

#include <QColor>
#include <QMap>
#include <QModelIndexList>
#include <QPen>
#include <QStringList>
#include <QTreeView>

// The view holds these types only by pointer, so declaring them is enough here. Code that calls
// through Header(), Delegate() or Proxy() must include the header of that class itself.
class QAction;
class QCommonTreeHeaderView;
class QDeviceTreeItemDelegate;
class QDeviceTreeItemProxyModel;
class QDeviceTreeListModel;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QJvScrollBar;
}

// The device list of the Status tab: keyed list models, one of them shown through a filter
// proxy, painted from the skin with a 33-pixel grid, columns sized by fixed weights.
class QDeviceTreeView : public QTreeView
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 33;
    // Declared without a value, so unlike kRowHeight it cannot serve in a constant expression, and
    // exactly one source file must define it.
    static const char* const kDefaultModel;

    QDeviceTreeView(QWidget* parent, unsigned char kind, SvContainer* container);
    ~QDeviceTreeView() override;

    void setScrollbarImage();
    // Returns a copy, so a caller that edits the list does not change the view's titles.
    QStringList HeaderTitles() const { return m_titles; }
    QCommonTreeHeaderView* Header() const { return m_pHeader; }
    QDeviceTreeItemDelegate* Delegate() const { return m_pDelegate; }
    QDeviceTreeItemProxyModel* Proxy() const { return m_pProxy; }

    bool AddModel(QString key, bool allDevices);
    QDeviceTreeListModel* GetModel(QString key);
    bool ChangeModel(QString key);
    bool RemoveModel(QString key);
    // Passes on m_pCurrentModel unchecked, and that member starts as null.
    QDeviceTreeListModel* GetSelectModel() const { return m_pCurrentModel; }
    QString SelectModelKey() const;

    // The type of the second argument picks the overload: an int is a status, a device record a
    // child, a stream record a stream.
    void insertItem(TySpDeviceInfo device, int status);
    void insertItem(TySpDeviceInfo parent, TySpDeviceInfo child);
    void insertItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream);
    void insertDeviceAllItem(TySpDeviceInfo, int) {}
    void insertDeviceAllItem(TySpDeviceInfo, TySpDeviceInfo) {}
    void insertDeviceAllItem(TySpDeviceInfo, _DEVICE_STREAM_INFO) {}
    void removeDeviceAllItem(TySpDeviceInfo) {}
    void removeItem(QModelIndex index);
    void removeItem(TySpDeviceInfo device);
    void removeItem();
    bool UpdateItem(TySpDeviceInfo device);
    bool UpdateItem(TySpDeviceInfo device, unsigned char status);
    void UpdateDeviceAllItem(TySpDeviceInfo device);
    void UpdateDeviceAllItem(TySpDeviceInfo device, unsigned char status);
    bool isExistItem(TySpDeviceInfo device);
    bool isExistItem(QString key, TySpDeviceInfo device);
    int getExistItemCount(QString key, TySpDeviceInfo device);
    bool isExistItemFromGroups(TySpDeviceInfo device);
    int getExistItemCountFromGroups(TySpDeviceInfo device);
    int getRowCount() const;
    void SetBackgroundColor(QColor color);
    void SetMultiItemContext(bool multi);
    void autoResize() { columnWidthResize(); }
    void drawItems(QPaintEvent*) {}

    TySpDeviceInfo getSelectIndexInfoEx(QModelIndex index);
    QModelIndexList selectedRowsToUser();
    TySpDeviceInfo getSelectIndexInfoEx();
    static int GetModelDepth(QAbstractItemModel* model, const QModelIndex& index);

    bool SelectModelList(QMap<int, TySpDeviceInfo>& map);
    bool SelectModelList(QString key, QList<TySpDeviceInfo>& list);
    // The all-devices model's records, renumbered on copies; the hub's records stay as they are.
    bool DeviceAllModelList(QList<TySpDeviceInfo>& list);
    // The shown model as lines of comma-ended cells, the title line first.
    QStringList itemStringList();

    void columnWidthResize();

signals:
    void signalPopupMenu(int menuType);

public slots:
    void slotExpanded(QModelIndex) {}
    void slotCollapsed(QModelIndex) {}
    void slotDoubleClicked(QModelIndex) {}
    void slotPopupMenu(int menuType) { emit signalPopupMenu(menuType); }
    void slotSelectAllCheckBox(bool bCheck);
    void slotExpandIndex(QModelIndex index, bool expand);
    void slotKeyboardSearch(QString search);
    void slotChangeLoginStatus(bool bLogin);

protected:
    // As in any QAbstractScrollArea, these handlers except showEvent get the events of the
    // viewport. Positions are therefore in viewport coordinates, and a painter in paintEvent must
    // be opened on viewport(), not on the view.
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The record in the row's column-3 cell of the index's own model; null when none.
    static TySpDeviceInfo RecordAt(const QModelIndex& index);
    void ConnectSignals();
    // Draws with the painter the caller already has open, because Qt allows only one active
    // painter on a paint device.
    void PaintLeadingEdge(QPainter& painter, bool rowsPainted) const;

    // Nothing resets this plain pointer by itself: when the model behind it is deleted it must
    // change too, or GetSelectModel() returns a dangling pointer.
    QDeviceTreeListModel* m_pCurrentModel = nullptr;
    QDeviceTreeListModel* m_pAllDevicesModel = nullptr;
    QAction* m_pContextActions[3] = {nullptr, nullptr, nullptr};
    // Starts as a copy of kRowHeight, so changing it does not affect code that reads the constant.
    int m_nRowHeight = kRowHeight;
    QPen m_penLine;
    // Has no default, and neither has m_ucKind, so the constructor must set both before anything
    // reads them.
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    UI::QJvScrollBar* m_pVerticalBar = nullptr;
    UI::QJvScrollBar* m_pHorizontalBar = nullptr;
    int m_nLastWidth = 0;
    // A default QColor is invalid, which lets isValid() tell a colour never set from black.
    QColor m_clrBackground;
    unsigned char m_ucKind;
    QDeviceTreeItemProxyModel* m_pProxy = nullptr;
    // Removing an entry drops the pointer without deleting the model. Look keys up with value() or
    // find(), since operator[] would insert a null model for an unknown key.
    QMap<QString, QDeviceTreeListModel*> m_models;
    QCommonTreeHeaderView* m_pHeader = nullptr;
    QDeviceTreeItemDelegate* m_pDelegate = nullptr;
    bool m_bMultiItem = false;
    QStringList m_titles;
};
