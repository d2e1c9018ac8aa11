#pragma once

#include "PixmapWidget.h"

class QHBoxLayout;
class QPirelButton;
class QPirelLineEdit;

// The kit's search box: a search field and a search button side by side. It relays
// their signals, and the button's resting picture tells whether there is a text.
class QPirelSearch : public UI::PixmapWidget
{
    Q_OBJECT

public:
    QPirelSearch(QPirelLineEdit* edit, QPirelButton* button, QWidget* parent);

    void init();
    QPirelLineEdit* GetPirelLineEdit() const { return m_pLineEdit; }
    QPirelButton* GetPirelButton() const { return m_pButton; }

signals:
    void sigTextChanged(const QString& sText);
    void sigBtnClicked();

private slots:
    void slotTextChanged(const QString& text);

private:
    QPirelLineEdit* m_pLineEdit;
    QPirelButton* m_pButton;
    QHBoxLayout* m_pLayout = nullptr;
};
