/*
 * Lays out the playback controls and routes signals between them, with the manager as shared
 * state. The constructor creates the upper widgets, then the bottom row, and wires the rest last,
 * because the connections need the scenes inside the views. Bookmark, export and zoom requests end
 * in the timeline scene, whose scenechangeRect is handed on to the recording rows. Showing rows or
 * thumbnails emits widgetHeightChange; the height getters compute their answer from the manager's
 * flags, not from the widgets' present sizes.
 */
#include "PlayBackCtrlWidget.h"

#include "DeviceRecInfoScene.h"
#include "DeviceRecinfoView.h"
#include "JOVPlayBackCtrlManager.h"
#include "JOVPlayBackDeviceRootInfoWidget.h"
#include "JOVPlayBackFuncWidget.h"
#include "KitSkin.h"
#include "PsButton.h"
#include "QPirelLabel.h"
#include "TimeLineGraphicsScene.h"
#include "JOVPlayBackTimeRangeCtrl.h"
#include "ScrollGraphicsScene.h"
#include "ScrollGraphicsView.h"
#include "TimeLineGraphicsScene.h"
#include "TimeLineGraphicsView.h"

#include <Basis/Common/CSkinEntry.h>

#include <QBoxLayout>
#include <QGraphicsSceneWheelEvent>
#include <QGridLayout>
#include <QLabel>

namespace {

const QColor kBarBackground(8, 23, 35);
const QColor kWindow(17, 33, 48);
constexpr int kFunctionBarHeight = 62;
constexpr int kRowHeight = 20;
// 62 + 20 = 82, because the timeline stands beside both the function bar and the caption strip
// below it.
constexpr int kTimelineHeight = kFunctionBarHeight + kRowHeight;
constexpr quint32 kScrollLeftImage = 91;
constexpr quint32 kScrollRightImage = 92;
constexpr int kSeparatorColour = 16;
constexpr int kLegendColour = 14;
constexpr quint16 kLegendFont = 38;

// One icon and label pair: leading is the gap before the icon, trailing the gap after the label,
// both in pixels.
struct LegendEntry
{
    const char* text;
    int leading;
    quint32 picture;
    int trailing;
};

// The texts are marked for translation in the "QWidget" context, so BuildLegendRow has to look
// them up with QWidget::tr. The order here is the order on screen, and the 12 pixel gaps at both
// ends are the outer margins.
const LegendEntry kLegend[] = {
    {QT_TRANSLATE_NOOP("QWidget", "Continuous"), 12, 60, 20},
    {QT_TRANSLATE_NOOP("QWidget", "Motion"), 0, 61, 20},
    {QT_TRANSLATE_NOOP("QWidget", "Alarm"), 0, 58, 20},
    {QT_TRANSLATE_NOOP("QWidget", "Video Loss"), 0, 62, 20},
    {QT_TRANSLATE_NOOP("QWidget", "Panic"), 0, 59, 12},
};

} // namespace

PlayBackCtrlWidget::PlayBackCtrlWidget(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent)
    : QWidget(parent), m_pManager(manager), m_pSkin(skin)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    m_pFuncWidget = new JOVPlayBackFuncWidget(manager, nullptr, kBarBackground);
    m_pFuncWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTimelineView = new TimeLineGraphicsView(manager, skin, this);
    m_pTimelineView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTimelineView->setFixedHeight(kTimelineHeight);
    m_pCaption = new JOVPlayBackDeviceRootInfoWidget(manager, skin, this);
    m_pCaption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pRecInfoView = new DeviceRecinfoView(manager, skin, this);
    m_pRecInfoView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    // Created without a parent; addLayout below hands the grid and its widgets over to this
    // widget.
    m_pTopGrid = new QGridLayout;
    m_pTopGrid->setContentsMargins(0, 0, 0, 0);
    m_pTopGrid->setSpacing(0);
    m_pTopGrid->addWidget(m_pFuncWidget, 1, 0);
    // Spans grid rows 1 and 2, next to the function bar and the caption strip in column 0.
    m_pTopGrid->addWidget(m_pTimelineView, 1, 1, 2, 3);
    m_pTopGrid->addWidget(m_pCaption, 2, 0);
    m_pMainLayout->addLayout(m_pTopGrid);
    m_pRecInfoRow = new QHBoxLayout;
    m_pRecInfoRow->setContentsMargins(0, 0, 0, 0);
    m_pRecInfoRow->addWidget(m_pRecInfoView);
    m_pMainLayout->addLayout(m_pRecInfoRow);
    m_pMainLayout->addWidget(BuildBottomRow());

    Wire();
    // The rows start hidden and appear when the caption strip emits camInfoVisbale.
    m_pRecInfoView->hide();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindow);
    setPalette(palette);
    setAutoFillBackground(true);
    m_pManager->setCurrPlayTime(m_pManager->recStartSeconds());
}

