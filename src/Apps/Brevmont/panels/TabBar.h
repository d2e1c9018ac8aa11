#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPoint>
#include <QTabBar>

class DragWidget;
class SvContainer;
namespace SELVANTAV2 {
class DispPanel;
}

// The tab bar of a main panel's tab widget: tabs in skin colours, one close button on
// the active tab, and tabs dragged out of the bar with a floating preview to become a
// window of their own or to join another main panel.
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

    // Custom-layout editing: which display panel the layout buttons serve.
    void SetEnableCustomLayout(bool enable, SELVANTAV2::DispPanel* panel);
    bool IsEnableCustomLayout() const { return m_bCustomLayout; }
    SELVANTAV2::DispPanel* GetCustomLayoutDispPanel() const { return m_pCustomLayoutPanel; }
    void ShowLayoutBtns(bool show) { m_bShowLayoutBtns = show; }
    bool IsLayoutBtnsWanted() const { return m_bShowLayoutBtns; }

signals:
    void tabDetachRequested(int index);

protected:
    QSize tabSizeHint(int index) const override;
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
    SELVANTAV2::DispPanel* m_pCustomLayoutPanel = nullptr;
};
