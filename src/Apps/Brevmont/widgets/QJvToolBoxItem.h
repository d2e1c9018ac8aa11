#pragma once

#include "PixmapWidget.h"

class QVBoxLayout;

namespace UI {

// One section of the collapsible tool box: a header that stays visible above contents
// that a click on the header opens or closes.
class QJvToolBoxItem : public PixmapWidget
{
    Q_OBJECT

public:
    // The header must have a clicked() signal.
    QJvToolBoxItem(QWidget* header, QWidget* contents, QWidget* parent = nullptr);

    // Shows or hides the contents without a signal; the caller re-shares the box's space.
    void setContentsVisible(bool visible);
    // Whether the section is open, also while its window is hidden.
    bool getContentsVisible() const;
    QWidget* getHeader() const { return m_pHeader; }

    QSize sizeHint() const override;

signals:
    void signalToggleContents();

public slots:
    void slotHeaderClicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Hands the event to the header and the contents first, as a non-spontaneous event.
    void ShareEvent(QEvent* event);

    QWidget* m_pHeader;
    QWidget* m_pContents;
    QVBoxLayout* m_pLayout;
};

} // namespace UI
