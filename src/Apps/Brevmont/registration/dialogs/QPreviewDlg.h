#pragma once

#include "DeviceInfo.h"

#include <QColor>
#include <QDialog>
#include <QPen>
#include <QPixmap>

class QHBoxLayout;
struct SvSetupContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class PixmapWidget;
class QColorComboBox;
class QTextColorButton;
class Titlebar;
} // namespace UI

// "Preview Video": a found device's streams or channels beside the video-loss picture. It
// opens no stream; the list and "Stop" change nothing beyond themselves.
class QPreviewDlg : public QDialog
{
    Q_OBJECT

public:
    QPreviewDlg(QWidget* parent, Qt::WindowFlags flags);

    // A null record is ignored.
    void setDeviceInfo(QSharedPointer<DEVICE_INFO> record);
    bool getPixmapEx(QString name);
    // -1 without a record, else 1.
    int LoadToDlgItems();

    const QPixmap& Picture() const { return m_picture; }

public slots:
    void slotStreamChanged(int) {}
    void slotStop() {}
    void moveWindow(QPoint delta);
    void closeWindow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initialize();
    bool InitDlgItems();
    void BuildLayout();

    SvSetupContainer* m_pContext = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    TySpDeviceInfo m_device;
    QPixmap m_picture;
    QColor m_background;
    QPen m_borderPen;
    QPen m_separatorPen;
    UI::Titlebar* m_pTitleBar = nullptr;
    UI::PixmapWidget* m_pPicture = nullptr;
    UI::QColorComboBox* m_pStreamList = nullptr;
    UI::QTextColorButton* m_pStopButton = nullptr;
    QHBoxLayout* m_pBottomRow = nullptr;
};
