/*
 * Declares a push button that is configured through setters and queried per state. Colours,
 * pictures and fonts are each kept as five parallel slots, one per state, while the attribute
 * flags give every drawable part its own bit. GetCurState() yields the kind of value that the
 * GetDraw getters and GetPriorityDrawRect() take as their argument. Hover and selection are
 * separate booleans beside that state, each with a signal of its own. The setters that take five
 * values list them in a different order from eBtnState.
 */
#pragma once

#include "KitLocked.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPushButton>
#include <QReadWriteLock>
#include <QRect>
#include <QSharedPointer>
#include <QVector>

// Only pointers to these two types appear below, so a source file that uses the objects behind
// them has to include the full headers itself.
class QFont;
class QMovie;

// The kit's owner-drawn push button: per-state background colour and picture, a row
// of up to three contents (picture, text, movie) laid out by a priority order, an
// overlay picture and text, and one border line per side. Pictures and fonts stay
// the caller's; the style data sits behind one non-recursive lock.
class QPirelButton : public QPushButton
{
    Q_OBJECT

public:
    // The combined names are plain sums of single bits: 4 + 8 = 12 for eBA_DrawBGALL, 128 + 256 +
    // 512 + 1024 = 1920 for eBA_DrawBorder. Testing a combined name with testFlag() succeeds only
    // when all its bits are set, so one border side alone does not satisfy eBA_DrawBorder.
    enum eBtnAttribute {
        eBA_None = 0,
        eBA_Normal = 1,
        eBA_Select = 2,
        eBA_NormalSelect = 3,
        eBA_DrawBGColor = 4,
        eBA_DrawBGImage = 8,
        eBA_DrawBGALL = 12,
        eBA_DrawImage = 16,
        eBA_NormalImage = 17,
        eBA_DrawText = 32,
        eBA_DrawMovie = 64,
        eBA_DrawBorder_Left = 128,
        eBA_DrawBorder_Top = 256,
        eBA_DrawBorder_Right = 512,
        eBA_DrawBorder_Bottom = 1024,
        eBA_DrawBorder = 1920,
        eBA_DrawOverlayImage = 2048,
        eBA_DrawOverlayText = 4096,
        // Bit 23 stands well clear of the run that ends at bit 12, so further parts can take 8192
        // and upward without a clash.
        eBA_DrawSpace = 0x800000,
    };
    Q_DECLARE_FLAGS(eBtnAttributes, eBtnAttribute)
    Q_FLAG(eBtnAttributes)

    enum eBtnState { eBS_Normal = 0, eBS_Press = 1, eBS_Over = 2, eBS_Disable = 3, eBS_Select = 4 };
    // These numbers are not eBtnAttribute bits: text is 2 here and 32 there. They travel in a
    // list, so the order of the entries matters and not their numeric size.
    enum eBtnDrawPriority { eBDP_Image = 1, eBDP_Text = 2, eBDP_Movie = 4 };
    enum eBtnTextWidthType { eBTW_Fill = 1, eBTW_Text = 2 };
    enum eBtnMarginType { eBMT_Fixed = 1, eBMT_Weight = 2 };
    // eBDS_Align draws unscaled by the alignment; any other value stretches.
    enum eBtnDrawScaleType { eBDS_Align = 1 };

    using DrawRects = QList<QPair<QFlags<eBtnAttribute>, QRect>>;

    QPirelButton(QWidget* parent, QFlags<eBtnAttribute> attributes);
    ~QPirelButton() override;

