#include "AboutDlg.h"

#include "QJvScrollBar.h"
#include "SvContainer.h"
#include "TitlebarEx.h"

#include <Basis/Common/CSkinEntry.h>

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace SELVANTAV2 {

namespace {

constexpr unsigned int kTitleBarFlags = 36;
constexpr int kIconSize = 45;
constexpr quint16 kInfoFont = 4;
constexpr quint16 kLicenceFont = 19;
const char kBuiltInIcon[] = ":/SelvantaV2/images/jov_icon_256.ico";

void SetAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    if (colour.isValid())
        palette.setColor(QPalette::All, role, colour);
}

} // namespace

AboutDlg::AboutDlg(QWidget* parent, Qt::WindowFlags flags, SvContainer* container, QString version)
    : QDialog(parent, flags)
    , m_strVersion(std::move(version))
    , m_pContainer(container)
    , m_windowModes(this, [](bool) {})
{
}

void AboutDlg::initialize()
{
    if (!m_pContainer)
        return;
    m_pSkin = m_pContainer->GetSkinEntry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);
    if (!m_pScrollBar)
        m_pScrollBar = new UI::QJvScrollBar(Qt::Vertical, this);
    setScrollbarImage();
    loadEuLa();
    setColors();
    m_pTitleBar = new TitlebarEx(this, m_pContainer, kTitleBarFlags);
    connect(m_pTitleBar, &UI::Titlebar::movePosition, this, &AboutDlg::moveWindow);
    // A bar without window buttons keeps no mode and always asks to maximise: asked again
    // while maximised, the window returns to normal size.
    connect(m_pTitleBar, &UI::Titlebar::clicked, this,
            [this](int request) { setWindowMode(request == 2 && m_windowModes.Mode() == 2 ? 0 : request); });
    m_pTitleBar->setWindowButton(m_windowModes.Mode());
    m_pTitleBar->setTitleName(tr("About"));
    m_pTitleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    BuildLayout();
    if (m_pSkin)
        setFixedSize(m_pSkin->get_coordinate_size(8), m_pSkin->get_coordinate_size(9));
}

QLabel* AboutDlg::MakeInfoLabel(const QString& text)
{
    auto* label = new QLabel(text, this);
    if (const QFont* font = m_pSkin ? m_pSkin->get_font(kInfoFont) : nullptr)
        label->setFont(*font);
    if (const QColor* colour = m_pSkin ? m_pSkin->get_skin_text_color(2) : nullptr) {
        QPalette palette = label->palette();
        SetAllGroups(palette, QPalette::WindowText, *colour);
        label->setPalette(palette);
    }
    return label;
}

void AboutDlg::BuildLayout()
{
    auto* main = new QVBoxLayout();
    main->setObjectName(QStringLiteral("About vlayout"));
    main->setContentsMargins(0, 0, 0, 3);
    main->setAlignment(Qt::AlignTop);
    main->setSpacing(0);
    main->addWidget(m_pTitleBar);

    auto* logo = new QHBoxLayout();
    logo->setObjectName(QStringLiteral("logo hlayout"));
    logo->setContentsMargins(20, 5, 20, 0);
    logo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pIconLabel = new QLabel(this);
    const QPixmap icon(m_strIconPath.isEmpty() ? QLatin1String(kBuiltInIcon) : m_strIconPath);
    if (!icon.isNull())
        m_pIconLabel->setPixmap(icon.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->addWidget(m_pIconLabel);
    logo->addSpacing(20);
    m_pVersionLabel =
        MakeInfoLabel(m_strPlatform.isEmpty() ? m_strVersion : m_strVersion + QStringLiteral("  ") + m_strPlatform);
    logo->addWidget(m_pVersionLabel);
    logo->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pDateLabel = MakeInfoLabel(m_strBuildDate);
    logo->addWidget(m_pDateLabel);
    main->addLayout(logo);

    auto* eula = new QHBoxLayout();
    eula->setObjectName(QStringLiteral("eula hlayout"));
    eula->setContentsMargins(20, 5, 20, 20);
    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setText(m_strLicence);
    m_pBrowser->setVerticalScrollBar(m_pScrollBar);
    m_pBrowser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pBrowser->setFrameShape(QFrame::StyledPanel);
    QPalette palette = m_pBrowser->palette();
    SetAllGroups(palette, QPalette::Base, QColor(8, 23, 35));
    SetAllGroups(palette, QPalette::Window, QColor(8, 23, 35));
    if (m_pSkin) {
        if (const QColor* text = m_pSkin->get_skin_text_color(0))
            SetAllGroups(palette, QPalette::Text, *text);
        if (const QColor* highlight = m_pSkin->get_skin_color(9))
            SetAllGroups(palette, QPalette::Highlight, *highlight);
        if (const QFont* font = m_pSkin->get_font(kLicenceFont))
            m_pBrowser->setFont(*font);
    }
    m_pBrowser->setPalette(palette);
    eula->addWidget(m_pBrowser);
    main->addLayout(eula);
    setLayout(main);
}

void AboutDlg::setScrollbarImage()
{
    if (!m_pScrollBar || !m_pSkin)
        return;
    const GUI_SKIN::BUTTONIMG* add = m_pSkin->get_button_image(30);
    const GUI_SKIN::BUTTONIMG* sub = m_pSkin->get_button_image(31);
    const GUI_SKIN::BUTTONIMG* groove = m_pSkin->get_button_image(34);
    const GUI_SKIN::BUTTONIMG* slider = m_pSkin->get_button_image(35);
    if (groove)
        m_pScrollBar->setPixmapBG(groove->img_normal, groove->img_normal, groove->img_normal);
    if (add)
        m_pScrollBar->setPixmapAddLine(add->img_normal, add->img_hover, add->img_pressed);
    if (sub)
        m_pScrollBar->setPixmapSubLine(sub->img_normal, sub->img_hover, sub->img_pressed);
    if (slider)
        m_pScrollBar->setPixmapSlider(slider->img_normal, slider->img_hover, slider->img_pressed);
    const int margin = m_pSkin->get_coordinate_size(26);
    m_pScrollBar->setSliderAdjustMargin(QMargins(margin, -margin, margin, -margin));
}

void AboutDlg::loadEuLa()
{
    // Read whole and closed at once; without the file the text stays empty.
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/eula.txt"));
    m_strLicence = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void AboutDlg::setColors()
{
    const QColor* colour = m_pSkin ? m_pSkin->get_skin_color(9) : nullptr;
    m_clrBackground = colour ? *colour : QColor();
}

void AboutDlg::setMaxMode(bool reset)
{
    m_windowModes.Remaximise(reset);
}

void AboutDlg::moveWindow(QPoint displacement)
{
    // Only a maximised window returns to normal under the cursor; any other moves by the drag.
    const bool fromMaximised = m_windowModes.Mode() == 2;
    m_windowModes.Drag(displacement, fromMaximised ? m_pTitleBar : nullptr);
    if (m_pTitleBar)
        m_pTitleBar->setWindowButton(m_windowModes.Mode());
}

void AboutDlg::setWindowMode(int flag)
{
    const int mode = m_windowModes.Apply(flag);
    if (m_pTitleBar)
        m_pTitleBar->setWindowButton(mode);
}

void AboutDlg::closeWindow()
{
    close();
}

void AboutDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_clrBackground);
}

} // namespace SELVANTAV2
