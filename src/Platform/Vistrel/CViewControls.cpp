/*
 * Works out which controls a view shows and where, from an Input that describes the view. Place
 * puts the status markers first and then the controls of the active mode, each appended to one
 * item list together with its on and disabled state. ItemAt and RectOf then answer from that list,
 * so its order decides which element wins. Sizes come from the skin images, with fixed defaults
 * where there are none, and nothing is drawn here.
 */
#include "CViewControls.h"

#include "CTimeBar.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace Vistrel {

namespace {
constexpr int kMargin = 4;
constexpr int kGap = 2;
constexpr int kPadButtonGap = 6;
constexpr int kBarRowHeight = 16;
const QSize kDefaultElement(24, 24);
const QSize kDefaultPad(120, 120);
const QSize kDefaultInfoBox(160, 44);

// The live buttons the panels may hide.
bool IsHideable(DisplayButtonType element)
{
    switch (element) {
    case DISP_BTN_MIC: case DISP_BTN_AUDIO: case DISP_BTN_SNAPSHOT: case DISP_BTN_INSTANT_PLAYBACK:
    case DISP_BTN_PTZ: case DISP_BTN_ERECORD:
        return true;
    default:
        return false;
    }
}

// The rectangle of that size whose centre() is the point.
QRect Centred(const QPoint& centre, const QSize& size)
{
    // One is taken off before halving because QRect's right and bottom are inclusive: a width of
    // 24 starts 11 left of the point and ends 12 right of it, and centre() rounds that back to the
    // point.
    return QRect(centre - QPoint((size.width() - 1) / 2, (size.height() - 1) / 2), size);
}
} // namespace

CViewControls CViewControls::Place(const Input& input)
{
    CViewControls controls(input);
    // Without a state, with an empty rectangle or while editing, the result has no items, so
    // nothing can be hit.
    if (!input.state || input.rect.isEmpty() || input.editing)
        return controls;
    controls.PlaceMarkers();
    switch (input.state->ActiveMode()) {
    case CViewState::Normal: case CViewState::DigitalZoom: controls.PlaceNormalRow(); break;
    case CViewState::Ptz: controls.PlacePtz(); break;
    case CViewState::InstantPlay: controls.PlaceInstantPlay(); break;
    case CViewState::Rotation: controls.PlaceRotation(); break;
    }
    if (input.locked) {
        // Locked controls keep their place in the list, but ItemAt passes over disabled items, so
        // they no longer react.
        for (Item& item : controls.m_items)
            item.disabled = true;
    }
    return controls;
}

const CViewControls::Item* CViewControls::ItemAt(const QPoint& point) const&
{
    // Searched from the back, so that of two overlapping items the one placed later is found. The
    // rotation back button relies on this to win over the handle. Markers and decorations are
    // never returned.
    for (auto item = m_items.crbegin(); item != m_items.crend(); ++item) {
        if ((item->kind == Button || item->kind == Handle) && !item->disabled && item->rect.contains(point))
            return &*item;
    }
    return nullptr;
}

QRect CViewControls::RectOf(DisplayButtonType element) const
{
    for (const Item& item : m_items) {
        if (item.element == element)
            return item.rect;
    }
    // An element that was not placed gives an empty rectangle.
    return QRect();
}

QRect CViewControls::MarkerArea() const
{
    QRect area;
    for (const Item& item : m_items) {
        if (item.kind == Marker)
            area |= item.rect;
    }
    return area;
}

QSize CViewControls::SizeOf(DisplayButtonType element) const
{
    const QSize size = m_input.images ? m_input.images->ElementSize(element) : QSize();
    return size.isEmpty() ? kDefaultElement : size;
}

void CViewControls::Add(DisplayButtonType element, const QRect& rect, Kind kind, bool on)
{
    Item item;
    item.element = element;
    item.rect = rect;
    item.kind = kind;
    item.on = on;
    m_items.append(item);
}

int CViewControls::TextLineHeight() const
{
    // The height kept free under the playback buttons: one line of the skin's font, a margin above
    // and below it, and a gap.
    return QFontMetrics(m_input.images ? m_input.images->Font() : QFont()).height() + 2 * kMargin + kGap;
}

