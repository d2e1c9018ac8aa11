#pragma once

#include "QBaseDialog.h"

class JOVPlayBackCtrlManager;
class QStackedWidget;
namespace GUI_SKIN {
class CSkinEntry;
}

// The modal event search window of the playback tab: a title with a close button over a
// stack of the event, text-input (POS) and bookmark pages of the played device; a page's
// kind list brings another page to the front.
class EventSearchPopupDlg : public UI::QBaseDialog
{
    Q_OBJECT

public:
    EventSearchPopupDlg(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent);

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;
    void init();

    QStackedWidget* pageStack() const { return m_pStack; }
    QPirelButton* closeButton() const { return m_pCloseButton; }

public slots:
    void changeSearchType(int type);

private:
    template <typename T>
    QWidget* createStackWidgetItem();
    void addStackWidgets();

    JOVPlayBackCtrlManager* m_pManager;
    GUI_SKIN::CSkinEntry* m_pPopupSkin;
    QStackedWidget* m_pStack = nullptr;
};
