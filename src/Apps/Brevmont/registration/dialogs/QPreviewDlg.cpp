/*
 * Builds a frameless, skin-drawn window that lists a device's streams or channels under a still
 * picture. The constructor takes the skin entry from the shared setup container and, if there is
 * one, loads the picture, creates the widgets and then lays them out, in that order. Widget
 * creation can stop part way, so layout, loading and painting test the pointers it sets. A caller
 * hands over a record with setDeviceInfo, and each show event turns that record into list entries
 * and a title.
 */
#include "QPreviewDlg.h"

#include "ConnectChecked.h"
#include "DispPanel.h"
#include "KitSkin.h"
#include "PixmapWidget.h"
#include "QColorComboBox.h"
#include "QTextColorButton.h"
#include "SetupSkin.h"
#include "SvSetupContainer.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr quint16 kBackgroundColour = 9;
constexpr quint16 kPictureColour = 4;
constexpr quint16 kBorderLine = 2;
constexpr quint16 kSeparatorLine = 3;
constexpr quint16 kWidthSize = 40;
constexpr quint16 kHeightSize = 41;
constexpr quint16 kTitleHeightSize = 51;
constexpr quint16 kTitleFont = 20;
constexpr quint16 kFont = 19;
constexpr quint32 kStopDescription = 1;
constexpr quint32 kListDescription = 4;
constexpr unsigned kTitleFlags = 36;
constexpr unsigned kStopStyle = 12;

// Names the codec for a stream's label. An id outside 1 to 3 gives a null string, so the label
// keeps its dashes with nothing between them.
QString CodecName(int codecId)
{
    switch (codecId) {
    case 3: return QStringLiteral("H264");
    case 2: return QStringLiteral("MPEG4");
    case 1: return QStringLiteral("MJPEG");
    default: return QString();
    }
}

} // namespace

