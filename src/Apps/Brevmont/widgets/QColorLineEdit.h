#pragma once

#include "QColorEditBase.h"

#include <QCursor>

namespace UI {
class PsButton;
}

// The kit's colour line edit, with an optional picture button at its right end that
// starts a search.
class QColorLineEdit : public QColorEditBase
{
    Q_OBJECT

public:
    explicit QColorLineEdit(QWidget* parent = nullptr);

    void init();
    // The four-colour setters take normal, hover, focus, disabled.
    virtual void setTextColor(QColor normal, QColor hover, QColor focus, QColor disabled);
    virtual void setBackGroundColor(QColor normal, QColor hover, QColor focus, QColor disabled);
    virtual void setBorderColors(QColor colour);
    virtual void setBorderColors(QColor normal, QColor hover, QColor focus, QColor disabled);
    using QColorEditBase::setBackGroundColor;
    using QColorEditBase::setTextColor;
    // The edit button's pictures, normal, hover, pressed, selected, disabled; the first
    // call makes the button, a later one replaces its pictures. The text keeps clear of it.
    void setButtonImages(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected, QPixmap* disabled);
    // The edit draws no background picture.
    void setBackImagePixmap(QPixmap* pixmap);

    UI::PsButton* editButton() const { return m_pEditButton; }

signals:
    void signalSearchStart();

public slots:
    void slotButtonMouseOver(bool over);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButton();

    UI::PsButton* m_pEditButton = nullptr;
    QCursor m_savedCursor;
};
