#pragma once

#include <QColor>
#include <QTabWidget>

class QSetupCorner;
class QSetupTabBar;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// The tab widget of the setup window, with the skinned setup tab bar.
class QSetupTab : public QTabWidget
{
    Q_OBJECT

public:
    QSetupTab(QWidget* parent, SvContainer* container);

    // False without a container, a skin or the skin's tab button picture.
    bool Initialize();
    // The icon size of the tab bar becomes size (that of the last tab added).
    void addTab(QWidget* page, const QIcon& icon, QSize size, const QString& text);
    void SetOpacity(double opacity);
    void setColors();
    QSetupTabBar* SetupTabBar() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QColor m_activeColor;
    QColor m_inactiveColor;
    double m_dOpacity = 1.0;
};
