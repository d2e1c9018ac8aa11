/*
 * Builds the left-hand side panel and runs its collapse, auto-hide and login behaviour. The
 * constructor calls init, which fetches the skin from the container, creates the parts and stacks
 * search box, tool box and bottom strip in one content widget beside the collapse button.
 * AddSection wires each tree to its own header and to the shared search box, so typed text and
 * header clicks go straight to the trees. Auto-hide and auto-show animate the panel's geometry and
 * share the running animation pointer, the hidden flag and the remembered shown rectangle. A login
 * change reaches the panel through the global configuration object.
 */
#include "QJvSidePanel.h"

#include "ConnectChecked.h"
#include "JvDeviceTreeView.h"
#include "JvFavoriteTreeView.h"
#include "JvGroupTreeView.h"
#include "JvMapTreeView.h"
#include "KitSkin.h"
#include "PirelFactory.h"
#include "PsButton.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QJvSidePanelSearch.h"
#include "QJvToolBox.h"
#include "QJvToolBoxHeader.h"
#include "QJvToolBoxItem.h"
#include "QPirelButton.h"
#include "SvContainer.h"
#include "UserInfo.h"

#include <Basis/Common/CSkinEntry.h>

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace UI {

namespace {

constexpr int kCollapseWidth = 10;
constexpr int kAnimationMs = 500;
constexpr int kTooltipMs = 3000;
// These two are skin button image ids, handed to get_button_image by SetLockPictures.
constexpr quint32 kLockFixed = 29;
constexpr quint32 kLockOverlay = 28;
// Serves both as the object name of the device header's button and as the key
// slotChangeLoginStatus finds it by, so it stays untranslated; the tool tip carries the translated
// text.
constexpr const char* kSmartDiscovery = "Smart Discovery";

// Without a skin the size is 0, so the margins and minimum widths built from it collapse to
// nothing instead of failing.
int SkinSize(GUI_SKIN::CSkinEntry* skin, quint16 id)
{
    return skin ? skin->get_coordinate_size(id) : 0;
}

// A missing skin or colour gives an invalid QColor, not black; callers can tell the two apart with
// isValid.
QColor TextColour(GUI_SKIN::CSkinEntry* skin, quint16 id)
{
    const QColor* colour = skin ? skin->get_skin_text_color(id) : nullptr;
    return colour ? *colour : QColor();
}

QJvLabel* NewHeaderLabel(GUI_SKIN::CSkinEntry* skin, const QString& text, quint16 font)
{
    auto* label = new QJvLabel(text);
    // The label lets mouse events through to the header beneath it, so a press on the title or the
    // count still counts as a press on the header.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (const QFont* skinFont = skin ? skin->get_font(font) : nullptr)
        label->setFont(*skinFont);
    return label;
}

} // namespace

// init has to run before the rest of the body: it creates the lock button and fetches the skin
// that the minimum width is read from.
QJvSidePanel::QJvSidePanel(QWidget* parent, SvContainer* container, const QString& name)
    : PixmapWidget(parent, name), m_pContainer(container)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    init();
    // The main panel switches the overlay mode; the button stays out of sight.
    m_pLockButton->hide();
    m_pLockButton->setEnabled(false);
    setMinimumWidth(SkinSize(m_pSkin, 10));
    setMaximumWidth(QWIDGETSIZE_MAX);
}

