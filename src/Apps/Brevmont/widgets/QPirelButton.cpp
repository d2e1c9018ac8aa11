#include "QPirelButton.h"

#include "KitBorder.h"
#include "KitMouse.h"
#include "KitPalette.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QStyle>

namespace {

bool Usable(const QPixmap* picture)
{
    return picture && !picture->isNull();
}

// A rectangle over the full height of the contents from x, w pixels wide.
QRect Column(const QRect& contents, int x, int w)
{
    return QRect(QPoint(x, contents.top()), QPoint(x + w - 1, contents.bottom()));
}

} // namespace

QPirelButton::QPirelButton(QWidget* parent, QFlags<eBtnAttribute> attributes)
    : QPushButton(parent),
      m_attributes(attributes),
      m_priority({eBDP_Image, eBDP_Text, eBDP_Movie}),
      m_overlayTextRect(0, 0, width(), height()),
      m_overlayImageRect(0, 0, width(), height())
{
    setObjectName(QStringLiteral("QPirelButton"));
    setFlat(true);
    setAutoFillBackground(true);
    KitPalette::SetBrush(this, backgroundRole(), QBrush(Qt::NoBrush));
    setContentsMargins(0, 0, 0, 0);
}

QPirelButton::~QPirelButton()
{
    delete m_pMovie;
    QWriteLocker locker(&m_lock);
    m_keptPictures.clear();
}

template <typename T>
void QPirelButton::StoreFive(T (&target)[kStates], const T& normal, const T& over, const T& pressed,
                             const T& selected, const T& disabled, bool repaint)
{
    static constexpr int kSlots[kStates] = {eBS_Normal, eBS_Over, eBS_Press, eBS_Select, eBS_Disable};
    KitLocked::StoreFive(m_lock, target, kSlots, normal, over, pressed, selected, disabled);
    if (repaint)
        update();
}

void QPirelButton::SetTextColor(const QColor& colour)
{
    SetTextColor(colour, colour, colour, colour, colour);
}

void QPirelButton::SetTextColor(const QColor& normal, const QColor& over, const QColor& pressed,
                                const QColor& selected, const QColor& disabled)
{
    StoreFive(m_textColors, normal, over, pressed, selected, disabled, true);
    if (normal.isValid())
        KitPalette::SetColour(this, QPalette::ButtonText, normal);
}

void QPirelButton::SetBackgroundColors(const QColor& normal, const QColor& over, const QColor& pressed,
                                       const QColor& selected, const QColor& disabled)
{
    StoreFive(m_backgroundColors, normal, over, pressed, selected, disabled, true);
}

void QPirelButton::SetBorderColors(const QColor& normal, const QColor& over, const QColor& pressed,
                                   const QColor& selected, const QColor& disabled)
{
    StoreFive(m_borderColors, normal, over, pressed, selected, disabled, true);
}

void QPirelButton::SetOverlayTextColor(const QColor& normal, const QColor& over, const QColor& pressed,
                                       const QColor& selected, const QColor& disabled)
{
    StoreFive(m_overlayTextColors, normal, over, pressed, selected, disabled, false);
}

void QPirelButton::SetImage(QPixmap* normal, QPixmap* over, QPixmap* pressed, QPixmap* selected, QPixmap* disabled)
{
    StoreFive(m_images, normal, over, pressed, selected, disabled, true);
}

void QPirelButton::SetImage(QSharedPointer<QPixmap> normal, QSharedPointer<QPixmap> over,
                            QSharedPointer<QPixmap> pressed, QSharedPointer<QPixmap> selected,
                            QSharedPointer<QPixmap> disabled)
{
    {
        QWriteLocker locker(&m_lock);
        m_keptPictures << normal << over << pressed << selected << disabled;
    }
    SetImage(normal.data(), over.data(), pressed.data(), selected.data(), disabled.data());
}

void QPirelButton::SetOverlayImage(QPixmap* normal, QPixmap* over, QPixmap* pressed, QPixmap* selected,
                                   QPixmap* disabled)
{
    StoreFive(m_overlayImages, normal, over, pressed, selected, disabled, true);
}

