#pragma once

#include <QWidget>

// A widget that a left-button release selects and unselects in turn, and that knows when
// the mouse is over it.
class SelectableWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool isSelected READ isSelected WRITE select)

public:
    explicit SelectableWidget(QWidget* parent = nullptr);

    bool isSelected() const { return m_bSelected; }
    bool isOvered() const { return m_bOvered; }

signals:
    void selected();
    void selected(SelectableWidget* widget);
    void over(SelectableWidget* widget);

public slots:
    void select();
    void select(bool isSelected);
    void unselect();
    void over(bool isOvered);
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void AnnounceSelected();

    bool m_bSelected = false;
    bool m_bOvered = false;
};