// The order matters. The skin comes first because the bottom strip takes its sizes and pictures
// from it, and the tool box and search box must exist before createToolBoxItems, since AddSection
// adds to the one and connects to the other.
void QJvSidePanel::init()
{
    if (!m_pSkin && m_pContainer)
        m_pSkin = m_pContainer->GetSkinEntry();
    const GUI_SKIN::_STATICIMG* background = m_pSkin ? m_pSkin->get_static_image(0) : nullptr;
    setPixmap(background ? background->image_3 : nullptr, 1);
    if (!m_pOuterLayout)
        m_pOuterLayout = new QHBoxLayout;
    if (!m_pInnerLayout)
        m_pInnerLayout = new QVBoxLayout;
    if (!m_pContent)
        m_pContent = new QWidget(this);
    if (!m_pCollapseButton)
        m_pCollapseButton = new QPushButton(QString(), this);
    if (!m_pToolBox)
        m_pToolBox = new QJvToolBox(this);
    if (!m_pBottomStrip)
        m_pBottomStrip = createBottomWidget();
    if (!m_pSearch)
        m_pSearch = new QJvSidePanelSearch(this, m_pContainer);

    setContentsMargins(0, 0, 0, 0);
    for (QBoxLayout* layout : {static_cast<QBoxLayout*>(m_pOuterLayout), static_cast<QBoxLayout*>(m_pInnerLayout)}) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    m_pCollapseButton->setFixedWidth(kCollapseWidth);
    m_pCollapseButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pCollapseButton->setAttribute(Qt::WA_TranslucentBackground);
    m_pCollapseButton->setWindowOpacity(m_dOpacity);
    m_pSearch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pToolBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pBottomStrip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    createToolBoxItems();

    m_pInnerLayout->addWidget(m_pSearch);
    m_pInnerLayout->addWidget(CreateHLineFrame(KitSkin::DefineColour(m_pSkin, 11), 1));
    m_pInnerLayout->addWidget(m_pToolBox);
    m_pInnerLayout->addWidget(m_pBottomStrip);
    // Setting the layout makes the search box, tool box and strip children of the content widget,
    // so hiding that one widget hides them all. The collapse button sits in the outer layout and
    // stays reachable.
    m_pContent->setLayout(m_pInnerLayout);
    m_pOuterLayout->addWidget(m_pContent);
    m_pOuterLayout->addWidget(m_pCollapseButton);
    m_pOuterLayout->addWidget(CreateVLineFrame(KitSkin::DefineColour(m_pSkin, 16), 1));
    setLayout(m_pOuterLayout);

    ConnectChecked(m_pCollapseButton, SIGNAL(clicked()), this, SLOT(slotToggleLeftLayout()));
    m_savedContentSize = m_pContent->size();
    adjustSize();
    // The collapse button starts hidden; setVisibleEmbedColspanBtn brings it into view.
    m_pCollapseButton->hide();
    setDrawOpacity(m_dOpacity);
    ConnectChecked(QGlobalConfig::GetInstance(), SIGNAL(ChangeLogginStatus(bool)), this,
                   SLOT(slotChangeLoginStatus(bool)));
}

QWidget* QJvSidePanel::createBottomWidget()
{
    auto* strip = new QWidget(this);
    auto* layout = new QHBoxLayout(strip);
    // The expanding spacer takes up the free width and pushes the lock button to the right edge.
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pLockButton = new PsButton(strip, 0, QStringLiteral("Fixed"));
    // Needs m_pLockButton to be assigned already, because the pictures are loaded into it.
    SetLockPictures(kLockFixed);
    layout->addWidget(m_pLockButton);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, SkinSize(m_pSkin, 27), 0);
    ConnectChecked(m_pLockButton, SIGNAL(clicked()), this, SLOT(slotToggleLockButton()));
    strip->setFixedHeight(SkinSize(m_pSkin, 28));
    strip->setMinimumWidth(SkinSize(m_pSkin, 10));
    return strip;
}

// Keeps the present pictures when the skin has none for the id. A button that still has an empty
// size gets a full load; later calls just swap the pixmaps.
void QJvSidePanel::SetLockPictures(quint32 image)
{
    const GUI_SKIN::BUTTONIMG* pictures = m_pSkin ? m_pSkin->get_button_image(image) : nullptr;
    if (!pictures)
        return;
    if (m_pLockButton->GetSize().isEmpty())
        m_pLockButton->LoadImageEx(pictures->img_normal, pictures->img_hover, pictures->img_pressed,
                                   pictures->img_selected, pictures->img_disabled, 5);
    else
        m_pLockButton->ReplacePixmap(pictures->img_normal, pictures->img_hover, pictures->img_pressed,
                                     pictures->img_selected, pictures->img_disabled);
}

// Sections appear in the order they are added: Devices, Group, Map, Favorite. Each tree is
// constructed and given its header before AddSection, so its count can be read for the first label
// text.
void QJvSidePanel::createToolBoxItems()
{
    const auto header = [this] { return new QJvToolBoxHeader(this, m_pContainer, false); };
    m_pDeviceHeader = header();
    m_pDeviceTree = new JvDeviceTreeView(this, m_pContainer);
    m_pDeviceTree->setToolBoxHeader(m_pDeviceHeader);
    m_pDeviceSection = AddSection(m_pDeviceHeader, m_pDeviceTree, 26, tr("Devices"), m_pDeviceTree->getDeviceCount(),
                                  {QLatin1String(kSmartDiscovery), 85, tr("Smart Discovery")});

    m_pGroupHeader = header();
    m_pGroupTree = new JvGroupTreeView(this, m_pContainer);
    m_pGroupTree->setToolBoxHeader(m_pGroupHeader);
    m_pGroupSection = AddSection(m_pGroupHeader, m_pGroupTree, 25, tr("Group"), m_pGroupTree->getGroupCount());

    m_pMapHeader = header();
    m_pMapTree = new JvMapTreeView(this, m_pContainer);
    m_pMapTree->setToolBoxHeader(m_pMapHeader);
    m_pMapSection = AddSection(m_pMapHeader, m_pMapTree, 27, tr("Map"), m_pMapTree->getGroupCount());

    m_pFavoriteHeader = header();
    m_pFavoriteTree = new JvFavoriteTreeView(this, m_pContainer);
    m_pFavoriteTree->setToolBoxHeader(m_pFavoriteHeader);
    m_pFavoriteSection = AddSection(m_pFavoriteHeader, m_pFavoriteTree, 24, tr("Favorite"),
                                    m_pFavoriteTree->getFavoriteCount(), {QStringLiteral("Add"), 22, tr("Add Favorite")});
}

