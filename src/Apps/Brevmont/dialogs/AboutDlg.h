#pragma once

#include "CWindowModes.h"

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QString>

class QLabel;
class QTextBrowser;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QJvScrollBar;
}

namespace SELVANTAV2 {

class TitlebarEx;

// The "About" window: the program icon, version, platform and build date above the
// licence text of eula.txt beside the program. A frameless tool window of fixed size that
// its title bar drags; a double click on the bar moves it to the top-left of the available
// area and back.
class AboutDlg : public QDialog
{
    Q_OBJECT

public:
    AboutDlg(QWidget* parent, Qt::WindowFlags flags, SvContainer* container, QString version);

    void initialize();
    void setScrollbarImage();
    void loadEuLa();
    void setColors();
    void setMaxMode(bool reset);

    TitlebarEx* titleBar() const { return m_pTitleBar; }
    QTextBrowser* licenceBrowser() const { return m_pBrowser; }
    QLabel* iconLabel() const { return m_pIconLabel; }
    QLabel* versionLabel() const { return m_pVersionLabel; }
    QLabel* dateLabel() const { return m_pDateLabel; }
    int windowMode() const { return m_windowModes.Mode(); }

    // Written by the opener between construction and initialize.
    QString m_strVersion;
    QString m_strPlatform;
    QString m_strIconPath;
    QString m_strBuildDate;

public slots:
    void moveWindow(QPoint displacement);
    void setWindowMode(int flag);
    void closeWindow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildLayout();
    QLabel* MakeInfoLabel(const QString& text);

    TitlebarEx* m_pTitleBar = nullptr;
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QString m_strLicence;
    QColor m_clrBackground;
    UI::QJvScrollBar* m_pScrollBar = nullptr;
    QTextBrowser* m_pBrowser = nullptr;
    QLabel* m_pIconLabel = nullptr;
    QLabel* m_pVersionLabel = nullptr;
    QLabel* m_pDateLabel = nullptr;
    CWindowModes m_windowModes;
};

} // namespace SELVANTAV2
