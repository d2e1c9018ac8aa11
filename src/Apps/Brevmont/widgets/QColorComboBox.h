#pragma once

#include <QColor>
#include <QComboBox>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class QFlatStyle;
class QFrame;
class QPen;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
struct TEXT_BUTTON;
}

namespace UI {

class ComboBoxDelegate;
class QJvScrollBar;

// The kit's drop-down list on a read-only QComboBox, drawn flat with the skin's arrow
// pictures: five state colours in its palette, a skinned list scroll bar, list rows
// of its own delegate, an optional black frame line and an optional add-more picture
// at its right end. A list of more items than it shows opens over the box.
class QColorComboBox : public QComboBox
{
    Q_OBJECT

public:
    QColorComboBox(QWidget* parent, SvContainer* container);
    ~QColorComboBox() override;

    // The five-colour setters take normal, hover, pressed, selected, disabled.
    void setBackgroundColors(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled);
    void setTextColors(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled);
    void SetSize(QSize size);
    // The description's state colours, when it asks for them.
    void ApplyDescription(const GUI_SKIN::TEXT_BUTTON& description);
    QSize GetSize() const { return m_size; }
    void setDrawLine(bool draw) { m_bDrawLine = draw; }
    void setForceSelected(bool force) { m_bForceSelected = force; }
    void setDrawAddMoreButton(bool draw) { m_bDrawAddMore = draw; }
    void SetOpacity(double opacity);
    void setDrawOpacity(double opacity);

    void showPopup() override;

signals:
    void signalComboClicked();
    void signalClickedAddMoreBtn(UI::QColorComboBox* box);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Pushes the list back onto the box's screen where it leaves it.
    void PlaceListOverBox(QFrame* frame);

    // As given: normal, hover, pressed, selected, disabled.
    QColor m_backgroundColors[5];
    QColor m_textColors[5];
    QPoint m_position;
    QSize m_size;
    std::unique_ptr<QPen> m_pFramePen;
    bool m_bDrawLine = true;
    QJvScrollBar* m_pScrollBar;
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin;
    ComboBoxDelegate* m_pDelegate = nullptr;
    bool m_bForceSelected = false;
    bool m_bDrawAddMore = false;
    QRect m_addMoreRect;
    double m_dOpacity = 1.0;
};

} // namespace UI