QJvToolBoxItem* QJvSidePanel::AddSection(QJvToolBoxHeader* header, QJvTreeView* tree, quint32 icon,
                                         const QString& title, int count, const HeaderButton& button)
{
    if (const GUI_SKIN::BUTTONIMG* pictures = m_pSkin ? m_pSkin->get_button_image(icon) : nullptr)
        header->setICon(pictures->img_normal, pictures->img_selected);
    // A count of 12 shows as "12", while 0 leaves the label empty.
    QJvLabel* countLabel = NewHeaderLabel(m_pSkin, count ? QString::number(count) : QString(), 19);
    // The tree's later count changes look for the label under this identity, so both sides must
    // use the same string.
    countLabel->setIdentity(QStringLiteral("volumeLabel"));
    countLabel->setNormalTextColor(TextColour(m_pSkin, 9));
    header->addLabel(countLabel);
    QJvLabel* titleLabel = NewHeaderLabel(m_pSkin, title, 21);
    titleLabel->setNormalTextColor(TextColour(m_pSkin, 6));
    titleLabel->setOverTextColor(TextColour(m_pSkin, 7));
    titleLabel->setSelectedTextColor(TextColour(m_pSkin, 8));
    header->addLabel(titleLabel);
    // A section without a button name, such as Group or Map, gets no button at all.
    QPirelButton* pressable = button.name.isEmpty()
                                  ? nullptr
                                  : CreatePirelButton(ePirelType(8), QSize(22, 22), QString(), button.image,
                                                      eImgType(2), this, QPirelButton::eBA_None);
    if (pressable) {
        pressable->setObjectName(button.name);
        pressable->SetTooltip(button.tooltip, kTooltipMs);
        header->addButton(pressable);
    }
    ConnectChecked(header, SIGNAL(clicked(const QString&)), tree, SLOT(slotHeaderButtonClicked(const QString&)));
    tree->setDrawOpacity(m_dOpacity);
    auto* section = new QJvToolBoxItem(header, tree, m_pToolBox);
    section->setContentsVisible(false);
    m_pToolBox->addToolBoxItem(section);
    ConnectChecked(m_pSearch, SIGNAL(signalSearchTextChanged(const QString&)), tree,
                   SLOT(slotKeyboardSearch(const QString&)));
    ConnectChecked(m_pSearch, SIGNAL(signalEditBtnSelChange(bool)), tree, SLOT(slotlEditBtnSelChange(bool)));
    return section;
}

void QJvSidePanel::toggleLockButtonImg()
{
    // Picks the picture opposite to the current flag: false gives 28, true gives 29. In
    // slotToggleLockButton this runs before the signal goes out, so the flag still holds the old
    // state and the picture already shows the coming one.
    SetLockPictures(m_bOverlay ? kLockFixed : kLockOverlay);
}

void QJvSidePanel::slotToggleLockButton()
{
    toggleLockButtonImg();
    m_pLockButton->update();
    emit signalToggleOverLay();
}

// Collapsing stores the content size before hiding it, so expanding can restore the width. With
// content 240 wide and the button 10, the panel shrinks to 10 and later returns to 250. The
// minimum width is changed before each resize because Qt will not size a widget below its minimum.
void QJvSidePanel::slotToggleLeftLayout()
{
    const int collapseWidth = m_pCollapseButton->width();
    if (m_pContent->isVisible()) {
        m_savedContentSize = m_pContent->size();
        setMinimumWidth(collapseWidth);
        resize(m_pCollapseButton->size());
    } else {
        setMinimumWidth(m_savedContentSize.width() + collapseWidth);
        resize(m_savedContentSize.width() + collapseWidth, m_pCollapseButton->height());
    }
    m_pContent->setVisible(!m_pContent->isVisible());
    update();
}

void QJvSidePanel::setVisibleEmbedColspanBtn(bool visible)
{
    m_pCollapseButton->setVisible(visible);
}

// QRect's bottom edge is inclusive, hence the -1: top 0 in a parent 600 high gives bottom 599.
// Without a parent the rectangle keeps its own height.
QRect QJvSidePanel::FullHeight(QRect rect) const
{
    const int height = parentWidget() ? parentWidget()->height() : rect.height();
    rect.setBottom(rect.top() + height - 1);
    return rect;
}

