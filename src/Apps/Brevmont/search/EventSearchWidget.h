#pragma once

#include "SearchPageWidget.h"

#include <QString>

#include <vector>

class QPirelButton;
class QPirelCombobox;

// The event page of the search popup: event types, channels and a range; the device
// counts the hits and is asked for one page of nine at a time.
class EventSearchWidget : public SearchPageWidget
{
    Q_OBJECT

public:
    EventSearchWidget(JOVPlayBackCtrlManager* manager, QWidget* parent);

    QPirelCombobox* eventTypeList() const { return m_pEventTypeList; }
    QPirelCombobox* channelList() const { return m_pChannelList; }
    QPirelButton* searchButton() const { return m_pSearchButton; }
    const std::vector<int>& checkedEventTypes() const { return m_vecEventTypes; }
    const std::vector<QString>& checkedChannels() const { return m_vecChannels; }

    bool reqPageEventData(int page);

public slots:
    void slotStartSeach() override;

protected:
    QList<QWidget*> criteriaWidgets() override;
    bool reqPage(int page) override { return reqPageEventData(page); }
    bool reportQuery(SearchReportWriter::Query& query) const override;

private:
    void createCriteria();
    void fillChannelList();

    QPirelCombobox* m_pEventTypeList = nullptr;
    QPirelCombobox* m_pChannelList = nullptr;
    QPirelButton* m_pSearchButton = nullptr;
    std::vector<int> m_vecEventTypes;
    std::vector<QString> m_vecChannels;
};
