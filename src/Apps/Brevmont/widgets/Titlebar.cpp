#include "Titlebar.h"

#include "JvFramelessHelper.h"
#include "KitPalette.h"
#include "PirelFactory.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalMapper>

namespace UI {

namespace {

constexpr int kTooltipMsec = 3000;

} // namespace

Titlebar::Titlebar(QWidget* parent, SvContainer* container, unsigned int flags)
    : PixmapWidget(parent, QStringLiteral("title")), m_pContainer(container), m_pWindow(parent), m_nFlags(flags)
{
    Initialize();
}

Titlebar::~Titlebar()
{
    Terminate();
}

bool Titlebar::Initialize()
{
    m_pSkin = m_pContainer ? m_pContainer->GetSkinEntry() : nullptr;
    if (!m_pSkin || !InitDlgItem())
        return false;
    BuildLayout();
    return true;
}

QPirelButton* Titlebar::MakeButton(unsigned int imageId, QSize size, const char* tooltip)
{
    QPirelButton* button =
        CreatePirelButton(ePirelType(7), size, QString(), imageId, eImgType(2), this, QPirelButton::eBA_None);
    if (button)
        button->SetTooltip(tr(tooltip), kTooltipMsec);
    return button;
}

bool Titlebar::MakeWindowButtons()
{
    m_pSignalMapper = new QSignalMapper(this);
    if (!(m_nFlags & eTF_NoMinimise)) {
        m_pBtnMin = MakeButton(3, QSize(36, 42), QT_TR_NOOP("minimal System"));
        if (!m_pBtnMin)
            return false;
    }
    m_pBtnMax = MakeButton(4, QSize(36, 42), QT_TR_NOOP("Max System"));
    if (!m_pBtnMax)
        return false;
    m_pBtnRestore = MakeButton(5, QSize(36, 42), QT_TR_NOOP("Normal Size System"));
    if (!m_pBtnRestore)
        return false;
    m_pBtnRestore->hide();
    const std::pair<QPirelButton*, int> mappings[] = {{m_pBtnMin, 1}, {m_pBtnMax, 2}, {m_pBtnRestore, 0}};
    for (const auto& mapping : mappings) {
        if (!mapping.first)
            continue;
        connect(mapping.first, SIGNAL(clicked()), m_pSignalMapper, SLOT(map()));
        m_pSignalMapper->setMapping(mapping.first, mapping.second);
    }
    connect(m_pSignalMapper, &QSignalMapper::mappedInt, this, &Titlebar::clicked);
    connect(this, SIGNAL(clicked(int)), m_pWindow, SLOT(setWindowMode(int)));
    return true;
}

bool Titlebar::InitDlgItem()
{
    if (const QColor* active = m_pSkin->get_define_color(11))
        m_activeColor = *active;
    if (const QColor* inactive = m_pSkin->get_skin_color(2))
        m_inactiveColor = *inactive;
    setFixedHeight(m_pSkin->get_coordinate_size(2));

    m_pBtnClose = MakeButton(2, QSize(44, 42), QT_TR_NOOP("Close System"));
    if (!m_pBtnClose)
        return false;
    m_pBtnClose->SetNewMouseEvent(true);
    connect(m_pBtnClose, SIGNAL(clicked()), m_pWindow, SLOT(closeWindow()), Qt::QueuedConnection);

    if (!(m_nFlags & eTF_NoWindowButtons) && !MakeWindowButtons())
        return false;

    if (m_nFlags & eTF_SysMenu) {
        const GUI_SKIN::BUTTONIMG* image = m_pSkin->get_button_image(7);
        if (!image || !image->img_normal)
            return false;
        m_pBtnSysMenu = MakeButton(7, image->img_normal->size(), QT_TR_NOOP("System Menu"));
        if (!m_pBtnSysMenu)
            return false;
        connect(m_pBtnSysMenu, &QAbstractButton::clicked, this, &Titlebar::clickedSysMenuButton);
    }
    if (m_nFlags & eTF_Flip) {
        m_pBtnFlip = MakeButton(6, QSize(44, 42), QT_TR_NOOP("Flip"));
        if (!m_pBtnFlip)
            return false;
        m_pBtnFlip->SetNewMouseEvent(true);
        connect(m_pBtnFlip, &QAbstractButton::clicked, this, &Titlebar::slotFlipMenu);
    }
    if (m_nFlags & (eTF_Title | eTF_NoMinimise)) {
        m_pTitleLabel = new QLabel(this);
        if (const QColor* colour = m_pSkin->get_skin_text_color(2))
            KitPalette::SetColour(m_pTitleLabel, QPalette::WindowText, *colour);
        if (const QFont* font = m_pSkin->get_font(20))
            m_pTitleLabel->setFont(*font);
        m_pTitleLabel->setText(m_strTitle);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pBtnClose->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return true;
}

void Titlebar::BuildLayout()
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setObjectName(QStringLiteral("title_layout"));
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    if (m_pBtnFlip)
        m_pLayout->addWidget(m_pBtnFlip);
    if (m_pBtnSysMenu) {
        m_pLayout->addSpacing(0);
        m_pLayout->addWidget(m_pBtnSysMenu);
    }
    if (m_pTitleLabel) {
        m_pLayout->addSpacing(10);
        m_pLayout->addWidget(m_pTitleLabel);
    }
    m_pSpacer = new QSpacerItem(200, 10, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout->addItem(m_pSpacer);
    if (!(m_nFlags & eTF_NoWindowButtons)) {
        if (m_pBtnMin) {
            m_pLayout->addWidget(m_pBtnMin);
            m_pLayout->addSpacing(0);
        }
        m_pLayout->addWidget(m_pBtnMax);
        m_pLayout->addWidget(m_pBtnRestore);
        m_pLayout->addSpacing(0);
    }
    m_pLayout->addWidget(m_pBtnClose);
    m_pLayout->addSpacing(0);
    m_pLayout->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

bool Titlebar::Terminate()
{
    delete m_pSignalMapper;
    m_pSignalMapper = nullptr;
    for (QPirelButton** button : {&m_pBtnMin, &m_pBtnMax, &m_pBtnClose, &m_pBtnRestore, &m_pBtnSysMenu, &m_pBtnFlip}) {
        delete *button;
        *button = nullptr;
    }
    return true;
}

void Titlebar::setColors()
{
    if (!m_pSkin)
        return;
    if (const QColor* active = m_pSkin->get_define_color(11))
        m_activeColor = *active;
    if (const QColor* inactive = m_pSkin->get_skin_color(2))
        m_inactiveColor = *inactive;
}

void Titlebar::setOpacity(double opacity)
{
    m_dOpacity = opacity;
    for (QPirelButton* button : {m_pBtnMin, m_pBtnMax, m_pBtnClose, m_pBtnRestore, m_pBtnSysMenu, m_pBtnFlip}) {
        if (button)
            button->SetOpacity(opacity);
    }
    update();
}

void Titlebar::setTitleName(QString name)
{
    m_strTitle = name;
    if (m_pTitleLabel)
        m_pTitleLabel->setText(name);
}

void Titlebar::setTitleFont(QFont font)
{
    if (m_pTitleLabel)
        m_pTitleLabel->setFont(font);
}

void Titlebar::setWindowButton(int mode)
{
    if (m_nFlags & eTF_NoWindowButtons)
        return;
    m_nWindowButtonMode = quint8(mode);
    if (!m_pBtnMax || !m_pBtnRestore)
        return;
    if (mode == 0) {
        m_pBtnMax->show();
        m_pBtnRestore->hide();
        m_pBtnRestore->DeSelect();
    } else if (mode == 2) {
        m_pBtnRestore->show();
        m_pBtnMax->hide();
        m_pBtnMax->DeSelect();
    }
}

void Titlebar::setActiveMode(bool active)
{
    m_bActiveMode = active;
}

void Titlebar::setScreenLock(bool lock)
{
    m_bScreenLock.exchange(lock);
    for (QPirelButton* button : {m_pBtnMin, m_pBtnMax, m_pBtnClose, m_pBtnRestore, m_pBtnFlip}) {
        if (button)
            button->setEnabled(!lock);
    }
}

void Titlebar::setFramelessHelper()
{
    if (!m_pContainer)
        return;
    JvFramelessHelper* helper = m_pContainer->GetFramelessHelper();
    if (!helper)
        return;
    helper->activateOn(this);
    helper->setWidgetMovable(false);
    helper->setWidgetResizable(true);
    helper->useRubberBandOnMove(false);
    helper->useRubberBandOnResize(true);
}

void Titlebar::slotFlipMenu()
{
    emit filpMenu();
}

void Titlebar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_ptDragOrigin = event->globalPos();
        if (rect().contains(event->pos())) {
            m_bDragging = true;
            m_dXPercent = event->pos().x() * 100.0 / width();
            m_dYPercent = event->pos().y() * 100.0 / height();
        }
    }
    PixmapWidget::mousePressEvent(event);
}

void Titlebar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging) {
        const QPoint displacement = event->globalPos() - m_ptDragOrigin;
        m_ptDragOrigin = event->globalPos();
        emit movePosition(displacement);
    }
    PixmapWidget::mouseMoveEvent(event);
}

void Titlebar::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    PixmapWidget::mouseReleaseEvent(event);
}

void Titlebar::mouseDoubleClickEvent(QMouseEvent*)
{
    emit clicked(m_nWindowButtonMode == 2 ? 0 : 2);
}

void Titlebar::paintEvent(QPaintEvent* event)
{
    PixmapWidget::paintEvent(event);
    QPainter painter(this);
    painter.setOpacity(m_dOpacity);
    m_titleRect = QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1));
    painter.fillRect(m_titleRect, isActiveWindow() ? m_activeColor : m_inactiveColor);
}

bool Titlebar::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return PixmapWidget::event(event);
}

} // namespace UI