QPreviewDlg::QPreviewDlg(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_pContext(SvSetupContainer::Get()), m_pSkin(m_pContext->skinEntry)
{
    // Without a skin entry no widget is made and all widget pointers stay null, which the later
    // methods allow for.
    if (m_pSkin)
        initialize();
}

void QPreviewDlg::initialize()
{
    // The flag is added to those the caller passed. With no system frame to drag, the window is
    // moved through the title bar's movePosition signal.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Closing destroys the dialog, so it must be created with new, and a pointer to it must not be
    // used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    // Loaded first, because InitDlgItems hands the address of m_picture to the picture widget.
    getPixmapEx(QStringLiteral("video_loss_logo"));
    InitDlgItems();
    BuildLayout();
}

// Read by absolute path, as the live panels read it: the current directory stays.
bool QPreviewDlg::getPixmapEx(QString name)
{
    // If no path is found, m_picture keeps what it held.
    if (const QString path = SELVANTAV2::DispPanel::FindImage(name); !path.isEmpty())
        m_picture.load(path);
    return true;
}

// Creates the widgets in a fixed order and returns false at the first missing skin item, keeping
// what was made so far. If the background colour or a line pen is missing, there are no widgets at
// all.
bool QPreviewDlg::InitDlgItems()
{
    const QColor* background = m_pSkin->get_skin_color(kBackgroundColour);
    if (!background || !SetupSkin::LinePen(m_pSkin, kBorderLine, "QPreviewDlg::InitDlgItems", &m_borderPen)
        || !SetupSkin::LinePen(m_pSkin, kSeparatorLine, "QPreviewDlg::InitDlgItems", &m_separatorPen))
        return false;
    m_background = *background;
    m_pTitleBar = new UI::Titlebar(this, m_pContext->mainContainer, kTitleFlags);
    ConnectChecked(m_pTitleBar, SIGNAL(movePosition(QPoint)), this, SLOT(moveWindow(QPoint)));
    m_pTitleBar->setTitleName(tr("Preview Video"));
    setWindowTitle(tr("Preview Video"));
    m_pTitleBar->setFixedHeight(m_pSkin->get_coordinate_size(kTitleHeightSize));
    if (const QFont* font = m_pSkin->get_font(kTitleFont))
        m_pTitleBar->setTitleFont(*font);
    m_pTitleBar->setContentsMargins(10, 0, 5, 0);

    m_pPicture = new UI::PixmapWidget(this, QString());
    m_pPicture->setPixmap(&m_picture, 0);
    if (const QColor* colour = m_pSkin->get_skin_color(kPictureColour))
        m_pPicture->setColors(*colour);
    m_pPicture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    const GUI_SKIN::TEXT_BUTTON* stop = m_pSkin->get_text_button_info(kStopDescription);
    if (!stop)
        return false;
    m_pStopButton = new UI::QTextColorButton(this, kStopStyle, QString());
    KitSkin::DressTextButton(m_pStopButton, stop);
    if (const QFont* font = m_pSkin->get_font(kFont))
        m_pStopButton->setFont(*font);
    m_pStopButton->setFixedSize(stop->size);
    m_pStopButton->setText(tr("Stop"));
    ConnectChecked(m_pStopButton, SIGNAL(clicked()), this, SLOT(slotStop()));

    const GUI_SKIN::TEXT_BUTTON* list = m_pSkin->get_text_button_info(kListDescription);
    if (!list)
        return false;
    m_pStreamList = new UI::QColorComboBox(this, m_pContext->mainContainer);
    m_pStreamList->ApplyDescription(*list);
    if (const QFont* font = m_pSkin->get_font(kFont))
        m_pStreamList->setFont(*font);
    // Takes the height the button was given by setFixedSize above, so the button must be sized
    // before this line.
    m_pStreamList->setFixedHeight(m_pStopButton->height());
    ConnectChecked(m_pStreamList, SIGNAL(activated(int)), this, SLOT(slotStreamChanged(int)));
    return true;
}

void QPreviewDlg::BuildLayout()
{
    auto* outer = new QVBoxLayout(this);
    // The margin equals the border pen's width, which keeps the child widgets from covering the
    // frame drawn in paintEvent.
    const int border = m_borderPen.width();
    outer->setContentsMargins(border, border, border, border);
    outer->setAlignment(Qt::AlignTop);
    outer->setSpacing(0);
    if (m_pTitleBar)
        outer->addWidget(m_pTitleBar);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->setContentsMargins(21, 9, 21, 9);
    if (m_pPicture)
        pictureRow->addWidget(m_pPicture);
    // Stretch 1 gives this row the spare height; the title bar and the bottom row have no stretch.
    outer->addLayout(pictureRow, 1);
    // One test covers both controls: InitDlgItems makes the button before the list, so a list
    // implies a button.
    if (m_pStreamList) {
        m_pBottomRow = new QHBoxLayout;
        m_pBottomRow->setContentsMargins(20, 9, 20, 7);
        m_pBottomRow->setSpacing(0);
        m_pBottomRow->addWidget(m_pStreamList, 1);
        m_pBottomRow->addSpacing(8);
        m_pBottomRow->addWidget(m_pStopButton);
        outer->addLayout(m_pBottomRow);
    }
    setFixedSize(m_pSkin->get_coordinate_size(kWidthSize), m_pSkin->get_coordinate_size(kHeightSize));
}

// Stores the record without touching the list, which is refilled at the next show event. A null
// record keeps the earlier one.
void QPreviewDlg::setDeviceInfo(QSharedPointer<DEVICE_INFO> record)
{
    if (record)
        m_device = std::move(record);
}

int QPreviewDlg::LoadToDlgItems()
{
    if (!m_device)
        return -1;
    // Without a list the title set by InitDlgItems stays, and the result is still 1.
    if (!m_pStreamList)
        return 1;
    m_pStreamList->clear();
    const JV_DEVICE_TYPE type = m_device->GetDeviceType();
    // Cameras are asked for each stream, while recorders get one fixed H264 entry per channel up
    // to their maximum. Other types leave the list empty but still set the title.
    if (type == JV_DEVICE_TYPE_ARDOVA_CAMERA || type == JV_DEVICE_TYPE_ONVIF_CAMERA) {
        for (int index = 0; index < m_device->GetStreamInfoCount(); ++index) {
            _DEVICE_STREAM_INFO stream;
            // Labels count from 1 and item data from 0. A stream that can't be read is skipped
            // without renumbering: if index 1 of three fails, the list holds Stream1 and Stream3
            // with data 0 and 2, so take the stream from the data, not from the row.
            if (m_device->GetStreamInfo(index, stream))
                m_pStreamList->addItem(QStringLiteral("Stream%1 - %2 - %3")
                                           .arg(index + 1)
                                           .arg(CodecName(stream.nCodecID), stream.strResolution),
                                       index);
        }
    } else if (type == JV_DEVICE_TYPE_ARDOVA_NVR || type == JV_DEVICE_TYPE_NVR) {
        for (int channel = 0; channel < int(m_device->GetDeviceMaxChannel()); ++channel)
            m_pStreamList->addItem(QStringLiteral("Channel%1 - H264").arg(channel + 1), channel);
    }
    m_pStreamList->setCurrentIndex(0);
    // Both texts go into one arg call, so a device name that itself contains "%2" is not replaced
    // by the address.
    const QString title = QStringLiteral("%1 - %2").arg(m_device->GetDeviceName(true), m_device->GetAddress());
    if (m_pTitleBar)
        m_pTitleBar->setTitleName(title);
    setWindowTitle(title);
    return 1;
}

void QPreviewDlg::showEvent(QShowEvent* event)
{
    // Runs at each show event, so showing the window again rebuilds the list and goes back to the
    // first entry.
    LoadToDlgItems();
    QDialog::showEvent(event);
}

void QPreviewDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The window is translucent, so the whole area has to be filled here or what lies behind it
    // would show through.
    painter.fillRect(rect(), m_background);
    if (m_pBottomRow) {
        painter.setPen(m_separatorPen);
        // The row's geometry includes its 9 pixel top margin, so the line runs above the controls
        // and not through them.
        const int top = m_pBottomRow->geometry().top();
        painter.drawLine(0, top, width(), top);
    }
    painter.setPen(m_borderPen);
    // drawRect with a one pixel pen reaches one pixel past the rectangle's width and height.
    // Moving only the left and top edges out by 1 therefore puts the line just outside the picture
    // on all four sides.
    if (m_pPicture)
        painter.drawRect(m_pPicture->geometry().adjusted(-1, -1, 0, 0));
    // Shrunk by 1 for the same reason: in a window 400 wide the right line falls on x = 399, the
    // last visible column.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void QPreviewDlg::moveWindow(QPoint delta)
{
    move(pos() + delta);
}

void QPreviewDlg::closeWindow()
{
    close();
}
