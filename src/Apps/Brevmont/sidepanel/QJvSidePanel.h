#pragma once

#include "PixmapWidget.h"

#include <QRect>
#include <QSize>
#include <QString>

class QHBoxLayout;
class QPropertyAnimation;
class QPushButton;
class QVBoxLayout;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

namespace UI {

class JvDeviceTreeView;
class JvFavoriteTreeView;
class JvGroupTreeView;
class JvMapTreeView;
class PsButton;
class QJvSidePanelSearch;
class QJvTableView;
class QJvToolBox;
class QJvToolBoxHeader;
class QJvToolBoxItem;
class QJvTreeView;

// The left-hand panel of a main panel: the search box, the collapsible Devices, Group,
// Map and Favorite sections (header and tree each) and a bottom strip. The main panel
// places it, floats it in overlay mode and drives its auto-hide through the slots; other
// windows reach the trees through the getters. The trees' models live in the container.
class QJvSidePanel : public PixmapWidget
{
    Q_OBJECT

public:
    QJvSidePanel(QWidget* parent, SvContainer* container, const QString& name);

    JvDeviceTreeView* getDeviceTreePtr() const { return m_pDeviceTree; }
    JvGroupTreeView* getGroupTreePtr() const { return m_pGroupTree; }
    JvFavoriteTreeView* getFavoriteTreePtr() const { return m_pFavoriteTree; }
    JvMapTreeView* getMapTreePtr() const { return m_pMapTree; }
    // The side panel has no event section: always null.
    QJvTableView* getEventListPtr() const { return nullptr; }
    QJvToolBoxItem* getDeviceToolBoxItem() const { return m_pDeviceSection; }
    QJvToolBoxItem* getGroupToolBoxItem() const { return m_pGroupSection; }
    QJvToolBoxItem* getFavoriteToolBoxItem() const { return m_pFavoriteSection; }
    QJvToolBoxItem* getMapToolBoxItem() const { return m_pMapSection; }
    QJvToolBoxItem* getEventToolBoxItem() const { return nullptr; }
    QJvToolBox* getToolBox() const { return m_pToolBox; }
    QJvSidePanelSearch* getSearchBox() const { return m_pSearch; }

    // The overlay (floating) flag, kept for the main panel, which flips it.
    void setOverrayState(bool overlay) { m_bOverlay = overlay; }
    bool getOverrayState() const { return m_bOverlay; }
    void setAutoHideState(bool hidden) { m_bAutoHidden = hidden; }
    bool getAutoHideState() const { return m_bAutoHidden; }
    // The lock button's pictures for the overlay flag, without the signal.
    void toggleLockButtonImg();
    // The geometry the next auto-show returns to: the current one, as tall as the parent;
    // while hidden or animated only its place follows, the shown width stays.
    void UpdateGeometry();
    void setVisibleEmbedColspanBtn(bool visible);
    void setDrawOpacity(double opacity);

signals:
    void signalToggleOverLay();

public slots:
    void slotToggleLeftLayout();
    void slotToggleLockButton();
    void slotAutoHide();
    void slotAutoShow();
    void slotAnimationFinished();
    void slotChangeLoginStatus(bool bLogin);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A button of a section header: its object name, skin picture and tool tip.
    struct HeaderButton
    {
        QString name;
        quint32 image;
        QString tooltip;
    };

    void init();
    QWidget* createBottomWidget();
    void createToolBoxItems();
    // One closed section: the header with its icon, count and title labels and button,
    // over the tree, both following the search box.
    QJvToolBoxItem* AddSection(QJvToolBoxHeader* header, QJvTreeView* tree, quint32 icon, const QString& title,
                               int count, const HeaderButton& button = HeaderButton{});
    void SetLockPictures(quint32 image);
    // Animates the geometry to the end value; false while one runs.
    void Animate(const QRect& end, int easing);
    QRect FullHeight(QRect rect) const;

    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QJvToolBoxItem* m_pDeviceSection = nullptr;
    QJvToolBoxItem* m_pGroupSection = nullptr;
    QJvToolBoxItem* m_pFavoriteSection = nullptr;
    QJvToolBoxItem* m_pMapSection = nullptr;
    QJvToolBoxHeader* m_pDeviceHeader = nullptr;
    JvDeviceTreeView* m_pDeviceTree = nullptr;
    QJvToolBoxHeader* m_pGroupHeader = nullptr;
    JvGroupTreeView* m_pGroupTree = nullptr;
    QJvToolBoxHeader* m_pFavoriteHeader = nullptr;
    JvFavoriteTreeView* m_pFavoriteTree = nullptr;
    QJvToolBoxHeader* m_pMapHeader = nullptr;
    JvMapTreeView* m_pMapTree = nullptr;
    QHBoxLayout* m_pOuterLayout = nullptr;
    QVBoxLayout* m_pInnerLayout = nullptr;
    QWidget* m_pContent = nullptr;
    QPushButton* m_pCollapseButton = nullptr;
    QJvToolBox* m_pToolBox = nullptr;
    QJvSidePanelSearch* m_pSearch = nullptr;
    QWidget* m_pBottomStrip = nullptr;
    PsButton* m_pLockButton = nullptr;
    QSize m_savedContentSize{-1, -1};
    bool m_bOverlay = false;
    QRect m_shownGeometry;
    QPropertyAnimation* m_pAnimation = nullptr;
    bool m_bAutoHidden = false;
    double m_dOpacity = 1.0;
};

} // namespace UI