void QPirelButton::SetBackgroundImage(QPixmap* normal, QPixmap* over, QPixmap* pressed, QPixmap* selected,
                                      QPixmap* disabled)
{
    StoreFive(m_backgroundImages, normal, over, pressed, selected, disabled, true);
}

void QPirelButton::SetFont(QFont* font)
{
    SetFont(font, font, font, font, font);
}

void QPirelButton::SetFont(QFont* normal, QFont* over, QFont* pressed, QFont* selected, QFont* disabled)
{
    StoreFive(m_fonts, normal, over, pressed, selected, disabled, true);
}

void QPirelButton::SetOverlayFont(QFont* font)
{
    SetOverlayFont(font, font, font, font, font);
}

void QPirelButton::SetOverlayFont(QFont* normal, QFont* over, QFont* pressed, QFont* selected, QFont* disabled)
{
    StoreFive(m_overlayFonts, normal, over, pressed, selected, disabled, true);
}

void QPirelButton::SetContentsMargins(const QMargins& margins)
{
    QWriteLocker locker(&m_lock);
    setContentsMargins(margins);
}

QMargins QPirelButton::GetContentsMargins()
{
    QWriteLocker locker(&m_lock);
    return contentsMargins();
}

void QPirelButton::SetSpacing(int spacing)
{
    QWriteLocker locker(&m_lock);
    m_nSpacing = spacing;
}

int QPirelButton::GetSpacing()
{
    QWriteLocker locker(&m_lock);
    return m_nSpacing;
}

void QPirelButton::SetBorderWidth(int width)
{
    QWriteLocker locker(&m_lock);
    m_nBorderWidth = width;
}

void QPirelButton::SetDrawPriority(const QList<eBtnDrawPriority>& priority)
{
    QWriteLocker locker(&m_lock);
    m_priority = priority;
}

void QPirelButton::SetTextAlign(QFlags<Qt::AlignmentFlag> alignment)
{
    QWriteLocker locker(&m_lock);
    m_textAlign = alignment;
}

void QPirelButton::SetImageAlign(QFlags<Qt::AlignmentFlag> alignment)
{
    QWriteLocker locker(&m_lock);
    m_imageAlign = alignment;
}

void QPirelButton::SetMovieAlign(QFlags<Qt::AlignmentFlag> alignment)
{
    QWriteLocker locker(&m_lock);
    m_movieAlign = alignment;
}

void QPirelButton::SetDrawImageScale(eBtnDrawScaleType type)
{
    QWriteLocker locker(&m_lock);
    m_scaleType = type;
}

void QPirelButton::SetTextWidthType(eBtnTextWidthType type)
{
    QWriteLocker locker(&m_lock);
    m_textWidthType = type;
}

void QPirelButton::SetMarginType(eBtnMarginType type)
{
    QWriteLocker locker(&m_lock);
    m_marginType = type;
}

void QPirelButton::SetMarginWeight(double left, double right)
{
    QWriteLocker locker(&m_lock);
    m_dLeftWeight = left;
    m_dRightWeight = right;
}

QPair<double, double> QPirelButton::GetMarginWeight() const
{
    QReadLocker locker(&m_lock);
    return qMakePair(m_dLeftWeight, m_dRightWeight);
}

void QPirelButton::SetAttribute(QFlags<eBtnAttribute> attributes)
{
    QWriteLocker locker(&m_lock);
    m_attributes = attributes;
}

QFlags<QPirelButton::eBtnAttribute> QPirelButton::GetAttribute() const
{
    return Locked(m_attributes);
}

void QPirelButton::SetOverlayText(const QString& text)
{
    QWriteLocker locker(&m_lock);
    m_strOverlayText = text;
}

void QPirelButton::SetOverlayTextRect(const QRect& rect, QFlags<Qt::AlignmentFlag> alignment)
{
    QWriteLocker locker(&m_lock);
    m_overlayTextRect = rect;
    m_overlayTextAlign = alignment;
}