    // The five-value setters take normal, over, pressed, selected, disabled.
    void SetTextColor(const QColor& colour);
    // The argument position is not the eBtnState value. Over comes second but has the value 2,
    // pressed comes third but has the value 1, and selected and disabled, fourth and fifth, have
    // the values 4 and 3.
    void SetTextColor(const QColor& normal, const QColor& over, const QColor& pressed, const QColor& selected,
                      const QColor& disabled);
    void SetBackgroundColors(const QColor& normal, const QColor& over, const QColor& pressed, const QColor& selected,
                             const QColor& disabled);
    void SetBorderColors(const QColor& normal, const QColor& over, const QColor& pressed, const QColor& selected,
                         const QColor& disabled);
    void SetOverlayTextColor(const QColor& normal, const QColor& over, const QColor& pressed, const QColor& selected,
                             const QColor& disabled);
    void SetImage(QPixmap* normal, QPixmap* over, QPixmap* pressed, QPixmap* selected, QPixmap* disabled);
    // Keeps the shared pictures alive until the button is destroyed.
    void SetImage(QSharedPointer<QPixmap> normal, QSharedPointer<QPixmap> over, QSharedPointer<QPixmap> pressed,
                  QSharedPointer<QPixmap> selected, QSharedPointer<QPixmap> disabled);
    void SetOverlayImage(QPixmap* normal, QPixmap* over, QPixmap* pressed, QPixmap* selected, QPixmap* disabled);
    void SetBackgroundImage(QPixmap* normal, QPixmap* over, QPixmap* pressed, QPixmap* selected, QPixmap* disabled);
    // Takes an address where the inherited setFont() takes a font by reference. m_fonts stores
    // pointers, so a temporary or local QFont must not be passed here.
    void SetFont(QFont* font);
    void SetFont(QFont* normal, QFont* over, QFont* pressed, QFont* selected, QFont* disabled);
    void SetOverlayFont(QFont* font);
    void SetOverlayFont(QFont* normal, QFont* over, QFont* pressed, QFont* selected, QFont* disabled);

    // The capital letter makes this a function separate from QWidget::setContentsMargins(), not an
    // override. The same holds for SetFont() and SetAttribute(), so a call in the wrong case still
    // compiles but reaches the base class.
    void SetContentsMargins(const QMargins& margins);
    QMargins GetContentsMargins();
    void SetSpacing(int spacing);
    int GetSpacing();
    void SetBorderWidth(int width);
    void SetDrawPriority(const QList<eBtnDrawPriority>& priority);
    void SetTextAlign(QFlags<Qt::AlignmentFlag> alignment);
    void SetImageAlign(QFlags<Qt::AlignmentFlag> alignment);
    void SetMovieAlign(QFlags<Qt::AlignmentFlag> alignment);
    void SetDrawImageScale(eBtnDrawScaleType type);
    void SetTextWidthType(eBtnTextWidthType type);
    void SetMarginType(eBtnMarginType type);
    void SetMarginWeight(double left, double right);
    QPair<double, double> GetMarginWeight() const;
    void SetAttribute(QFlags<eBtnAttribute> attributes);
    QFlags<eBtnAttribute> GetAttribute() const;
    void SetOverlayText(const QString& text);
    void SetOverlayTextRect(const QRect& rect, QFlags<Qt::AlignmentFlag> alignment);
    void SetOverlayImageRect(const QRect& rect, QFlags<Qt::AlignmentFlag> alignment);
    // Shows text as the tooltip for msec milliseconds.
    void SetTooltip(const QString& text, int msec);
    void SetOpacity(double opacity);
    // Pass-through mode: mouse events reach the button as whole-pixel copies and the
    // parent as well.
    void SetNewMouseEvent(bool on);
    void SetSelect(bool selected);
    bool IsSelected() const;
    void DeSelect();

    eBtnState GetCurState() const;
    QColor GetDrawBGColor(eBtnState state) const;
    QPixmap* GetDrawBGPixmap(eBtnState state) const;
    QPixmap* GetDrawPixmap(eBtnState state) const;
    QFont* GetDrawFont(eBtnState state) const;
    QColor GetDrawTextColor(eBtnState state) const;
    QPixmap* GetDrawOverlayPixmap(eBtnState state) const;
    QFont* GetDrawOverlayFont(eBtnState state) const;
    QColor GetDrawOverlayTextColor(eBtnState state) const;
    QColor GetDrawBorderColor(eBtnState state) const;
    // The contents row of the state: (kind, rectangle) pairs, spacing entries included.
    DrawRects GetPriorityDrawRect(eBtnState state);

    void SetMovie(const QString& file);
    void DeleteMovie();

