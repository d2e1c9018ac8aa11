#pragma once

#include "PixmapWidget.h"

class QHBoxLayout;
class QPirelButton;
class QPirelSearch;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

namespace UI {

// The side panel's search box: the search field (whose text filters every tree) and the
// Edit button (which switches the trees' edit mode).
class QJvSidePanelSearch : public PixmapWidget
{
    Q_OBJECT

public:
    QJvSidePanelSearch(QWidget* parent, SvContainer* container);

    void setDrawOpacity(double opacity);
    QPirelSearch* GetSearchField() const { return m_pSearch; }
    QPirelButton* GetEditButton() const { return m_pEditButton; }

signals:
    void signalBtnSearchClicked();
    void signalEditBtnSelChange(bool bSelect);
    void signalSearchTextChanged(const QString& text);

private:
    GUI_SKIN::CSkinEntry* m_pSkin;
    QHBoxLayout* m_pLayout;
    QHBoxLayout* m_pHolderLayout;
    QPirelSearch* m_pSearch;
    QWidget* m_pHolder;
    QPirelButton* m_pEditButton;
    double m_dOpacity = 1.0;
};

} // namespace UI
