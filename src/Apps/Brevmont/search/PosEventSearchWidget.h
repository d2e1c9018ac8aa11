#pragma once

#include "SearchPageWidget.h"

#include <QString>

class QPirelSearch;

// The text-input (POS) page of the search popup: a keyword matched case-sensitively and
// as a whole word in a range; the device counts the hits and serves them nine a page.
class PosEventSearchWidget : public SearchPageWidget
{
    Q_OBJECT

public:
    PosEventSearchWidget(JOVPlayBackCtrlManager* manager, QWidget* parent);

    QPirelSearch* searchBox() const { return m_pSearchBox; }
    QString keyword() const { return m_strKeyword; }

    bool reqPagePosData(int page);

public slots:
    void slotStartSeach() override;

protected:
    QList<QWidget*> criteriaWidgets() override;
    bool reqPage(int page) override { return reqPagePosData(page); }
    bool reportQuery(SearchReportWriter::Query& query) const override;

private:
    QPirelSearch* m_pSearchBox = nullptr;
    QString m_strKeyword;
};
