#pragma once

#include "SearchPageWidget.h"

#include <vector>

class QPirelButton;
class QPirelCombobox;

// The video-analytics page: analytics types and a range over the playback set's devices;
// the device counts the hits and serves them nine a page. No window places it.
class VAEventSearchWidget : public SearchPageWidget
{
    Q_OBJECT

public:
    VAEventSearchWidget(JOVPlayBackCtrlManager* manager, QWidget* parent);

    QPirelCombobox* eventTypeList() const { return m_pEventTypeList; }
    QPirelButton* deviceButton() const { return m_pDeviceButton; }
    QPirelButton* searchButton() const { return m_pSearchButton; }
    const std::vector<int>& checkedEventTypes() const { return m_vecEventTypes; }

    bool reqPageVAEventData(int page);

public slots:
    void slotStartSeach() override;

protected:
    QList<QWidget*> criteriaWidgets() override;
    bool reqPage(int page) override { return reqPageVAEventData(page); }

private:
    QPirelCombobox* m_pEventTypeList = nullptr;
    QPirelButton* m_pDeviceButton = nullptr;
    QPirelButton* m_pSearchButton = nullptr;
    std::vector<int> m_vecEventTypes;
};
