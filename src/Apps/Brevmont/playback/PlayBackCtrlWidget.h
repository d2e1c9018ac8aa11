#pragma once

#include <QWidget>

class DeviceRecinfoView;
class JOVPlayBackCtrlManager;
class JOVPlayBackDeviceRootInfoWidget;
class JOVPlayBackFuncWidget;
class JOVPlayBackTimeRangeCtrl;
class ScrollGraphicsView;
class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class TimeLineGraphicsView;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class PsButton;
}

// The control area under the playback video: function bar, timeline and caption strip on
// top, the per-channel recording rows below them, then the range row and the legend of the
// recording kinds. It tells the playback tab how tall it wants to be.
class PlayBackCtrlWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBaseHeight = 102;
    static constexpr int kThumbnailHeight = 81;
    static constexpr int kRowsHeight = 92;
    static constexpr int kChannelRowHeight = 22;
    static constexpr int kOverviewHeight = 20;

    PlayBackCtrlWidget(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent);

    JOVPlayBackFuncWidget* getPBFuncWidget() const { return m_pFuncWidget; }
    TimeLineGraphicsView* timelineView() const { return m_pTimelineView; }
    JOVPlayBackDeviceRootInfoWidget* captionStrip() const { return m_pCaption; }
    DeviceRecinfoView* recInfoView() const { return m_pRecInfoView; }
    int getCurrentDefaultHeight() const;
    int getMaximumHeight() const;

    // The range row: the time range control at its left and the overview strip between the
    // scroll buttons.
    JOVPlayBackTimeRangeCtrl* rangeControl() const { return m_pRangeControl; }
    ScrollGraphicsView* overview() const { return m_pOverview; }
    UI::PsButton* scrollLeftButton() const { return m_pScrollLeft; }
    UI::PsButton* scrollRightButton() const { return m_pScrollRight; }

signals:
    void widgetHeightChange();

public slots:
    void showCamRecInfo(bool show);
    void showThumbnail(bool show);

private:
    int BaseHeight() const;
    QWidget* BuildBottomRow();
    QBoxLayout* BuildRangeRow();
    QBoxLayout* BuildLegendRow();
    UI::PsButton* NewScrollButton(const QString& name, quint32 image);
    void Wire();
    void ZoomFromRows(int delta);

    JOVPlayBackCtrlManager* m_pManager;
    GUI_SKIN::CSkinEntry* m_pSkin;
    QVBoxLayout* m_pMainLayout = nullptr;
    QGridLayout* m_pTopGrid = nullptr;
    QHBoxLayout* m_pRecInfoRow = nullptr;
    QHBoxLayout* m_pRangeRow = nullptr;
    JOVPlayBackTimeRangeCtrl* m_pRangeControl = nullptr;
    ScrollGraphicsView* m_pOverview = nullptr;
    JOVPlayBackFuncWidget* m_pFuncWidget = nullptr;
    TimeLineGraphicsView* m_pTimelineView = nullptr;
    JOVPlayBackDeviceRootInfoWidget* m_pCaption = nullptr;
    DeviceRecinfoView* m_pRecInfoView = nullptr;
    UI::PsButton* m_pScrollLeft = nullptr;
    UI::PsButton* m_pScrollRight = nullptr;
};
