/*
 * Paints a push button from tables of images and colours indexed by state. The loaders fill the
 * tables and the size, mouse and hover events change a few flags, and each paint derives the slot
 * from those flags. It then draws the background, the state image or the current animation frame,
 * the overlay and the text, in that order. The overlay needs its own sequence: a button size
 * first, then the overlay images, then the alignment that computes their rectangle.
 */
#include "PsButton.h"

#include "KitMouse.h"
#include "KitPalette.h"

#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

namespace UI {

namespace {

// The slots of the five-value arguments normal, hover, pressed, selected, disabled.
constexpr int kArgumentSlots[5] = {0, 2, 1, 4, 3};
// Position of the selected image in the argument order, the only one that may be missing;
// kArgumentSlots turns this 3 into slot 4.
constexpr int kSelectedArgument = 3;

// For the five-image forms this is only a gate: they read five images whatever the accepted count
// is.
bool CountInRange(int count)
{
    return count >= 3 && count <= 6;
}

bool Usable(const QPixmap* image)
{
    return image && !image->isNull();
}

} // namespace

PsButton::PsButton(QWidget* parent, unsigned int attributes, QString name)
    : QPushButton(parent), m_strName(name), m_nAttributes(quint16(attributes))
{
    setText(QString());
    setObjectName(name);
    setFlat(true);
    setAutoFillBackground(true);
    KitPalette::SetBrush(this, backgroundRole(), QBrush(Qt::NoBrush));
}

PsButton::~PsButton()
{
    // Storing null frees an image the button made and leaves a handed-in one alone. Overlay images
    // are never owned, so they need no such pass.
    for (int slot = 0; slot < SlotCount; ++slot)
        StoreImage(slot, nullptr, false);
    // The movie is created without a parent, so nothing else frees it; deleting null does nothing.
    delete m_pMovie;
}

void PsButton::StoreImage(int slot, QPixmap* image, bool own)
{
    // An image stored again into the slot it already fills must not be freed, since the slot goes
    // on using it.
    if (m_ownsImage[slot] && m_images[slot] != image)
        delete m_images[slot];
    m_images[slot] = image;
    m_ownsImage[slot] = own && image;
}

// Besides fixing the size this moves the button to its parent's top left corner, so owners have to
// position it after loading or resizing, not before.
void PsButton::PlaceAt(QSize size)
{
    m_nWidth = size.width();
    m_nHeight = size.height();
    setGeometry(0, 0, m_nWidth, m_nHeight);
    setFixedSize(size);
}

bool PsButton::LoadImageEx(QString file, int count)
{
    // Set before the checks, so even a failed load replaces the attributes given to the
    // constructor.
    m_nAttributes = ePSA_DrawBGColor;
    if (!CountInRange(count))
        return false;
    const QPixmap strip(file);
    if (strip.isNull())
        return false;
    // A 402 x 30 strip with count 4 gives frames 100 wide and drops the last 2 columns. They fill
    // slots 0 to 3, and the selected slot keeps what it had.
    const int frameWidth = strip.width() / count;
    const int frameHeight = strip.height();
    // A sixth frame has no state slot and stays unused.
    for (int i = 0; i < qMin(count, int(SlotCount)); ++i)
        StoreImage(i, new QPixmap(strip.copy(i * frameWidth, 0, frameWidth, frameHeight)), true);
    PlaceAt(QSize(frameWidth, frameHeight));
    return true;
}

bool PsButton::LoadImageEx(QString normal, QString hover, QString pressed, QString selected, QString disabled,
                           int count)
{
    m_nAttributes = ePSA_DrawBGColor;
    if (!CountInRange(count))
        return false;
    const QString files[5] = {normal, hover, pressed, selected, disabled};
    // Images are stored as they load, so a failure at a later file leaves the earlier slots
    // already replaced and the size unchanged.
    for (int i = 0; i < 5; ++i) {
        if (files[i].isEmpty()) {
            if (i == kSelectedArgument)
                continue;
            return false;
        }
        auto* image = new QPixmap(files[i]);
        if (image->isNull()) {
            delete image;
            return false;
        }
        // The arguments put hover before pressed while the slots have them the other way round: i
        // = 1 goes to slot 2 and i = 2 to slot 1.
        StoreImage(kArgumentSlots[i], image, true);
    }
    // The normal image cannot be skipped, so its slot is filled by now and decides the button's
    // size.
    PlaceAt(m_images[Normal]->size());
    return true;
}

// The callback decides which table is filled and who owns the image. It runs during the checks, so
// a false result can leave earlier slots changed; callers touch sizes and flags only after true.
template <typename Store>
bool PsButton::AcceptFive(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected, QPixmap* disabled,
                          Store store)
{
    QPixmap* const given[5] = {normal, hover, pressed, selected, disabled};
    for (int i = 0; i < 5; ++i) {
        if (!Usable(given[i])) {
            if (i == kSelectedArgument)
                continue;
            return false;
        }
        store(kArgumentSlots[i], given[i]);
    }
    return true;
}

bool PsButton::LoadImageEx(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected,
                           QPixmap* disabled, int count)
{
    // Unlike the file forms, this one keeps the attributes, so the selection and overlay bits from
    // the constructor stay in force.
    if (!CountInRange(count))
        return false;
    const auto store = [this](int slot, QPixmap* image) { StoreImage(slot, image, false); };
    if (!AcceptFive(normal, hover, pressed, selected, disabled, store))
        return false;
    PlaceAt(normal->size());
    return true;
}

// Keeps the button's size and position and schedules no repaint; images of another size are
// stretched when drawn.
bool PsButton::ReplacePixmap(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected,
                             QPixmap* disabled)
{
    const auto store = [this](int slot, QPixmap* image) { StoreImage(slot, image, false); };
    return AcceptFive(normal, hover, pressed, selected, disabled, store);
}

bool PsButton::LoadOverlayImageEx(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected,
                                  QPixmap* disabled, int count)
{
    // The size must come from an earlier successful load or from SetSize(); the widget's own
    // geometry is not consulted.
    if (!(m_nAttributes & ePSA_OverlayImage) || m_nWidth <= 0 || m_nHeight <= 0 || !CountInRange(count))
        return false;
    const auto store = [this](int slot, QPixmap* image) { m_overlayImages[slot] = image; };
    if (!AcceptFive(normal, hover, pressed, selected, disabled, store))
        return false;
    m_nOverlayWidth = normal->width();
    m_nOverlayHeight = normal->height();
    m_bOverlayLoaded = true;
    return true;
}

// Computed once from the current sizes, so it has to be called again after the button or the
// overlay changes size. QRect corners are inclusive: a 10 x 10 overlay at the bottom right of a
// 100 x 40 button spans (89, 29) to (98, 38), leaving one pixel free at the right and bottom
// edges.
void PsButton::SetOverlayAlign(_OverlayAlign align)
{
    m_overlayAlign = align;
    const int w = width();
    const int h = height();
    const int ow = m_nOverlayWidth;
    const int oh = m_nOverlayHeight;
    switch (align) {
    case eOA_TopLeft:
        m_overlayRect = QRect(QPoint(0, 0), QPoint(ow - 1, oh - 1));
        break;
    case eOA_BottomLeft:
        m_overlayRect = QRect(QPoint(0, h - 1 - oh), QPoint(ow - 1, h - 2));
        break;
    case eOA_TopRight:
        m_overlayRect = QRect(QPoint(w - 1 - ow, 0), QPoint(w - 2, oh - 1));
        break;
    case eOA_BottomRight:
        m_overlayRect = QRect(QPoint(w - 1 - ow, h - 1 - oh), QPoint(w - 2, h - 2));
        break;
    }
}

void PsButton::setOverlayTextRect(const QRect& rect, Qt::Alignment flags)
{
    m_textRect = rect;
    m_nTextFlags = int(flags);
}

void PsButton::SetTextColor(const QColor& colour)
{
    SetTextColor(colour, colour, colour, colour, colour);
}

void PsButton::SetTextColor(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled)
{
    const QColor given[5] = {normal, hover, pressed, selected, disabled};
    for (int i = 0; i < 5; ++i)
        m_textColors[kArgumentSlots[i]] = given[i];
    if (normal.isValid())
        setPaletteColor(QPalette::ButtonText, normal);
}

void PsButton::setBackgroundColors(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled)
{
    const QColor given[5] = {normal, hover, pressed, selected, disabled};
    for (int i = 0; i < 5; ++i)
        m_backgroundColors[kArgumentSlots[i]] = given[i];
}

void PsButton::setPaletteColor(QPalette::ColorRole role, const QColor& colour)
{
    KitPalette::SetColour(this, role, colour);
}

// Pressed wins over selected and selected over hover. The selected flag counts only with
// ePSA_Select, because presses toggle it without that attribute too.
PsButton::Slot PsButton::EnabledSlot() const
{
    if (isDown())
        return Pressed;
    if ((m_nAttributes & ePSA_Select) && m_bSelected)
        return Selected;
    return m_bHover ? Hover : Normal;
}

// The chosen slot may hold no image, so callers test the pointer. A missing selected image draws
// nothing; it does not fall back to the normal one.
PsButton::Slot PsButton::ImageSlot(QPixmap* const (&images)[SlotCount]) const
{
    if (!isEnabled() && images[Disabled])
        return Disabled;
    return EnabledSlot();
}

QColor PsButton::GetCurrentTextColor() const
{
    // Colours have no fallback like that of the images: a disabled button without a disabled
    // colour gives an invalid one, which the paint passes over.
    return m_textColors[isEnabled() ? EnabledSlot() : Disabled];
}

void PsButton::DrawBackground(QPainter* painter)
{
    if (!painter)
        return;
    m_paintRect = rect();
    painter->setOpacity(m_dOpacity);
    const Slot slot = isEnabled() ? EnabledSlot() : Disabled;
    // With this attribute the idle button is left unfilled, while the other states still get their
    // colour.
    if (slot == Normal && (m_nAttributes & ePSA_NoNormalBG))
        return;
    const QColor& colour = m_backgroundColors[slot];
    if (colour.isValid())
        painter->fillRect(m_paintRect, colour);
}

void PsButton::DrawItem(QPainter* painter)
{
    if (!painter)
        return;
    m_paintRect = rect();
    painter->setOpacity(m_dOpacity);
    if (const QPixmap* image = m_images[ImageSlot(m_images)])
        painter->drawPixmap(QRect(0, 0, width(), height()), *image);
}

// Sets no opacity of its own and draws with whatever the painter already carries.
void PsButton::DrawOverlayItem(QPainter* painter)
{
    if (!painter)
        return;
    if (const QPixmap* image = m_overlayImages[ImageSlot(m_overlayImages)])
        painter->drawPixmap(m_overlayRect, *image);
}

void PsButton::DrawItemToPalette()
{
    const QPixmap* image = isEnabled() ? m_images[EnabledSlot()] : m_images[Disabled];
    // Without an image for the state the brush keeps the texture from the previous call.
    if (image)
        m_paletteBrush.setTexture(*image);
    m_buttonPalette.setBrush(QPalette::All, QPalette::Button, m_paletteBrush);
    setPalette(m_buttonPalette);
}

void PsButton::ActiveTooltip(QString text, int msec)
{
    m_tooltip.Activate(this, text, msec);
}

void PsButton::InActiveTooltip()
{
    m_tooltip.Deactivate(this);
}

void PsButton::Select()
{
    m_bSelected = true;
    update();
}

// Clears hover too, so the button counts as normal unless it is held down. Unlike Select() it
// schedules no repaint.
void PsButton::DeSelect()
{
    m_bHover = false;
    m_bSelected = false;
}

void PsButton::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

QSize PsButton::GetSize() const
{
    return QSize(m_nWidth, m_nHeight);
}

void PsButton::SetSize(QSize size)
{
    PlaceAt(size);
    update();
}

void PsButton::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    update();
}