void CViewControls::PlaceMarkers()
{
    if (!m_input.showRecordStatus)
        return;
    QVector<DisplayButtonType> markers;
    if (m_input.state->bERecord)
        markers.append(DISP_BTN_STATUS_RECORD);
    const int event = m_input.state->nEventState;
    // These event values double as element numbers, hence the cast; any other event state adds no
    // marker. The record marker can stand beside an event marker.
    if (event == DISP_EVENT_ALARM || event == DISP_EVENT_MOTION || event == DISP_EVENT_ERECORD)
        markers.append(DisplayButtonType(event));
    int left = m_input.rect.left() + kMargin;
    for (DisplayButtonType marker : markers) {
        const QSize size = SizeOf(marker);
        // The + 1 makes up for the inclusive bottom(), so that kMargin rows stay free under the
        // marker whatever its height.
        Add(marker, QRect(QPoint(left, m_input.rect.bottom() - kMargin - size.height() + 1), size), Marker);
        left += size.width() + kGap;
    }
}

// Lays the buttons out in one line; when they do not fit, the arrows take the
// ends and the buttons from the row offset on fill the room between them.
void CViewControls::PlaceRow(const QVector<DisplayButtonType>& elements, int top, bool centred)
{
    if (elements.isEmpty())
        return;
    const int room = m_input.rect.width() - 2 * kMargin;
    // The width of the buttons first to last with the gaps between them, none outside: three of 24
    // take 76.
    auto widthOf = [&](int first, int last) {
        int width = 0;
        for (int index = first; index <= last; ++index)
            width += SizeOf(elements[index]).width() + (index > first ? kGap : 0);
        return width;
    };
    const int count = elements.size();
    int first = 0, last = count - 1;
    const bool scrolls = widthOf(0, count - 1) > room;
    const int arrows = SizeOf(DISP_BTN_ARROW_LEFT).width() + SizeOf(DISP_BTN_ARROW_RIGHT).width() + 2 * kGap;
    if (scrolls) {
        const int inner = room - arrows;
        m_maxRowOffset = count - 1;
        // Finds the smallest offset from which the buttons to the end still fit, so scrolling
        // stops when the last one is visible. With nine buttons of 24, arrows of 24 and a room of
        // 142, the inner room is 90; three buttons take 76 and four take 102, so the offset ends
        // at 6.
        while (m_maxRowOffset > 0 && widthOf(m_maxRowOffset - 1, count - 1) <= inner)
            --m_maxRowOffset;
        // The stored offset may come from a wider or narrower view, so it is brought into range
        // here before it is used as an index.
        first = std::clamp(m_input.rowOffset, 0, m_maxRowOffset);
        // When not even one button fits between the arrows, the row is left out altogether, arrows
        // included.
        if (widthOf(first, first) > inner)
            return;
        last = first;
        while (last + 1 < count && widthOf(first, last + 1) <= inner)
            ++last;
    }
    QVector<DisplayButtonType> line;
    if (scrolls)
        line.append(DISP_BTN_ARROW_LEFT);
    line += elements.mid(first, last - first + 1);
    if (scrolls)
        line.append(DISP_BTN_ARROW_RIGHT);

    // The arrows' share already holds the two gaps that join them to the buttons.
    int width = widthOf(first, last) + (scrolls ? arrows : 0);
    int height = 0;
    for (DisplayButtonType element : line)
        height = std::max(height, SizeOf(element).height());
    int left = centred ? m_input.rect.left() + (m_input.rect.width() - width) / 2
                       : m_input.rect.right() - kMargin - width + 1;
    for (DisplayButtonType element : line) {
        const QSize size = SizeOf(element);
        // Elements lower than the tallest one are centred on the height of the line.
        Add(element, QRect(QPoint(left, top + (height - size.height()) / 2), size));
        left += size.width() + kGap;
    }
    if (scrolls) {
        // The line was just appended, so its left arrow is line.size() items from the end and its
        // right arrow is the last. Each is disabled when there is nothing more to scroll to on its
        // side.
        m_items[m_items.size() - line.size()].disabled = first == 0;
        m_items.last().disabled = first == m_maxRowOffset;
    }
}

