#pragma once

#include "CSkinImages.h"
#include "CViewState.h"
#include "VistrelDefine.h"

#include <QPoint>
#include <QRect>
#include <QVector>

namespace Vistrel {

// Where the on-screen elements of one view lie. Drawing and the mouse use the
// same placement, so what is drawn is what reacts.
//
// A view with controls on shows its button row at the top right while it is
// hovered or selected; markers sit at the bottom left. PTZ mode shows its row
// and the pad in the middle, instant playback a time bar and play buttons above
// the bottom text line, rotation a handle on a circle and the angle box in the
// middle. A row too long for its view scrolls with the two arrows.
class CViewControls
{
public:
    enum Kind {
        Button,     // reacts to a click or to being held
        Handle,     // is dragged
        Marker,     // shows a state
        Decoration, // drawn over a part that reacts as a whole (pad centre, time bar handle)
    };

    struct Item {
        DisplayButtonType element;
        QRect rect;
        Kind kind = Button;
        bool on = false;       // shows its second face
        bool disabled = false;
    };

    struct Input {
        QRect rect;                          // the view
        const CViewState* state = nullptr;
        const CSkinImages* images = nullptr;
        bool live = true;                    // a live surface, else a playback one
        bool audioOn = false;
        bool showRecordStatus = true;
        bool locked = false;
        bool editing = false;                // a custom layout is being edited
        bool selected = false;
        bool hovered = false;
        int rowOffset = 0;
        bool rotating = false;               // the handle is held at handleAngle
        float handleAngle = 0.0f;
    };

    static CViewControls Place(const Input& input);

    const QVector<Item>& Items() const { return m_items; }
    // The reacting item (button or handle) under a point, or null; it lives as
    // long as these controls.
    const Item* ItemAt(const QPoint& point) const&;
    const Item* ItemAt(const QPoint& point) const&& = delete;
    // Where an element lies; empty when it is not placed.
    QRect RectOf(DisplayButtonType element) const;
    // The rectangle around the status markers; empty without markers.
    QRect MarkerArea() const;
    // The largest row offset that still fills the row.
    int MaxRowOffset() const { return m_maxRowOffset; }

    QRect TimeBar() const { return m_timeBar; }
    QRect SpeedLabel() const { return m_speedLabel; }
    QRect PlayPanel() const { return m_playPanel; }
    QRect PtzPad() const { return m_ptzPad; }
    QRect InfoBox() const { return m_infoBox; }
    QRect InfoText() const { return m_infoText; }

private:
    explicit CViewControls(const Input& input) : m_input(input) {}

    void PlaceMarkers();
    void PlaceRow(const QVector<DisplayButtonType>& elements, int top, bool centred);
    void PlaceNormalRow();
    void PlacePtz();
    void PlaceInstantPlay();
    void PlaceRotation();
    QSize SizeOf(DisplayButtonType element) const;
    void Add(DisplayButtonType element, const QRect& rect, Kind kind = Button, bool on = false);
    int TextLineHeight() const;

    Input m_input;
    QVector<Item> m_items;
    int m_maxRowOffset = 0;
    QRect m_timeBar;
    QRect m_speedLabel;
    QRect m_playPanel;
    QRect m_ptzPad;
    QRect m_infoBox;
    QRect m_infoText;
};

} // namespace Vistrel
