/*
 * Paints the controls of a view with a borrowed QPainter, taking positions from CViewControls,
 * values from CViewState and mouse state from CViewInteraction. Paint works from back to front:
 * the panels and their content, then the items, then the feedback of a PTZ drag. An empty
 * rectangle means that the element is not shown. PaintTooltip is a separate call, to be made after
 * Paint if the tooltip is to lie on top.
 */
#include "CControlPainter.h"

#include "CTimeBar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

namespace Vistrel {

namespace {
constexpr int kBarTrackHeight = 6;
constexpr int kTextPadding = 3;
constexpr int kArrowClearance = 4;
const QColor kPlate(0, 0, 0, 150);
// The recorded minutes and the bar under them; solid, so they read on any picture.
const QColor kRecordedColour(64, 160, 255);
const QColor kBarColour(56, 56, 56);
const QColor kBacking(0, 0, 0, 190);

CSkinImages::Look LookOf(const CViewControls::Item& item, const CViewInteraction& interaction)
{
    // The order sets the priority: disabled beats pressed, and pressed beats hover.
    if (item.disabled)
        return CSkinImages::Disabled;
    // The pad centre has no pressed face here; it keeps the hover face throughout a drag, even
    // when the mouse has left it.
    if (item.element == DISP_BTN_PTZ_PAD_CENTER)
        return interaction.ptzDragging || interaction.hoverElement == item.element ? CSkinImages::Hover
                                                                                     : CSkinImages::Normal;
    if (interaction.pressedElement == item.element)
        return CSkinImages::Pressed;
    if (interaction.hoverElement == item.element)
        return CSkinImages::Hover;
    return CSkinImages::Normal;
}

QString SpeedText(const CViewState& state)
{
    const int speed = state.bBackward ? state.nBackwardSpeed : state.nForwardSpeed;
    if (speed <= 0)
        return QString();
    return (state.bBackward ? QStringLiteral("-\u00d7%1") : QStringLiteral("\u00d7%1")).arg(speed);
}

QString AngleText(float angle)
{
    return QStringLiteral("%1\u00b0").arg(qRound(angle));
}
} // namespace

CControlPainter::CControlPainter(QPainter& painter, const CSkinImages& images) : m_painter(painter), m_images(images)
{
}

void CControlPainter::Paint(const CViewControls& controls, const CViewState& state, const CViewInteraction& interaction)
{
    if (!controls.PlayPanel().isEmpty()) {
        m_painter.fillRect(controls.PlayPanel(), kPlate);
        PaintTimeBar(controls, state);
        PaintText(controls.SpeedLabel(), Qt::AlignCenter, SpeedText(state));
    }
    if (!controls.PtzPad().isEmpty())
        m_painter.drawImage(controls.PtzPad().topLeft(), m_images.GetPicture(CSkinImages::PtzBackground));
    if (!controls.InfoBox().isEmpty()) {
        m_painter.drawImage(controls.InfoBox().topLeft(), m_images.GetPicture(CSkinImages::RotationInfoBackground));
        PaintText(controls.InfoText(), Qt::AlignCenter, AngleText(state.fRotationAngle));
    }
    // Items come after the backgrounds, which would otherwise cover them.
    for (const CViewControls::Item& item : controls.Items())
        PaintItem(item, interaction);
    if (interaction.ptzDragging)
        PaintPtzDrag(controls, interaction);
}

void CControlPainter::PaintTimeBar(const CViewControls& controls, const CViewState& state)
{
    const QRect bar = controls.TimeBar();
    if (bar.isEmpty())
        return;
    // Centres the track vertically: for a bar covering rows 0 to 19 the centre is row 9, and the
    // track fills rows 6 to 11.
    const QRect track(bar.left(), bar.center().y() - kBarTrackHeight / 2, bar.width(), kBarTrackHeight);
    m_painter.fillRect(track, kBarColour);
    const CTimeBar timeBar(track, state.timeBarStart);
    for (auto minute = state.mapRecordedMinutes.cbegin(); minute != state.mapRecordedMinutes.cend(); ++minute) {
        // A minute may be in the map with the value false; it is left in the bar colour.
        if (minute.value())
            m_painter.fillRect(timeBar.MinuteRect(minute.key()), kRecordedColour);
    }
}

void CControlPainter::PaintPtzDrag(const CViewControls& controls, const CViewInteraction& interaction)
{
    const QRect pad = controls.PtzPad();
    const QImage arrow = m_images.GetPicture(CSkinImages::PtzCenterArrow);
    // Without an offset there is no direction to show, so the arrow is left out, but the speeds
    // below are still drawn.
    if (!interaction.ptzOffset.isNull() && !arrow.isNull()) {
        const QRect centre = controls.RectOf(DISP_BTN_PTZ_PAD_CENTER);
        // Distance from the pad centre to the middle of the arrow. With a centre button 40 wide
        // and an arrow 16 wide it is 20 + 4 + 8 = 32, so the arrow spans 24 to 40 and clears the
        // button by 4.
        const qreal distance = centre.width() / 2.0 + kArrowClearance + arrow.width() / 2.0;
        m_painter.save();
        m_painter.translate(QRectF(pad).center());
        // Turns the x axis towards the drag. Since y grows downwards, an offset of (0, 10) gives
        // 90 degrees, which points down on screen.
        m_painter.rotate(qRadiansToDegrees(qAtan2(interaction.ptzOffset.y(), interaction.ptzOffset.x())));
        m_painter.drawImage(QPointF(distance - arrow.width() / 2.0, -arrow.height() / 2.0), arrow);
        // Undoes the shift and rotation before the speed box, which is placed in view coordinates.
        m_painter.restore();
    }
    const QString speeds = QStringLiteral("Pan %1  Tilt %2").arg(interaction.panSpeed).arg(interaction.tiltSpeed);
    const QFontMetrics metrics(m_painter.font());
    const QSize size(metrics.horizontalAdvance(speeds) + 2 * kTextPadding, metrics.height());
    // QRect::bottom() is the last row inside the pad, hence the + 1: a pad covering rows 0 to 99
    // puts the box at row 103.
    const QRect box(QPoint(pad.center().x() - size.width() / 2, pad.bottom() + 1 + kTextPadding), size);
    m_painter.fillRect(box, kBacking);
    PaintText(box, Qt::AlignCenter, speeds);
}

void CControlPainter::PaintItem(const CViewControls::Item& item, const CViewInteraction& interaction)
{
    const QImage face = m_images.Face(item.element, item.on, LookOf(item, interaction));
    if (face.isNull())
        return;
    // Faces are centred and not scaled: a face 30 wide in a rectangle 40 wide starts 5 pixels in.
    m_painter.drawImage(item.rect.topLeft() + QPoint((item.rect.width() - face.width()) / 2,
                                                     (item.rect.height() - face.height()) / 2),
                        face);
}

void CControlPainter::PaintText(const QRect& rect, int flags, const QString& text)
{
    if (text.isEmpty())
        return;
    m_painter.setPen(Qt::white);
    m_painter.drawText(rect, flags, text);
}

void CControlPainter::PaintTooltip(const QPoint& at, const QString& text, const QRect& bounds)
{
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(m_painter.font());
    QRect box(at + QPoint(12, 20), QSize(metrics.horizontalAdvance(text) + 2 * kTextPadding,
                                          metrics.height() + 2 * kTextPadding));
    // Right and bottom are limited first, left and top last, so a box larger than the bounds keeps
    // the start of its text visible. With bounds 0 to 99, a box 120 wide first gets left edge -20
    // and is then moved to 0.
    box.moveRight(qMin(box.right(), bounds.right()));
    box.moveBottom(qMin(box.bottom(), bounds.bottom()));
    box.moveLeft(qMax(box.left(), bounds.left()));
    box.moveTop(qMax(box.top(), bounds.top()));
    m_painter.fillRect(box, kBacking);
    m_painter.setPen(QColor(200, 200, 200));
    // A one-pixel outline covers one row and column more than the rectangle's size, so it is
    // shrunk to stay on the backing.
    m_painter.drawRect(box.adjusted(0, 0, -1, -1));
    PaintText(box, Qt::AlignCenter, text);
}

} // namespace Vistrel
