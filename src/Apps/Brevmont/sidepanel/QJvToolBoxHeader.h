#pragma once

#include "PixmapWidget.h"

#include <QList>
#include <QString>

class QHBoxLayout;
class QPirelButton;
class QSignalMapper;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

namespace UI {

class QJvLabel;

// The clickable title strip of a tool-box section: an optional icon, labels (a title and
// a count, found again by identity) and small buttons separated by two-colour lines. A
// press on the strip toggles the section and the strip's selected look; a press on a
// button is reported as clicked(name) with the button's object name.
class QJvToolBoxHeader : public PixmapWidget
{
    Q_OBJECT

public:
    // A text-only header has no icon column and starts its labels 12 pixels in.
    QJvToolBoxHeader(QWidget* parent, SvContainer* container, bool textOnly);

    // The pictures stay the caller's (the skin's).
    void setICon(QPixmap* normal, QPixmap* selected);
    // Each is added once and re-parented to the header; a button's object name must be
    // set before it is added.
    void addLabel(QJvLabel* label);
    void addButton(QPirelButton* button);
    // The first label or button of that identity or object name (case-sensitive); null
    // when none.
    QJvLabel* getLabelWidget(const QString& identity) const;
    QPirelButton* getPirelBtnWidget(const QString& name) const;

signals:
    void clicked(const QString& text);

public slots:
    void slotClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Hands the event to the icon and the labels first, as a non-spontaneous event, so
    // that they change their look with the strip.
    void ShareEvent(QEvent* event);
    QWidget* NewSeparatorLine(const QColor& colour, int height);

    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QHBoxLayout* m_pMainLayout;
    QHBoxLayout* m_pIconLayout;
    QHBoxLayout* m_pLabelLayout;
    QHBoxLayout* m_pButtonLayout;
    QWidget* m_pIconHolder;
    QWidget* m_pLabelHolder;
    QWidget* m_pButtonHolder;
    PixmapWidget* m_pIcon = nullptr;
    QList<QJvLabel*> m_labels;
    QList<QPirelButton*> m_buttons;
    QSignalMapper* m_pMapper = nullptr;
    bool m_bTextOnly;
    bool m_bForced = false;
};

} // namespace UI
