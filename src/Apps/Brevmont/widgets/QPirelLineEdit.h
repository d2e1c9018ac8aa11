#pragma once

#include "KitLocked.h"

#include <QColor>
#include <QLineEdit>
#include <QReadWriteLock>

class QFont;
class QPirelLineEditStyle;
class QPixmap;

// The kit's frameless, translucent text field: background colour or picture, text
// colour, font and single-side borders by its condition (has text, empty, hover,
// focus, disabled); Return, Shift+Return and Escape become signals; mouse and focus
// events go on to the parent; the text cursor has a settable width.
class QPirelLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum eLineEditAttribute {
        eLEA_None = 0,
        eLEA_Normal = 1,
        eLEA_DrawBGColor = 2,
        eLEA_DrawBGImage = 4,
        eLEA_DrawBGALL = 6,
        eLEA_DrawBorder_Left = 8,
        eLEA_DrawBorder_Top = 16,
        eLEA_DrawBorder_Right = 32,
        eLEA_DrawBorder_Bottom = 64,
        eLEA_DrawBorder = 120,
    };
    Q_DECLARE_FLAGS(eLineEditAttributes, eLineEditAttribute)
    Q_FLAG(eLineEditAttributes)

    enum eLineEditState { eLES_Normal = 0, eLES_Empty = 1, eLES_Over = 2, eLES_Focus = 3, eLES_Disable = 4 };

    QPirelLineEdit(QWidget* parent = nullptr, QFlags<eLineEditAttribute> attributes = eLEA_None);
    ~QPirelLineEdit() override;

    // The five-value setters take normal, over, empty, focus, disable.
    void SetTextColor(const QColor& colour);
    void SetTextColor(const QColor& normal, const QColor& over, const QColor& empty, const QColor& focus,
                      const QColor& disable);
    void SetBackgroundColors(const QColor& normal, const QColor& over, const QColor& empty, const QColor& focus,
                             const QColor& disable);
    void SetBorderColors(const QColor& normal, const QColor& over, const QColor& empty, const QColor& focus,
                         const QColor& disable);
    void SetBackgroundImage(QPixmap* normal, QPixmap* over, QPixmap* empty, QPixmap* focus, QPixmap* disable);
    void SetFont(QFont* font);
    void SetFont(QFont* normal, QFont* over, QFont* empty, QFont* focus, QFont* disable);
    void SetOpacity(double opacity);
    void SetTextAlign(Qt::Alignment alignment);
    void SetTextCursorWidth(int width);
    void SetBorderWidth(int width);
    void SetAttribute(QFlags<eLineEditAttribute> attributes);
    QFlags<eLineEditAttribute> GetAttribute() const;
    void SetHilightColor(const QColor& colour);
    void SetHilightTextColor(const QColor& colour);
    void SetPaletteColor(QPalette::ColorRole role, const QColor& colour);
    void SetPaletteBrush(QPalette::ColorRole role, const QBrush& brush);

    eLineEditState GetCurState() const;
    QColor GetDrawBGColor(eLineEditState state) const;
    QColor GetDrawTextColor(eLineEditState state) const;
    QColor GetDrawBorderColor(eLineEditState state) const;
    QPixmap* GetDrawBGPixmap(eLineEditState state) const;
    QFont* GetDrawFont(eLineEditState state) const;

signals:
    void sigEscPressed();
    void sigShiftReturnPressed();
    void sigDoubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kStates = 5;

    template <typename T>
    T Locked(const T& value) const
    {
        return KitLocked::Read(m_lock, value);
    }
    template <typename T>
    void StoreFive(T (&target)[kStates], const T& normal, const T& over, const T& empty, const T& focus,
                   const T& disable);
    void init();
    // A copy of the mouse event, its position mapped into the parent, sent to the parent.
    void PassToParent(QMouseEvent* event);
    void PassToParent(QFocusEvent* event);

    mutable QReadWriteLock m_lock;
    QPirelLineEditStyle* m_pCursorStyle = nullptr;
    int m_nTextCursorWidth = 1;
    QFlags<eLineEditAttribute> m_attributes;
    Qt::Alignment m_textAlign = Qt::AlignVCenter;
    double m_dOpacity = 1.0;
    int m_nBorderWidth = 1;
    bool m_bHover = false;
    bool m_bFocus = false;
    QColor m_borderColors[kStates];
    QColor m_textColors[kStates];
    QColor m_backgroundColors[kStates];
    QPixmap* m_backgroundImages[kStates] = {};
    QFont* m_fonts[kStates] = {};
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QPirelLineEdit::eLineEditAttributes)
