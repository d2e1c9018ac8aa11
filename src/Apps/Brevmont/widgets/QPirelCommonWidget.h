#pragma once

#include "KitLocked.h"
#include "PaletteData.h"
#include "PixmapWidget.h"

#include <QReadWriteLock>

struct QPirelDroplistItemData;
class QPainter;

// The state of a combo face or drop-list row; it picks the text colour.
enum ePirelComboState : int {
    ePCS_Normal = 0,
    ePCS_Hover = 1,
    ePCS_Pressed = 2,
    ePCS_Selected = 3,
    ePCS_Disabled = 4,
};

// What a combo face and a drop-list row share: the palette's font and state text
// colours, margins, a spacing and the record drawn (not owned). The pixmap widget
// paints the state background and border from the palette's other colours.
class QPirelCommonWidget : public UI::PixmapWidget
{
    Q_OBJECT

public:
    QPirelCommonWidget(PaletteData palette, QPirelDroplistItemData* data);

    virtual void setFont(QFont* font);
    virtual QFont* font() const;
    virtual void setTextColor(QColor colour);
    virtual void setTextColor(ePirelComboState state, QColor colour);
    virtual QColor textColor() const;
    virtual QColor textColor(ePirelComboState state) const;
    // The text of the record; the record must be set.
    virtual QString text() const;
    virtual int usableTextWidth() const;

    // The palette as given, with any font and text colour changed since.
    PaletteData paletteData() const;
    QPirelDroplistItemData* itemData() const;
    void setItemData(QPirelDroplistItemData* data);
    ePirelComboState state() const;
    void setState(ePirelComboState state);
    int leftMargin() const;
    int rightMargin() const;
    int spacing() const;
    // The pressed look (pressed flag, state 2) or the resting one (cleared, state 0); repaints.
    void ShowPressed(bool pressed);

protected:
    void setMargins(int left, int top, int right, int bottom);
    void setSpacing(int spacing);

    // The drawing rules of the item styles, for the face and the rows.
    // Text elided to the usable width in (x, 0, W - x, H), left and vertically centred.
    void DrawItemText(QPainter& painter, int x, const QString& text) const;
    // The 12 x 12 colour swatch at the left margin, outlined in the text colour when asked.
    void DrawSwatch(QPainter& painter, bool outline) const;
    // The record's image at the left margin; answers where the text then starts.
    int DrawImage(QPainter& painter) const;
    // A sample line of the record's pen style, length pixels long, or for Qt::NoPen the
    // text centred.
    void DrawStroke(QPainter& painter, int length) const;
    // The usable width of the common rule.
    int CommonUsableTextWidth() const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    template <typename T>
    T Locked(const T& value) const
    {
        return KitLocked::Read(m_lock, value);
    }
    void PreparePainter(QPainter& painter) const;

    mutable QReadWriteLock m_lock;
    ePirelComboState m_state = ePCS_Normal;
    PaletteData m_palette;
    QPirelDroplistItemData* m_pItemData;
    int m_nLeft = 12;
    int m_nTop = 0;
    int m_nRight = 12;
    int m_nBottom = 0;
    int m_nSpacing = 8;
};