void QPirelButton::SetOverlayImageRect(const QRect& rect, QFlags<Qt::AlignmentFlag> alignment)
{
    QWriteLocker locker(&m_lock);
    m_overlayImageRect = rect;
    m_overlayImageAlign = alignment;
}

void QPirelButton::SetTooltip(const QString& text, int msec)
{
    QWriteLocker locker(&m_lock);
    m_strTooltip = text;
    setToolTip(text);
    setToolTipDuration(msec);
}

void QPirelButton::SetOpacity(double opacity)
{
    QWriteLocker locker(&m_lock);
    m_dOpacity = opacity;
    setWindowOpacity(opacity);
    update();
}

void QPirelButton::SetNewMouseEvent(bool on)
{
    QWriteLocker locker(&m_lock);
    m_bNewMouseEvent = on;
}

void QPirelButton::SetSelect(bool selected)
{
    QWriteLocker locker(&m_lock);
    m_bSelected = selected;
    update();
}

bool QPirelButton::IsSelected() const
{
    return Locked(m_bSelected);
}

void QPirelButton::DeSelect()
{
    QWriteLocker locker(&m_lock);
    m_bSelected = false;
    m_bMouseOver = false;
    update();
}

QPirelButton::eBtnState QPirelButton::GetCurState() const
{
    if (!isEnabled())
        return eBS_Disable;
    if (isDown())
        return eBS_Press;
    if (m_attributes.testFlag(eBA_Select) && m_bSelected)
        return eBS_Select;
    if (m_bMouseOver)
        return eBS_Over;
    return eBS_Normal;
}

QColor QPirelButton::GetDrawBGColor(eBtnState state) const
{
    return Locked(m_backgroundColors[state]);
}

QPixmap* QPirelButton::GetDrawBGPixmap(eBtnState state) const
{
    return Locked(m_backgroundImages[state]);
}

QPixmap* QPirelButton::GetDrawPixmap(eBtnState state) const
{
    return Locked(m_images[state]);
}

QFont* QPirelButton::GetDrawFont(eBtnState state) const
{
    return Locked(m_fonts[state]);
}

QColor QPirelButton::GetDrawTextColor(eBtnState state) const
{
    return Locked(m_textColors[state]);
}

QPixmap* QPirelButton::GetDrawOverlayPixmap(eBtnState state) const
{
    return Locked(m_overlayImages[state]);
}

QFont* QPirelButton::GetDrawOverlayFont(eBtnState state) const
{
    return Locked(m_overlayFonts[state]);
}

QColor QPirelButton::GetDrawOverlayTextColor(eBtnState state) const
{
    return Locked(m_overlayTextColors[state]);
}

QColor QPirelButton::GetDrawBorderColor(eBtnState state) const
{
    return Locked(m_borderColors[state]);
}

void QPirelButton::ApplyTextColour(eBtnState state)
{
    const QColor colour = GetDrawTextColor(state);
    if (colour.isValid())
        KitPalette::SetColour(this, QPalette::ButtonText, colour);
}

