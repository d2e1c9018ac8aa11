#pragma once

#include <QColor>
#include <QDialog>
#include <QPen>
#include <QString>

struct SvSetupContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class Titlebar;
}

// A frameless registration dialog in the setup skin: background, border, the separator
// above its 50-pixel button strip, and a title bar that drags the dialog.
class QRegistrationFrameDlg : public QDialog
{
    Q_OBJECT

public slots:
    void moveWindow(QPoint offset);

protected:
    // Frameless with a translucent background when the setup context has a skin.
    QRegistrationFrameDlg(QWidget* parent, Qt::WindowFlags flags);

    // Background colour and frame pens from the skin; false (logged for where) without the pens.
    bool LoadFrame(const char* where);
    // The title bar with that title, dragging the dialog.
    void MakeTitleBar(const QString& title);
    int BorderWidth() const { return m_borderPen.width(); }

    void paintEvent(QPaintEvent* event) override;

    SvSetupContainer* m_pContext = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    UI::Titlebar* m_pTitleBar = nullptr;

private:
    QColor m_background;
    QPen m_borderPen;
    QPen m_separatorPen;
};
