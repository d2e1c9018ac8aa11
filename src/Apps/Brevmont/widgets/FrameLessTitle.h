#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;
class QPirelButton;
namespace GUI_SKIN {
class CSkinEntry;
}

// The light title of small popups: a title and a close button on a fixed dark
// background. Dragging it reports where the popup's top-left corner goes.
class FrameLessTitle : public QWidget
{
    Q_OBJECT

public:
    FrameLessTitle(GUI_SKIN::CSkinEntry* skin, QWidget* parent);

    void setTitleText(const QString& text);
    QPirelButton* CloseButton() const { return m_pCloseButton; }

signals:
    void mouseMove(const QPoint& position);
    void pushClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_ptPress;
    QLabel* m_pTitleLabel;
    QPirelButton* m_pCloseButton;
    GUI_SKIN::CSkinEntry* m_pSkin;
};