// ---- Layout ----------------------------------------------------------------------------

QWidget* PlayBackCtrlWidget::BuildBottomRow()
{
    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(kRowHeight);
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The stretch of 1 gives the range row all the spare width, while the legend keeps its own.
    row->addLayout(BuildRangeRow(), 1);
    row->addLayout(BuildLegendRow());
    return bottom;
}

UI::PsButton* PlayBackCtrlWidget::NewScrollButton(const QString& name, quint32 image)
{
    auto* button = new UI::PsButton(this, 0, name);
    button->setObjectName(name);
    KitSkin::DressPsButton(button, m_pSkin, image);
    return button;
}

// Connects to the timeline scene, so m_pTimelineView must exist before this runs; the constructor
// creates it well before calling BuildBottomRow.
QBoxLayout* PlayBackCtrlWidget::BuildRangeRow()
{
    m_pRangeRow = new QHBoxLayout;
    m_pRangeRow->setContentsMargins(0, 0, 0, 0);
    m_pRangeRow->setSpacing(0);
    m_pRangeControl = new JOVPlayBackTimeRangeCtrl(m_pManager, m_pSkin, this);
    m_pRangeRow->addWidget(m_pRangeControl);
    m_pScrollLeft = NewScrollButton(QStringLiteral("Scroll left"), kScrollLeftImage);
    m_pRangeRow->addWidget(m_pScrollLeft);
    m_pOverview = new ScrollGraphicsView(m_pManager, this);
    m_pOverview->setFixedHeight(kOverviewHeight);
    // The one stretched item of the row, so the overview takes the width that the range control
    // and the scroll buttons leave.
    m_pRangeRow->addWidget(m_pOverview, 3);
    m_pScrollRight = NewScrollButton(QStringLiteral("Scroll right"), kScrollRightImage);
    m_pRangeRow->addWidget(m_pScrollRight);
    ScrollGraphicsScene* strip = m_pOverview->scrollScene();
    connect(m_pScrollLeft, &QAbstractButton::clicked, strip, &ScrollGraphicsScene::moveLeftOneStep);
    connect(m_pScrollRight, &QAbstractButton::clicked, strip, &ScrollGraphicsScene::moveRightOneStep);
    // Carries the preset index, not seconds; the scene receives it as the slider's value 0 to 3.
    connect(m_pRangeControl, &JOVPlayBackTimeRangeCtrl::changeSliderValue, m_pTimelineView->timelineScene(),
            &TimeLineGraphicsScene::updateViewRange);
    return m_pRangeRow;
}

QBoxLayout* PlayBackCtrlWidget::BuildLegendRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* separator = new QLabel(this);
    // A single pixel scaled to the label's size draws the one pixel wide dividing line at whatever
    // height the row has.
    QPixmap dot(1, 1);
    dot.fill(KitSkin::DefineColour(m_pSkin, kSeparatorColour));
    separator->setPixmap(dot);
    separator->setScaledContents(true);
    separator->setFixedWidth(1);
    row->addWidget(separator);
    const QColor text = KitSkin::DefineColour(m_pSkin, kLegendColour);
    for (const LegendEntry& entry : kLegend) {
        row->addSpacing(entry.leading);
        auto* icon = new QLabel(this);
        // Without a skin or picture the icon label stays empty but keeps its place, and the text
        // still appears.
        if (const GUI_SKIN::PIXIMG* picture = m_pSkin ? m_pSkin->get_pixmap_image(entry.picture) : nullptr)
            if (picture->pixmap) {
                icon->setPixmap(*picture->pixmap);
                icon->setFixedSize(picture->pixmap->size());
            }
        row->addWidget(icon);
        row->addSpacing(6);
        auto* label = new QPirelLabel(QWidget::tr(entry.text), this, QPirelLabel::eLA_Normal);
        label->setMaximumWidth(54);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        if (m_pSkin)
            label->SetFont(m_pSkin->get_font(kLegendFont));
        label->SetTextColor(text, text, text, text, text);
        label->SetShowOnlySelectStatusTextColor(true);
        label->SetSelect(true);
        row->addWidget(label);
        row->addSpacing(entry.trailing);
    }
    return row;
}

