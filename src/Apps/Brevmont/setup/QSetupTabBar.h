#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QTabBar>

class SvContainer;

// The tab bar of the setup window: 40 pixels high, each tab filled by its state with
// skin colours, its icon and text drawn as one group centred in the tab.
class QSetupTabBar : public QTabBar
{
    Q_OBJECT

public:
    static constexpr int kBarHeight = 40;
    static constexpr int kTabSideSpace = 20;
    static constexpr int kExtraHeight = 9;
    static constexpr int kIconTextGap = 10;

    QSetupTabBar(QWidget* parent, SvContainer* container, int);

    bool Initialize();
    void SetFont(QFont* font, QColor* text, QColor* second, QColor* highlight);
    void SetBackgroundColors(QColor normal, QColor hovered, QColor current, QColor inactive);
    void SetOpacity(double opacity);
    void SetIconSize(QSize size) { m_iconSize = size; }
    QSize GetIconSize() const { return m_iconSize; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Where the icon and the text of a tab go: the icon from its left edge, the text up
    // to its right edge.
    static int IconLeft(const QRect& tab, int textWidth, int iconWidth);
    static int TextRight(const QRect& tab, int textWidth, int iconWidth);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    static int Pad(const QRect& tab, int textWidth, int iconWidth);
    QColor FillOf(int index, bool hovered) const;

    QFont m_font;
    QColor m_normalColor;
    QColor m_hoverColor;
    QColor m_currentColor;
    QColor m_inactiveColor;
    QColor m_textColor;
    QColor m_secondTextColor;
    QColor m_highlightTextColor;
    SvContainer* m_pContainer;
    QSize m_iconSize{0, 0};
    int m_nSideSpace = kTabSideSpace;
    int m_nHeight = kBarHeight;
    double m_dOpacity = 1.0;
};