    void SetPaletteColor(QPalette::ColorRole role, const QColor& colour);
    void SetPaletteBrush(QPalette::ColorRole role, const QBrush& brush);

signals:
    void signalMouseOver(bool bOver);
    void signalSelectChange(bool bSelect);

public slots:
    // The parameter matches QMovie::frameChanged(int). The spelling of the name is part of the
    // interface, so a rename has to cover its connections too.
    void slotMoiveFrameChanged(int nIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // One slot per eBtnState value, 0 to 4. StoreFive() takes its target as a reference to an
    // array of exactly this size, so an array of another length fails to compile.
    static constexpr int kStates = 5;

    // Returns a copy made through m_lock. For the picture and font slots only the pointer is
    // copied, so the object behind it is not guarded. Code that already holds the lock for writing
    // must not call this, since the lock is not recursive.
    template <typename T>
    T Locked(const T& value) const
    {
        return KitLocked::Read(m_lock, value);
    }
    // Stores values given normal, over, pressed, selected, disabled and repaints when asked.
    template <typename T>
    void StoreFive(T (&target)[kStates], const T& normal, const T& over, const T& pressed, const T& selected,
                   const T& disabled, bool repaint);
    void ApplyTextColour(eBtnState state);
    void DrawPicture(QPainter& painter, const QRect& rect, const QPixmap& picture, Qt::Alignment alignment,
                     bool align);

    // Mutable so that const getters can lock it too.
    mutable QReadWriteLock m_lock;
    QFlags<eBtnAttribute> m_attributes;
    QList<eBtnDrawPriority> m_priority;
    eBtnDrawScaleType m_scaleType = eBDS_Align;
    eBtnTextWidthType m_textWidthType = eBTW_Fill;
    eBtnMarginType m_marginType = eBMT_Fixed;
    double m_dLeftWeight = 1.0;
    double m_dRightWeight = 1.0;
    // Holds the strong references for the shared pictures, because m_images stores bare pointers
    // that keep nothing alive. Removing an entry while a slot still points at its picture could
    // leave that slot dangling.
    QVector<QSharedPointer<QPixmap>> m_keptPictures;
    // The empty braces set all five pointers to null, so a state without a picture can be told by
    // a null test.
    QPixmap* m_images[kStates] = {};
    QPixmap* m_overlayImages[kStates] = {};
    QPixmap* m_backgroundImages[kStates] = {};
    // Default-constructed colours are invalid, not black, so isValid() tells a slot that was never
    // set.
    QColor m_backgroundColors[kStates];
    QColor m_textColors[kStates];
    QColor m_borderColors[kStates];
    QFont* m_fonts[kStates] = {};
    QFont* m_overlayFonts[kStates] = {};
    QColor m_overlayTextColors[kStates];
    QMovie* m_pMovie = nullptr;
    // Held by value, unlike the state pictures, so it does not depend on the lifetime of a pixmap
    // elsewhere.
    QPixmap m_movieFrame;
    bool m_bMouseOver = false;
    bool m_bSelected = false;
    bool m_bNewMouseEvent = false;
    QString m_strTooltip;
    QString m_strOverlayText;
    Qt::Alignment m_textAlign = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment m_imageAlign = Qt::AlignCenter;
    Qt::Alignment m_movieAlign = Qt::AlignCenter;
    // A default rectangle is null, with zero width and height, until one is given through
    // SetOverlayTextRect().
    QRect m_overlayTextRect;
    Qt::Alignment m_overlayTextAlign = Qt::AlignLeft | Qt::AlignTop;
    QRect m_overlayImageRect;
    Qt::Alignment m_overlayImageAlign = Qt::AlignLeft | Qt::AlignTop;
    double m_dOpacity = 1.0;
    int m_nBorderWidth = 1;
    int m_nSpacing = 0;
};

// Makes eBA_DrawText | eBA_DrawImage yield a flag set instead of an int, which would not convert
// to the QFlags parameters above.
Q_DECLARE_OPERATORS_FOR_FLAGS(QPirelButton::eBtnAttributes)