void PsButton::setDrawOpacity(double opacity)
{
    m_dOpacity = opacity;
    // Qt applies this to top-level windows only; for a button inside a window the painter's
    // opacity does the work.
    setWindowOpacity(opacity);
    update();
}

void PsButton::setAnimateMovie(const QString& file)
{
    // A running movie is kept and the new file ignored; deleteMovieAndAnimatePixmap() has to come
    // first to change it.
    if (m_pMovie)
        return;
    m_pMovie = new QMovie(file);
    connect(m_pMovie, &QMovie::frameChanged, this, &PsButton::slotMoiveFrameChanged);
    m_pMovie->start();
}

void PsButton::deleteMovieAndAnimatePixmap()
{
    delete m_pMovie;
    m_pMovie = nullptr;
    // The last frame must go as well, since paintEvent() draws it in place of the state image as
    // long as it is not null.
    m_animationImage = QPixmap();
    update();
}

void PsButton::SetMouseEventNewSend(bool on)
{
    m_bMouseEventNewSend = on;
}

void PsButton::slotAnimatePixmapChanged(const QPixmap& pixmap)
{
    m_animationImage = pixmap;
    update();
}

void PsButton::slotMoiveFrameChanged(int)
{
    if (!m_pMovie)
        return;
    m_animationImage = m_pMovie->currentPixmap();
    update();
}

void PsButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_dOpacity);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QColor textColour = GetCurrentTextColor();
    // The text pen is read from the palette further down, so a state without a valid colour is
    // drawn in the ButtonText colour the palette already holds.
    if (textColour.isValid())
        setPaletteColor(QPalette::ButtonText, textColour);
    if (m_nAttributes & ePSA_DrawBGColor)
        DrawBackground(&painter);
    if (m_animationImage.isNull()) {
        DrawItem(&painter);
    } else {
        // Centres the frame at its own size: a frame 20 wide on a button 100 wide starts at 49 - 9
        // = 40. A larger frame gets a negative start and is clipped.
        const int x = (width() - 1) / 2 - (m_animationImage.width() - 1) / 2;
        const int y = (height() - 1) / 2 - (m_animationImage.height() - 1) / 2;
        painter.drawPixmap(x, y, m_animationImage);
    }
    if (m_bOverlayLoaded)
        DrawOverlayItem(&painter);
    if (text().isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    // A default QRect has its right edge at -1, so a text rectangle that was never set fails this
    // test and the text is centred on the button.
    const bool inTextRect = (m_nAttributes & ePSA_OverlayText) && m_textRect.left() <= m_textRect.right()
        && m_textRect.top() <= m_textRect.bottom();
    if (inTextRect)
        painter.drawText(m_textRect, m_nTextFlags, text());
    else
        painter.drawText(rect(), Qt::AlignCenter, text());
}

void PsButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    // Toggles on each press that is not the right button, with or without ePSA_Select; only the
    // signal and the tooltip depend on that attribute.
    m_bSelected = !m_bSelected;
    if (m_nAttributes & ePSA_Select) {
        // Emitted before the base class handles the press, so a directly connected receiver sees
        // the new selection while the button is not yet down.
        emit signalSelectChange(m_bSelected);
        if (m_bSelected)
            InActiveTooltip();
        else
            m_tooltip.ShowRemembered(this, 1000);
    }
    KitMouse::HandOn(event, m_bMouseEventNewSend, [this](QMouseEvent* e) { QPushButton::mousePressEvent(e); });
}

void PsButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    KitMouse::HandOn(event, m_bMouseEventNewSend, [this](QMouseEvent* e) { QPushButton::mouseReleaseEvent(e); });
}

void PsButton::mouseMoveEvent(QMouseEvent* event)
{
    KitMouse::HandOn(event, m_bMouseEventNewSend, [this](QMouseEvent* e) { QPushButton::mouseMoveEvent(e); });
}

void PsButton::enterEvent(QEvent* event)
{
    // Set before the signal, so a receiver that asks for the current text colour already gets the
    // hover state.
    m_bHover = true;
    emit signalMouseOver(true);
    QPushButton::enterEvent(event);
}

void PsButton::leaveEvent(QEvent* event)
{
    m_bHover = false;
    emit signalMouseOver(false);
    QPushButton::leaveEvent(event);
}

} // namespace UI
