#pragma once

#include "DeviceInfo.h"

#include <QColor>
#include <QDateTime>
#include <QDialog>
#include <QPen>
#include <QPixmap>

#include <functional>

class CYVOManager;
class QHBoxLayout;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QColorComboBox;
class Titlebar;
}
namespace SELVANTAV2 {
class QuickViewDisplyaWidget;
}

// The small frameless "Quick View" window: one camera or recorder channel in a quick view
// display, live or in instant playback, with the stream choice under it. A dwell shows it
// for a number of seconds from its first picture (from its opening when no picture came
// within the camera's connect time) and then signals that the time is up.
class QuickViewDlg : public QDialog
{
    Q_OBJECT

public:
    // The clock of the dwell count (UTC); tests set their own.
    using Clock = std::function<QDateTime()>;

    QuickViewDlg(TySpDeviceInfo device, SvContainer* container, bool live, QDateTime startTime,
                 CYVOManager* manager, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QuickViewDlg() override;

    static void SetClock(Clock clock);
    // Opens a window on the global registry that closes with its opener.
    static QuickViewDlg* Open(QWidget* opener, SvContainer* container, TySpDeviceInfo device, bool live,
                              QDateTime startTime);
    // Locks or unlocks every open quick view with the program lock.
    static void LockAll(bool lock);

    // Starts the count anew.
    void setDwellTime(int seconds);
    // Shows the window and emits signalClosed() once the seconds of the dwell have passed.
    void ShowAutoClose(int seconds);
    void initialize();
    bool InitDlgItems();
    void LoadToDlgItems();
    void setColors();
    void getPixmapEx(QString name);
    void SetLock(bool lock);

    SELVANTAV2::QuickViewDisplyaWidget* GetDisplay() const { return m_pDisplay; }
    UI::QColorComboBox* GetStreamCombo() const { return m_pStreamCombo; }
    UI::Titlebar* GetTitleBar() const { return m_pTitleBar; }
    int TimerId() const { return m_nTimerId; }

signals:
    void clicked(int flag);
    void signalClosed();

public slots:
    void moveWindow(QPoint offset);
    void closeWindow();
    void slotStreamChanged(int index);
    void slotStop() {}
    void setDeviceInfo(TySpDeviceInfo info);
    void setDeviceInfo(TySpDeviceInfo info, QDateTime playBackInitTime);
    TySpDeviceInfo getDeviceInfo() const { return m_device; }
    void connectDevice();
    bool IsTimerClosed() const { return m_bTimerClosed; }
    void closeTimer();

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static QDateTime Now();
    // Whether the display has drawn a picture of the camera.
    bool HasPicture() const;
    // Where the dwell counts from; invalid while it waits for the first picture.
    QDateTime DwellStart(const QDateTime& now) const;
    QString AddressOf(const TySpDeviceInfo& device) const;

    UI::QColorComboBox* m_pStreamCombo = nullptr;
    TySpDeviceInfo m_device;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    SvContainer* m_pContainer = nullptr;
    SELVANTAV2::QuickViewDisplyaWidget* m_pDisplay = nullptr;
    UI::Titlebar* m_pTitleBar = nullptr;
    QColor m_background;
    QPen m_borderPen;
    QPen m_separatorPen;
    QPixmap m_logo;
    QHBoxLayout* m_pStreamRow = nullptr;
    bool m_bLive = true;
    QDateTime m_startTime;
    CYVOManager* m_pManager = nullptr;
    qint64 m_nDwellMs = -1;
    QDateTime m_opened;
    QDateTime m_pictureAt;
    int m_nTimerId = -1;
    bool m_bTimerClosed = true;
};
