#pragma once

#include <QMenu>

#include <functional>
#include <memory>

class QJvStyleProxyMenuBase;

// What the two skinned menus share: a proxy style of their own that draws the items, a
// painted background (and border, when one is set) at the menu's opacity, palette colours
// and sub menus at opacity 0.9.
class QJvMenuBase : public QMenu
{
    Q_OBJECT

public:
    ~QJvMenuBase() override;

    // Takes effect at the next repaint; an invalid colour paints the background transparent.
    void setBackGroundColor(const QColor& colour) { m_clrBackground = colour; }
    void setTextColor(const QColor& colour);
    // An invalid colour changes nothing.
    void setPaletteColor(QPalette::ColorRole role, const QColor& colour);
    void SetOpacity(double opacity);

protected:
    static constexpr int kMinimumWidth = 185;

    explicit QJvMenuBase(QWidget* parent);
    QJvMenuBase(const QString& title, QWidget* parent);

    using StyleMaker = std::function<std::unique_ptr<QJvStyleProxyMenuBase>()>;
    // Frameless and translucent, a style of its own (made once), no margins, the dark colours.
    void InitMenu(const StyleMaker& makeStyle);
    QJvStyleProxyMenuBase* ProxyStyle() const { return m_pStyle.get(); }
    QAction* AddSubMenu(QJvMenuBase* sub);
    void setBorderColor(const QColor& colour) { m_clrBorder = colour; }

    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QJvStyleProxyMenuBase> m_pStyle;
    QColor m_clrBackground;
    QColor m_clrBorder;
    double m_dOpacity = 1.0;
};
