#pragma once

#include "KitLocked.h"

#include <QColor>
#include <QLabel>
#include <QReadWriteLock>
#include <QString>

#include <functional>

class QFont;

// The kit's skinned text label: text colour, background colour, font and single-side
// borders by a five-state look; it may toggle a selected state on each click. The
// style data may be changed from any thread: it is stored under the lock and the
// palette change and repaint run on the label's own thread.
class QPirelLabel : public QLabel
{
    Q_OBJECT

public:
    enum eLabelAttribute {
        eLA_None = 0,
        eLA_Normal = 1,
        eLA_Select = 2,
        eLA_NormalSelect = 3,
        eLA_DrawBGColor = 4,
        eLA_DrawBorder_Left = 8,
        eLA_DrawBorder_Top = 16,
        eLA_DrawBorder_Right = 32,
        eLA_DrawBorder_Bottom = 64,
        eLA_DrawBorder = 120,
    };
    Q_DECLARE_FLAGS(eLabelAttributes, eLabelAttribute)
    Q_FLAG(eLabelAttributes)

    enum eLabelState { eLS_Normal = 0, eLS_Over = 1, eLS_Press = 2, eLS_Select = 3, eLS_Disable = 4 };

    QPirelLabel(QWidget* parent = nullptr, QFlags<eLabelAttribute> attributes = eLA_None,
                Qt::WindowFlags flags = Qt::WindowFlags());
    QPirelLabel(const QString& text, QWidget* parent = nullptr, QFlags<eLabelAttribute> attributes = eLA_None,
                Qt::WindowFlags flags = Qt::WindowFlags());

    void SetTextColor(const QColor& colour);
    void SetTextColor(const QColor& normal, const QColor& over, const QColor& press, const QColor& select,
                      const QColor& disable);
    void SetBackgroundColors(const QColor& normal, const QColor& over, const QColor& press, const QColor& select,
                             const QColor& disable);
    void SetBorderColors(const QColor& normal, const QColor& over, const QColor& press, const QColor& select,
                         const QColor& disable);
    void SetFont(QFont* font);
    void SetFont(QFont* normal, QFont* over, QFont* press, QFont* select, QFont* disable);
    void SetBorderWidth(int width);
    void SetAttribute(QFlags<eLabelAttribute> attributes);
    QFlags<eLabelAttribute> GetAttribute() const;
    void SetSelect(bool selected);
    void DeSelect();
    bool IsSelected() const;
    // Text colour of the selected state while selected, else of the normal state;
    // only for a selectable label.
    void SetShowOnlySelectStatusTextColor(bool on);
    void SetIdentity(const QString& identity);
    QString GetIdentity() const;

    eLabelState GetCurState() const;
    QColor GetDrawBGColor(eLabelState state) const;
    QColor GetDrawTextColor(eLabelState state) const;
    QColor GetDrawBorderColor(eLabelState state) const;
    QFont* GetDrawFont(eLabelState state) const;
    // A valid colour goes into role in every colour group; an invalid one changes nothing.
    void SetPaletteColor(QPalette::ColorRole role, const QColor& colour);

signals:
    void sigClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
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
    void StoreFive(T (&target)[kStates], const T& normal, const T& over, const T& press, const T& select,
                   const T& disable);
    // Runs work on the label's thread: at once there, queued from any other.
    void OnOwnThread(std::function<void()> work);

    mutable QReadWriteLock m_lock;
    bool m_bHover = false;
    bool m_bSelected = false;
    bool m_bPressed = false;
    QFlags<eLabelAttribute> m_attributes;
    QString m_strIdentity;
    QColor m_backgroundColors[kStates];
    QColor m_textColors[kStates];
    QColor m_borderColors[kStates];
    QFont* m_fonts[kStates] = {};
    int m_nBorderWidth = 1;
    bool m_bShowOnlySelectStatusTextColor = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QPirelLabel::eLabelAttributes)