// Reads the scenes out of the timeline and the rows views, so it runs after all of them are built.
void PlayBackCtrlWidget::Wire()
{
    TimeLineGraphicsScene* scene = m_pTimelineView->timelineScene();
    connect(m_pCaption, &JOVPlayBackDeviceRootInfoWidget::camInfoVisbale, this, &PlayBackCtrlWidget::showCamRecInfo);
    connect(m_pFuncWidget, &JOVPlayBackFuncWidget::addBookMark, scene, &TimeLineGraphicsScene::addBookMark);
    connect(m_pFuncWidget, &JOVPlayBackFuncWidget::prepareExport, scene, &TimeLineGraphicsScene::prepareExport);
    connect(m_pFuncWidget, &JOVPlayBackFuncWidget::prepareEndExport, scene, &TimeLineGraphicsScene::prepareEndExport);
    connect(scene, &TimeLineGraphicsScene::scenechangeRect, m_pRecInfoView->recInfoScene(),
            &DeviceRecInfoScene::recinfoRectUpdate);
    connect(m_pFuncWidget, &JOVPlayBackFuncWidget::signalShowThumbanil, this, &PlayBackCtrlWidget::showThumbnail);
    connect(m_pRecInfoView, &DeviceRecinfoView::signalMouseWheel, this, &PlayBackCtrlWidget::ZoomFromRows);
}

// A turn over the rows zooms the timeline as a turn there would, about the window's centre.
void PlayBackCtrlWidget::ZoomFromRows(int delta)
{
    TimeLineGraphicsScene* scene = m_pTimelineView->timelineScene();
    // The event lives on the stack, so zoomStart must be done with it when it returns.
    QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
    // Half the width is the centre as long as the scene rectangle starts at x 0: a 1200 wide scene
    // zooms about x 600.
    wheel.setScenePos(QPointF(scene->sceneRect().width() / 2, 0));
    wheel.setDelta(delta);
    wheel.setOrientation(Qt::Vertical);
    scene->zoomStart(delta, &wheel);
}

// ---- Heights -----------------------------------------------------------------------------

int PlayBackCtrlWidget::BaseHeight() const
{
    return kBaseHeight + (m_pManager->isShowThumbnail() ? kThumbnailHeight : 0);
}

// Allows a fixed 92 pixels for the rows whatever the channel count: 194 without thumbnails, 275
// with them.
int PlayBackCtrlWidget::getCurrentDefaultHeight() const
{
    return BaseHeight() + (m_pManager->isChildDeviceRecInfoShow() ? kRowsHeight : 0);
}

// Room for every channel at 22 pixels each, so 16 channels without thumbnails need 102 + 352 =
// 454.
int PlayBackCtrlWidget::getMaximumHeight() const
{
    return BaseHeight() + (m_pManager->isChildDeviceRecInfoShow() ? kChannelRowHeight * m_pManager->channelCount() : 0);
}

// Changes the view alone. The height getters ask the manager, so its flag must already agree with
// show when the signal goes out.
void PlayBackCtrlWidget::showCamRecInfo(bool show)
{
    m_pRecInfoView->setVisible(show);
    emit widgetHeightChange();
}

void PlayBackCtrlWidget::showThumbnail(bool show)
{
    // The step is added to the present heights, so calls must alternate between show and hide; two
    // shows in a row would add 162 pixels.
    const int step = show ? kThumbnailHeight : -kThumbnailHeight;
    m_pFuncWidget->setFixedHeight(m_pFuncWidget->height() + step);
    m_pTimelineView->setFixedHeight(m_pTimelineView->height() + step);
    if (!show)
        m_pManager->resetThumbnailRequest();
    emit widgetHeightChange();
}
