#pragma once

#include <QColor>
#include <QTabWidget>

class SvContainer;

// The Live/KeyMap tab widget of the map editor's side column; a tab is as wide as its
// text at 10 pixels a character (20 under Korean and Japanese) plus 32.
class QMapSideTab : public QTabWidget
{
    Q_OBJECT

public:
    QMapSideTab(QWidget* parent, SvContainer* container);

    void Initialize();
    int addTab(QWidget* page, const QString& text, int index);
    void SetOpacity(double opacity);
    void setColors();
    // The width of a tab showing text under the running language.
    static int TabWidth(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SvContainer* m_pContainer;
    QColor m_active;
    QColor m_inactive;
    double m_dOpacity = 1.0;
};
