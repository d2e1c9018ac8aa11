#pragma once

#include <QPushButton>

// The corner widget of the setup tab widget: a red square; the setup window keeps it hidden.
class QSetupCorner : public QPushButton
{
    Q_OBJECT

public:
    QSetupCorner(QWidget* parent, int, int);

    QSize sizeHint() const override;
    void SetOpacity(double opacity);

public slots:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_dOpacity = 1.0;
};
