#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QTabBar>

#include <array>

class DragWidget;
class QHBoxLayout;
class SvContainer;
namespace SELVANTAV2 {
class DispPanel;
}
namespace UI {
class QTextColorButton;
}

// The tab bar of a main panel's tab widget: tabs in skin colours, one close button on
// the active tab, and tabs dragged out of the bar with a floating preview to become a
// window of their own or to join another main panel. At its right end, the Merge,
// Unmerge, Save Layout and Cancel buttons serve the display panel whose layout is edited.
class TabBar : public QTabBar
{
    Q_OBJECT

public:
    TabBar(QWidget* parent, SvContainer* container, int, int style);
    ~TabBar() override;

    bool Initialize();
    bool SetDragPixmap(QPixmap* detached, QPixmap* attach);
    void SetBackgroundColors(QColor normal, QColor hovered, QColor selected);
    void SetFont(QFont* font, QColor* normalText, QColor* selectedText);
    void SetCursor(QCursor* cursor) { m_pCursor = cursor; }
    void SetTabHeight(int height) { m_nTabHeight = height; }
    // The tab under the mouse cursor; -1 when none.
    int CurrentSelectIndex() const;
    bool IsMainPanel() const { return m_bMainPanel; }
    void SetMainPanel(bool mainPanel) { m_bMainPanel = mainPanel; }
    // Only the active tab's close button shows.
    void UpdateColseButtons();
    int ActiveTab() const { return m_nActiveTab; }
    bool IsDragging() const { return m_bDragging; }
    DragWidget* GetDragWidget() const { return m_pDragWidget; }

    // Custom-layout editing: which display panel the layout buttons serve; enabling
    // connects the buttons to the panel's slots, disabling disconnects them.
    void SetEnableCustomLayout(bool enable, SELVANTAV2::DispPanel* panel);
    bool IsEnableCustomLayout() const { return m_bCustomLayout; }
    SELVANTAV2::DispPanel* GetCustomLayoutDispPanel() const;
    // Whether the layout buttons are wanted; they show while their panel is the active
    // tab of its main panel and the bar has room for them beside the tabs.
    void ShowLayoutBtns(bool show);
    bool IsLayoutBtnsWanted() const { return m_bShowLayoutBtns; }
    void CheckCustomLayoutBtns();
    // The layout buttons in the order Merge, Unmerge, Save Layout, Cancel; null without skin.
    UI::QTextColorButton* LayoutButton(int index) const;

signals:
    void tabDetachRequested(int index);
    void signalClickedMerge();
    void signalClickedUnmerge();
    void signalClickedSaveLayout();
    void signalClickedCancelLayout();

public slots:
    void slotClickedMerge();
    void slotClickedUnmerge();
    void slotClickedSaveLayout();
    void slotClickedCancelLayout();

protected:
    QSize tabSizeHint(int index) const override;
    // Room for the layout buttons beside the tabs while they are wanted.
    QSize sizeHint() const override;
    void resizeEvent(QResizeEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static constexpr int kLayoutButtons = 4;

    void CreateLayoutControl();
    void SetLayoutButtonsVisible(bool visible);
    // The width of the four layout buttons and their spacing.
    int LayoutButtonsWidth() const;
    // Connects or disconnects the four button signals to the panel's slots.
    void WireLayoutButtons(SELVANTAV2::DispPanel* panel, bool connect);
    void createDragWidget(QPoint cursor);
    void deleteDragWidget();
    // Whether the cursor lies on another main panel's tab area.
    bool IsOverOtherTabArea();
    // Hands the event to the tab bar as a new event and lets the parents see it too.
    void PassOn(QMouseEvent* event);

    QFont m_tabFont;
    QPoint m_dragStart;
    QPixmap* m_pDetachedPixmap = nullptr;
    QPixmap* m_pAttachPixmap = nullptr;
    QColor m_normalBackground;
    QColor m_hoveredBackground;
    QColor m_selectedBackground;
    QColor m_normalText;
    QColor m_selectedText;
    QCursor* m_pCursor = nullptr;
    QCursor m_savedCursor;
    DragWidget* m_pDragWidget = nullptr;
    SvContainer* m_pContainer;
    int m_nActiveTab = 0;
    bool m_bMainPanel = true;
    bool m_bDragging = false;
    int m_nTabPadding = 20;
    int m_nDragTab = -1;
    int m_nStyle;
    int m_nTabHeight = 43;
    double m_dOpacity = 1.0;
    bool m_bCustomLayout = false;
    bool m_bShowLayoutBtns = false;
    QPointer<SELVANTAV2::DispPanel> m_pCustomLayoutPanel;
    std::array<UI::QTextColorButton*, kLayoutButtons> m_layoutButtons{};
    QHBoxLayout* m_pButtonLayout = nullptr;
};