// No start value is set, so the run begins at the geometry the panel has when it starts. A
// non-null m_pAnimation marks a run in progress; both callers check it first, which keeps two
// animations from competing for the geometry.
void QJvSidePanel::Animate(const QRect& end, int easing)
{
    m_pAnimation = new QPropertyAnimation(this, "geometry", parentWidget());
    m_pAnimation->setDuration(kAnimationMs);
    m_pAnimation->setEndValue(end);
    m_pAnimation->setEasingCurve(QEasingCurve::Type(easing));
    ConnectChecked(m_pAnimation, SIGNAL(finished()), this, SLOT(slotAnimationFinished()));
    m_pAnimation->start(QAbstractAnimation::DeleteWhenStopped);
}

void QJvSidePanel::slotAutoHide()
{
    if (m_pAnimation || m_bAutoHidden)
        return;
    m_shownGeometry = FullHeight(geometry());
    QRect hidden = m_shownGeometry;
    // A right edge one less than the left makes the width 0: left 0 gives right -1.
    hidden.setRight(hidden.left() - 1);
    Animate(hidden, QEasingCurve::InOutQuad);
    // The minimum must drop to 0, or the panel would stop shrinking at the skin's minimum width.
    setMinimumWidth(0);
    m_bAutoHidden = true;
}

void QJvSidePanel::slotAutoShow()
{
    if (m_pAnimation || !m_bAutoHidden)
        return;
    // The parent may have changed height while the panel was hidden, so the height is taken
    // afresh.
    m_shownGeometry = FullHeight(m_shownGeometry);
    Animate(m_shownGeometry, QEasingCurve::OutInQuad);
    setMinimumWidth(SkinSize(m_pSkin, 10));
    m_bAutoHidden = false;
}

// Until the pointer is cleared, slotAutoHide and slotAutoShow return at once, so this must run
// after each animation.
void QJvSidePanel::slotAnimationFinished()
{
    // The animation deletes itself once stopped.
    m_pAnimation = nullptr;
}

void QJvSidePanel::UpdateGeometry()
{
    QRect shown = FullHeight(geometry());
    // Hidden or on its way, the panel keeps the width it shows with.
    if (m_bAutoHidden || m_pAnimation)
        shown.setWidth(m_shownGeometry.width());
    m_shownGeometry = shown;
}

void QJvSidePanel::slotChangeLoginStatus(bool bLogin)
{
    if (bLogin) {
        QGlobalConfig* hub = QGlobalConfig::GetInstance();
        const TySpUserInfo user = hub->GetUser(hub->Get_LoginUser());
        // The button shows just for a known user of permission level 0; a null user hides it.
        if (QPirelButton* button = m_pDeviceHeader->getPirelBtnWidget(QLatin1String(kSmartDiscovery)))
            button->setVisible(user && user->permission_level == 0);
        return;
    }
    // A press on the header of each open section closes it.
    const std::pair<QJvToolBoxItem*, QJvToolBoxHeader*> sections[] = {{m_pDeviceSection, m_pDeviceHeader},
                                                                      {m_pGroupSection, m_pGroupHeader},
                                                                      {m_pFavoriteSection, m_pFavoriteHeader},
                                                                      {m_pMapSection, m_pMapHeader}};
    for (const auto& [section, header] : sections) {
        // A closed section is skipped, because the press is meant for open ones alone.
        if (!section->getContentsVisible())
            continue;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers synchronously, so the event can live on the stack.
        QApplication::sendEvent(header, &press);
    }
}

// The value is stored first because paintEvent reads it at the next repaint, which update
// requests.
void QJvSidePanel::setDrawOpacity(double opacity)
{
    m_dOpacity = opacity;
    for (QJvTreeView* tree : std::initializer_list<QJvTreeView*>{m_pDeviceTree, m_pGroupTree, m_pFavoriteTree}) {
        if (tree)
            tree->setDrawOpacity(opacity);
    }
    for (QWidget* part : {static_cast<QWidget*>(m_pCollapseButton), static_cast<QWidget*>(m_pSearch), m_pBottomStrip})
        part->setWindowOpacity(opacity);
    update();
}

void QJvSidePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_dOpacity);
    // Leaves the topmost pixel row unpainted.
    const QRect area = rect().adjusted(0, 1, 0, 0);
    const QColor colour = getCurrentColor();
    // An invalid colour falls back to transparent, which adds nothing; the picture, if there is
    // one, is then scaled over the same area.
    painter.fillRect(area, colour.isValid() ? colour : QColor(Qt::transparent));
    if (QPixmap* picture = getCurrentPixmap())
        painter.drawPixmap(area, *picture);
}

} // namespace UI
