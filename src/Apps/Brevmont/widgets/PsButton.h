#pragma once

#include "CRememberedTooltip.h"

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>

class QMovie;

namespace UI {

// The image button of most windows, painted entirely from five state images (cut from
// a strip, loaded from files or handed in), optional state background and text
// colours, an overlay image set in a corner and an optional animation. Images the
// button loaded are its own; handed-in images stay the caller's.
class PsButton : public QPushButton
{
    Q_OBJECT

public:
    enum eAttribute : unsigned int {
        ePSA_Select = 0x01,
        ePSA_OverlayImage = 0x02,
        ePSA_DrawBGColor = 0x04,
        ePSA_OverlayText = 0x08,
        ePSA_NoNormalBG = 0x10,
    };
    enum _OverlayAlign { eOA_TopLeft = 0, eOA_BottomLeft = 1, eOA_TopRight = 2, eOA_BottomRight = 3 };

    PsButton(QWidget* parent = nullptr, unsigned int attributes = 0, QString name = QString());
    ~PsButton() override;

    // Cuts the state images normal, pressed, hover, disabled, selected from a strip of
    // count (3 to 6) frames side by side.
    bool LoadImageEx(QString file, int count);
    // The five-image forms take normal, hover, pressed, selected, disabled; the selected
    // image may be missing.
    bool LoadImageEx(QString normal, QString hover, QString pressed, QString selected, QString disabled, int count);
    bool LoadImageEx(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected, QPixmap* disabled,
                     int count);
    bool ReplacePixmap(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected, QPixmap* disabled);
    bool LoadOverlayImageEx(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected, QPixmap* disabled,
                            int count);
    void SetOverlayAlign(_OverlayAlign align);
    void setOverlayTextRect(const QRect& rect, Qt::Alignment flags);

    void SetTextColor(const QColor& colour);
    virtual void SetTextColor(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled);
    void setBackgroundColors(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled);
    void setPaletteColor(QPalette::ColorRole role, const QColor& colour);
    QColor GetCurrentTextColor() const;

    void DrawBackground(QPainter* painter);
    void DrawItem(QPainter* painter);
    void DrawOverlayItem(QPainter* painter);
    void DrawItemToPalette();

    void ActiveTooltip(QString text, int msec);
    void InActiveTooltip();
    void Select();
    void DeSelect();
    // Sets the selected state as a press would, without a signal.
    void SetSelected(bool selected);
    QSize GetSize() const;
    void SetSize(QSize size);
    void SetOpacity(double opacity);
    void setDrawOpacity(double opacity);
    void setAnimateMovie(const QString& file);
    void deleteMovieAndAnimatePixmap();
    // Mouse events reach the base button as whole-pixel copies and the parent as well.
    void SetMouseEventNewSend(bool on);

    bool IsSelected() const { return m_bSelected; }
    QRect GetOverlayRect() const { return m_overlayRect; }

signals:
    void signalMouseOver(bool bOver);
    void signalSelectChange(bool bSelect);

public slots:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void slotAnimatePixmapChanged(const QPixmap& pixmap);
    void slotMoiveFrameChanged(int nIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    enum Slot { Normal = 0, Pressed = 1, Hover = 2, Disabled = 3, Selected = 4, SlotCount = 5 };

    // The slot of the current state for a table of images: a disabled button without a
    // disabled image takes the slot it would have if enabled.
    Slot ImageSlot(QPixmap* const (&images)[SlotCount]) const;
    Slot EnabledSlot() const;
    // Stores an image into a state slot, freeing an image the button made that it replaces.
    void StoreImage(int slot, QPixmap* image, bool own);
    // Checks and stores five given images (normal, hover, pressed, selected, disabled);
    // a missing selected image is skipped, any other missing one fails at once.
    template <typename Store>
    bool AcceptFive(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected, QPixmap* disabled,
                    Store store);
    void PlaceAt(QSize size);

    QString m_strName;
    QPixmap* m_images[SlotCount] = {};
    QPixmap* m_overlayImages[SlotCount] = {};
    QColor m_backgroundColors[SlotCount];
    QColor m_textColors[SlotCount];
    QBrush m_paletteBrush;
    QRect m_overlayRect;
    QPalette m_buttonPalette;
    QRect m_textRect;
    int m_nTextFlags = 0;
    QPixmap m_animationImage;
    QMovie* m_pMovie = nullptr;
    quint16 m_nAttributes;
    bool m_ownsImage[SlotCount] = {};
    bool m_bOverlayLoaded = false;
    double m_dOpacity = 1.0;
    QRect m_paintRect;
    CRememberedTooltip m_tooltip;
    _OverlayAlign m_overlayAlign = eOA_BottomRight;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nOverlayWidth = 0;
    int m_nOverlayHeight = 0;
    bool m_bHover = false;
    bool m_bSelected = false;
    bool m_bMouseEventNewSend = false;
};

} // namespace UI