QPirelButton::DrawRects QPirelButton::GetPriorityDrawRect(eBtnState state)
{
    const QList<eBtnDrawPriority> priority = Locked(m_priority);
    const int spacing = GetSpacing();
    const QMargins margins = GetContentsMargins();
    const QFlags<eBtnAttribute> attributes = GetAttribute();
    QRect contents(QPoint(margins.left(), margins.top()),
                   QPoint(width() - 1 - margins.right(), height() - 1 - margins.bottom()));

    const QPixmap* normalPicture = GetDrawPixmap(eBS_Normal);
    const bool pictureShown = attributes.testFlag(eBA_DrawImage) && Usable(GetDrawPixmap(state))
        && Usable(normalPicture);
    const bool textShown = attributes.testFlag(eBA_DrawText) && !text().isEmpty();
    const QPixmap movieFrame = m_movieFrame;
    const bool movieShown = attributes.testFlag(eBA_DrawMovie) && !movieFrame.isNull();
    const int iw = pictureShown ? normalPicture->width() : 0;
    const int mw = movieShown ? movieFrame.width() : 0;
    int n = 0;
    for (eBtnDrawPriority entry : priority) {
        if ((entry == eBDP_Image && pictureShown) || (entry == eBDP_Text && textShown)
            || (entry == eBDP_Movie && movieShown))
            ++n;
    }
    const int gaps = (n - 1) * spacing;

    int tw = 0;
    if (attributes.testFlag(eBA_DrawText)) {
        if (Locked(m_textWidthType) == eBTW_Text) {
            const QFont* font = GetDrawFont(state);
            tw = font ? QFontMetrics(*font).horizontalAdvance(text()) : 0;
        } else {
            tw = contents.width() - iw - mw - gaps;
        }
    }

    if (Locked(m_marginType) == eBMT_Weight) {
        const int freeWidth = contents.width() - (iw + mw + gaps + tw);
        if (freeWidth > 0) {
            const QPair<double, double> weights = GetMarginWeight();
            const double unit = freeWidth / (weights.first + weights.second);
            contents.setLeft(contents.left() + static_cast<int>(weights.first * unit));
            contents.setRight(contents.right() - static_cast<int>(weights.second * unit));
        }
    }

    DrawRects result;
    int x = contents.left();
    int remainingSpacing = gaps;
    QRect lastPicture;
    QRect lastText;
    QRect lastMovie;
    const auto place = [&](eBtnAttribute kind, bool shown, int w, QRect& last) {
        if (!shown) {
            result.append(qMakePair(QFlags<eBtnAttribute>(kind), last));
            return;
        }
        last = Column(contents, x, w);
        result.append(qMakePair(QFlags<eBtnAttribute>(kind), last));
        x += w;
        if (remainingSpacing > 0) {
            result.append(qMakePair(QFlags<eBtnAttribute>(eBA_DrawSpace), Column(contents, x, spacing)));
            x += spacing;
            remainingSpacing -= spacing;
        }
    };
    for (eBtnDrawPriority entry : priority) {
        if (entry == eBDP_Image && attributes.testFlag(eBA_DrawImage)) {
            place(eBA_DrawImage, pictureShown, iw, lastPicture);
        } else if (entry == eBDP_Text && attributes.testFlag(eBA_DrawText)) {
            ApplyTextColour(state);
            place(eBA_DrawText, textShown, tw, lastText);
        } else if (entry == eBDP_Movie && attributes.testFlag(eBA_DrawMovie)) {
            place(eBA_DrawMovie, movieShown, mw, lastMovie);
        }
    }

    const int used = gaps + lastPicture.width() + lastText.width() + lastMovie.width();
    const int rest = contents.width() - used;
    if (rest > 0 && !result.isEmpty())
        result.last().second.setRight(result.last().second.right() + rest);
    return result;
}

void QPirelButton::SetMovie(const QString& file)
{
    if (m_pMovie)
        return;
    m_pMovie = new QMovie(file);
    connect(m_pMovie, &QMovie::frameChanged, this, &QPirelButton::slotMoiveFrameChanged);
    m_pMovie->start();
}

void QPirelButton::DeleteMovie()
{
    delete m_pMovie;
    m_pMovie = nullptr;
    m_movieFrame = QPixmap();
    update();
}

void QPirelButton::slotMoiveFrameChanged(int)
{
    if (!m_pMovie)
        return;
    m_movieFrame = m_pMovie->currentPixmap();
    update();
}

void QPirelButton::SetPaletteColor(QPalette::ColorRole role, const QColor& colour)
{
    KitPalette::SetColour(this, role, colour);
}

void QPirelButton::SetPaletteBrush(QPalette::ColorRole role, const QBrush& brush)
{
    KitPalette::SetBrush(this, role, brush);
}

void QPirelButton::DrawPicture(QPainter& painter, const QRect& rect, const QPixmap& picture, Qt::Alignment alignment,
                               bool align)
{
    if (align)
        style()->drawItemPixmap(&painter, rect, static_cast<int>(alignment), picture);
    else
        painter.drawPixmap(rect, picture);
}

void QPirelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(Locked(m_dOpacity));
    painter.setBackgroundMode(Qt::TransparentMode);
    const eBtnState state = GetCurState();
    const QFlags<eBtnAttribute> attributes = GetAttribute();

    const QColor background = GetDrawBGColor(state);
    const bool fill = attributes.testFlag(eBA_DrawBGColor) && background.isValid();
    painter.fillRect(rect(), fill ? background : QColor(Qt::transparent));
    if (attributes.testFlag(eBA_DrawBGImage)) {
        if (const QPixmap* picture = GetDrawBGPixmap(state); Usable(picture))
            painter.drawPixmap(rect(), *picture);
    }

    const bool align = Locked(m_scaleType) == eBDS_Align;
    for (const auto& entry : GetPriorityDrawRect(state)) {
        const QRect& place = entry.second;
        if (entry.first == eBA_DrawImage) {
            if (const QPixmap* picture = GetDrawPixmap(state); Usable(picture))
                DrawPicture(painter, place, *picture, Locked(m_imageAlign), align);
        } else if (entry.first == eBA_DrawText) {
            painter.save();
            if (const QFont* font = GetDrawFont(state)) {
                setFont(*font);
                painter.setFont(*font);
            }
            ApplyTextColour(state);
            if (!text().isEmpty()) {
                painter.setPen(palette().color(QPalette::ButtonText));
                painter.drawText(place, static_cast<int>(Locked(m_textAlign)), text());
            }
            painter.restore();
        } else if (entry.first == eBA_DrawMovie) {
            if (!m_movieFrame.isNull())
                DrawPicture(painter, place, m_movieFrame, Locked(m_movieAlign), align);
        }
    }

    if (attributes.testFlag(eBA_DrawOverlayImage)) {
        if (const QPixmap* picture = GetDrawOverlayPixmap(state); Usable(picture))
            painter.drawPixmap(Locked(m_overlayImageRect), *picture);
    }
    if (attributes.testFlag(eBA_DrawOverlayText)) {
        painter.save();
        if (const QFont* font = GetDrawOverlayFont(state)) {
            setFont(*font);
            painter.setFont(*font);
        }
        const QColor overlayColour = GetDrawOverlayTextColor(state);
        if (overlayColour.isValid())
            KitPalette::SetColour(this, QPalette::ButtonText, overlayColour);
        const QString overlayText = Locked(m_strOverlayText);
        if (!overlayText.isEmpty()) {
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(Locked(m_overlayTextRect), static_cast<int>(Locked(m_overlayTextAlign)), overlayText);
        }
        painter.restore();
    }

    const int sides = KitBorder::SidesFrom(int(attributes), eBA_DrawBorder_Left);
    KitBorder::DrawSides(painter, sides, GetDrawBorderColor(state), Locked(m_nBorderWidth), width() - 1,
                         height() - 1);
}

void QPirelButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    if (GetAttribute().testFlag(eBA_Select)) {
        const bool selected = !IsSelected();
        SetSelect(selected);
        emit signalSelectChange(selected);
    }
    KitMouse::HandOn(event, Locked(m_bNewMouseEvent),
                     [this](QMouseEvent* e) { QPushButton::mousePressEvent(e); });
}

void QPirelButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    KitMouse::HandOn(event, Locked(m_bNewMouseEvent),
                     [this](QMouseEvent* e) { QPushButton::mouseReleaseEvent(e); });
}

void QPirelButton::mouseMoveEvent(QMouseEvent* event)
{
    KitMouse::HandOn(event, Locked(m_bNewMouseEvent),
                     [this](QMouseEvent* e) { QPushButton::mouseMoveEvent(e); });
}

void QPirelButton::enterEvent(QEvent* event)
{
    m_bMouseOver = true;
    emit signalMouseOver(true);
    QPushButton::enterEvent(event);
}

void QPirelButton::leaveEvent(QEvent* event)
{
    m_bMouseOver = false;
    emit signalMouseOver(false);
    QPushButton::leaveEvent(event);
}