void CViewControls::PlaceNormalRow()
{
    const CViewState& state = *m_input.state;
    // The row needs control of the view and also the mouse over it or its selection.
    if (!state.bControl || !(m_input.hovered || m_input.selected))
        return;
    const QVector<DisplayButtonType> all = m_input.live
        ? QVector<DisplayButtonType>{DISP_BTN_MIC, DISP_BTN_AUDIO, DISP_BTN_SNAPSHOT, DISP_BTN_INSTANT_PLAYBACK,
                                     DISP_BTN_ERECORD, DISP_BTN_PTZ, DISP_BTN_ROTATION, DISP_BTN_DIGITAL_ZOOM,
                                     DISP_BTN_EXIT}
        : QVector<DisplayButtonType>{DISP_BTN_AUDIO, DISP_BTN_SNAPSHOT, DISP_BTN_ROTATION, DISP_BTN_DIGITAL_ZOOM,
                                     DISP_BTN_EXIT};
    QVector<DisplayButtonType> shown;
    for (DisplayButtonType element : all) {
        // The hiding choice counts for live views only, and a button without an entry in the map
        // is shown.
        if (!m_input.live || !IsHideable(element) || state.mapLiveButtons.value(element, true))
            shown.append(element);
    }
    const int first = m_items.size();
    PlaceRow(shown, m_input.rect.top() + kMargin, false);
    // Starts after the items that were there before the row, so the record and event markers keep
    // their own state.
    for (int index = first; index < m_items.size(); ++index) {
        Item& item = m_items[index];
        item.on = (item.element == DISP_BTN_MIC && state.bMic) || (item.element == DISP_BTN_AUDIO && m_input.audioOn)
            || (item.element == DISP_BTN_ERECORD && state.bERecord);
    }
}

void CViewControls::PlacePtz()
{
    const int first = m_items.size();
    PlaceRow({DISP_BTN_PTZ_ZOOM_IN, DISP_BTN_PTZ_ZOOM_OUT, DISP_BTN_PTZ_IRIS_CLOSE, DISP_BTN_PTZ_IRIS_OPEN,
              DISP_BTN_PTZ_FOCUS_NEAR, DISP_BTN_PTZ_FOCUS_FAR, DISP_BTN_PTZ_SMART_FOCUS, DISP_BTN_PTZ_AUTO_FOCUS,
              DISP_BTN_PTZ_SETTINGS},
             m_input.rect.top() + kMargin, false);
    for (int index = first; index < m_items.size(); ++index)
        m_items[index].on = m_items[index].element == DISP_BTN_PTZ_AUTO_FOCUS && m_input.state->bAutoFocus;

    const QImage background = m_input.images ? m_input.images->GetPicture(CSkinImages::PtzBackground) : QImage();
    // The pad takes the size of its background picture, so the columns placed beside it move with
    // the skin.
    m_ptzPad = Centred(m_input.rect.center(), background.isNull() ? kDefaultPad : background.size());
    Add(DISP_BTN_PTZ_PAD_CENTER, Centred(m_ptzPad.center(), SizeOf(DISP_BTN_PTZ_PAD_CENTER)), Decoration);
    const DisplayButtonType columns[2][3] = {
        {DISP_BTN_PTZ_PAD_ZOOM_IN, DISP_BTN_PTZ_PAD_FOCUS_NEAR, DISP_BTN_PTZ_PAD_IRIS_OPEN},
        {DISP_BTN_PTZ_PAD_ZOOM_OUT, DISP_BTN_PTZ_PAD_FOCUS_FAR, DISP_BTN_PTZ_PAD_IRIS_CLOSE}};
    for (int side = 0; side < 2; ++side) {
        int height = 0;
        // The gap is added from the second button on: three of 24 give 84, and the column starts
        // 42 above the pad's centre.
        for (DisplayButtonType element : columns[side])
            height += SizeOf(element).height() + (height ? kPadButtonGap : 0);
        int top = m_ptzPad.center().y() - height / 2;
        for (DisplayButtonType element : columns[side]) {
            const QSize size = SizeOf(element);
            const int left = side == 0 ? m_ptzPad.left() - kGap - size.width() : m_ptzPad.right() + 1 + kGap;
            Add(element, QRect(QPoint(left, top), size));
            top += size.height() + kPadButtonGap;
        }
    }
}

