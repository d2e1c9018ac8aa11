/*
 * Declares a title bar widget that holds one label and reports that label's size as both its size
 * hint and its minimum.
 */
#pragma once

#include <QWidget>

class QLabel;
namespace GUI_SKIN {
class CSkinEntry;
}

// The skinned title bar of the properties dock.
class S2DWTitleBar : public QWidget
{
    Q_OBJECT

public:
    S2DWTitleBar(QString title, GUI_SKIN::CSkinEntry* skin, QWidget* parent);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    QLabel* titleLabel() const { return m_pTitle; }

private:
    GUI_SKIN::CSkinEntry* m_pSkin;
    QLabel* m_pTitle;
};
