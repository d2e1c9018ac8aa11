#pragma once

#include <QLabel>

// A label that reports every mouse release on it as a click.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void clicked();
    void clicked(ClickableLabel* label);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