void CViewControls::PlaceInstantPlay()
{
    const CViewState& state = *m_input.state;
    const QVector<DisplayButtonType> buttons{
        DISP_BTN_PLAY_FAST_BACKWARD, DISP_BTN_PLAY_STEP_BACKWARD, DISP_BTN_PLAY, DISP_BTN_PLAY_STEP_FORWARD,
        DISP_BTN_PLAY_FAST_FORWARD, DISP_BTN_PLAY_TIME_JUMP, DISP_BTN_PLAY_SNAPSHOT, DISP_BTN_PLAY_EXPORT, DISP_BTN_EXIT};
    int rowHeight = 0;
    for (DisplayButtonType element : buttons)
        rowHeight = std::max(rowHeight, SizeOf(element).height());
    // Leaves exactly one text line under the row: with bottom() at 299, a text line of 26 and a
    // row of 24, the row covers 250 to 273 and the text has 274 to 299.
    const int rowTop = m_input.rect.bottom() - TextLineHeight() - rowHeight + 1;
    const int first = m_items.size();
    PlaceRow(buttons, rowTop, true);
    for (int index = first; index < m_items.size(); ++index)
        m_items[index].on = m_items[index].element == DISP_BTN_PLAY && state.bPlaying;

    const QFontMetrics metrics(m_input.images ? m_input.images->Font() : QFont());
    // Measured from one fixed text and not from the current speed, so the bar keeps its place and
    // width when the speed changes.
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("-\u00d75")) + 2 * kGap;
    const int room = m_input.rect.width() - 2 * kMargin - labelWidth - kGap;
    // The bar is cut to whole pixels per minute and the rest is split on both sides: a room of 250
    // gives a bar of 240 that starts 5 pixels in.
    const int barWidth = CTimeBar::Width(room);
    const int barTop = rowTop - kGap - kBarRowHeight;
    const int left = m_input.rect.left() + kMargin + (room - barWidth) / 2;
    m_timeBar = QRect(left, barTop, barWidth, kBarRowHeight);
    m_speedLabel = QRect(m_timeBar.right() + 1 + kGap, barTop, labelWidth, kBarRowHeight);
    // The panel reaches from a gap above the bar to a gap below the buttons, without the text
    // line.
    m_playPanel = QRect(m_input.rect.left() + kMargin, barTop - kGap, m_input.rect.width() - 2 * kMargin,
                        rowTop + rowHeight + kGap - (barTop - kGap));
    if (state.timeBarStart.isValid() && state.timeBarCurrent.isValid() && barWidth > 0) {
        // XOf clamps to the hour, so a current time outside it leaves the handle at an end of the
        // bar.
        const int x = CTimeBar(m_timeBar, state.timeBarStart).XOf(state.timeBarCurrent);
        Add(DISP_BTN_PLAY_HANDLE, Centred(QPoint(x, m_timeBar.center().y()), SizeOf(DISP_BTN_PLAY_HANDLE)), Decoration);
    }
}

// The handle runs round an ellipse inside the view, so that it passes outside the
// angle box in the middle; where they meet in a small view, the back button wins.
void CViewControls::PlaceRotation()
{
    const QSize handle = SizeOf(DISP_BTN_ROTATION_HANDLE);
    // The radii are shortened by half the handle and the margin, so the handle stays inside the
    // view; in a tiny view they become 0 and it sits in the middle.
    const QPointF radii(std::max(m_input.rect.width() / 2.0 - handle.width() / 2.0 - kMargin, 0.0),
                        std::max(m_input.rect.height() / 2.0 - handle.height() / 2.0 - kMargin, 0.0));
    // During a drag the handle follows the drag's angle, otherwise the angle stored in the state.
    const double angle = (m_input.rotating ? m_input.handleAngle : m_input.state->fRotationAngle) * M_PI / 180.0;
    // Angle 0 is at the top and angles grow clockwise, as y runs downwards: 90 degrees gives sin 1
    // and cos 0, the middle of the right side.
    const QPointF at = QRectF(m_input.rect).center() + QPointF(radii.x() * std::sin(angle), -radii.y() * std::cos(angle));
    Add(DISP_BTN_ROTATION_HANDLE, Centred(at.toPoint(), handle), Handle);

    const QImage box = m_input.images ? m_input.images->GetPicture(CSkinImages::RotationInfoBackground) : QImage();
    m_infoBox = Centred(m_input.rect.center(), box.isNull() ? kDefaultInfoBox : box.size());
    const QSize back = SizeOf(DISP_BTN_ROTATION_BACK);
    const QRect backRect(QPoint(m_infoBox.right() - kMargin - back.width() + 1, m_infoBox.center().y() - back.height() / 2),
                         back);
    // The angle text gets what the back button leaves free at the left of the box.
    m_infoText = QRect(QPoint(m_infoBox.left() + kMargin, m_infoBox.top()),
                       QPoint(backRect.left() - kGap, m_infoBox.bottom()));
    Add(DISP_BTN_ROTATION_BACK, backRect);
}

} // namespace Vistrel
