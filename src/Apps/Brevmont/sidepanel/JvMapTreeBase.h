#pragma once

#include "JvSideTreeView.h"
#include "Map.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapGroup.h"

#include <QPersistentModelIndex>

class MapCtrlManager;

namespace UI {

// What both map trees share: map groups, maps, device groups and placed cameras read
// through a map hub, in sequence order; opening a map or camera by double-click or
// "Map Open"; drops only from the tree itself or, for level 0, onto a row.
class JvMapTreeBase : public JvSideTreeView
{
    Q_OBJECT

public:
    JvMapTreeBase(QWidget* parent, SvContainer* container, MapCtrlManager* manager);

    void loadModelData() override;
    int getGroupCount() const { return Count(); }
    // The remembered row: the last one pressed or double-clicked with the left button.
    QStandardItem* RememberedItem() const;

signals:
    void signalMapNDeviceItemConnect(const TySpMap& spMap, const TySpMapDevice& spDevice, int nType);

public slots:
    void slotMaptreeUpdate();
    void slotActMapOpen();
    void slotReorderItems() override {}

protected:
    // The count the model shows after a reload.
    virtual int LoadedCount(int topLevelGroups) = 0;
    // Enables or disables the header for a row of the kind; null header: nothing.
    void EnableHeaderFor(int kind);
    // A left press on a row of the kind, after it was remembered.
    virtual void Pressed(int) {}
    // Whether drops may be looked at at all.
    virtual bool DropsAllowed() const { return true; }

    bool FillMenu(QJvMenu* menu, QStandardItem* item) override;
    bool AcceptsOwnDrag(const QDropEvent*, QStandardItem*) const override { return false; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    MapCtrlManager* m_pManager;
    QPersistentModelIndex m_rememberedIndex;

private:
    void AddMapGroup(QStandardItem* parent, const TySpMapGroup& group, const QList<TySpMapGroup>& ordered);
    void AddMap(QStandardItem* parent, const TySpMap& map);
    void AddMapDeviceGroup(QStandardItem* parent, const TySpMapDeviceGroup& group);
    QStandardItem* Remember(const QPoint& position);
    void OpenMap(QStandardItem* item);

    QAction* m_pMapOpenAction = nullptr;
};

} // namespace UI
