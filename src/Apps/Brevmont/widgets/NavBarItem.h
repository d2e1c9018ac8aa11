#pragma once

#include "SelectableWidget.h"

#include <QPixmap>

class QHBoxLayout;
class QLabel;

// An entry of a navigation bar group: an icon, a text and the menu index it reports.
class NavBarItem : public SelectableWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QPixmap icon READ icon WRITE setIcon)

public:
    NavBarItem(QWidget* parent, unsigned menuIndex);
    NavBarItem(const QString& text, QWidget* parent, unsigned menuIndex);
    NavBarItem(const QPixmap& icon, const QString& text, QWidget* parent, unsigned menuIndex);

    QString text() const;
    void setText(const QString& text);
    QPixmap icon() const;
    // A picture higher than 20 pixels is shown scaled to 20.
    void setIcon(const QPixmap& icon);
    unsigned getMenuIdx() const { return m_nMenuIndex; }
    void setTextColor(const QColor& colour);

    void addSpacing(int size);
    void addWidget(QWidget* widget, int stretch = 0);
    void insertSpacing(int index, int size);
    void insertWidget(int index, QWidget* widget, int stretch = 0);

private:
    QHBoxLayout* m_pLayout;
    QLabel* m_pIcon;
    QLabel* m_pText;
    unsigned m_nMenuIndex;
};
