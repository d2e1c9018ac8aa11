#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QTabBar>

#include <array>

class SvContainer;

// The owner-drawn tab bar of the map editor's Live/KeyMap tabs; each tab has the size
// its tab widget stored for it.
class QMapSideTabBar : public QTabBar
{
    Q_OBJECT

public:
    QMapSideTabBar(QWidget* parent, SvContainer* container, int);

    void Initialize();
    void SetFont(QFont* font, QColor* normal, QColor* second, QColor* highlighted);
    void SetBackgroundColors(QColor normal, QColor hover, QColor current, QColor inactive);
    void SetOpacity(double opacity);
    void SetTabSize(int index, QSize size);
    QColor normalBackground() const { return m_normal; }
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;

private:
    SvContainer* m_pContainer;
    QFont m_font;
    QColor m_normal, m_hover, m_current, m_inactive;
    QColor m_text, m_second, m_highlighted;
    double m_dOpacity = 1.0;
    std::array<QSize, 2> m_tabSizes{QSize(0, 0), QSize(0, 0)};
};
