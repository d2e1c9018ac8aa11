#pragma once

#include "BookmarkStruct.h"
#include "SearchPageWidget.h"

#include <QList>

class QPirelSearch;

// The bookmark page of the search popup: the played device's bookmarks of the
// configuration database whose name holds the text, in a range, nine a page.
class BookMarkSearchWidget : public SearchPageWidget
{
    Q_OBJECT

public:
    BookMarkSearchWidget(JOVPlayBackCtrlManager* manager, QWidget* parent);

    QPirelSearch* searchBox() const { return m_pSearchBox; }
    const QList<tagBookmarkStruct>& bookmarks() const { return m_lstBookmarks; }

    bool reqPageBookMarkData(int page);

public slots:
    void slotStartSeach() override;

protected:
    QList<QWidget*> criteriaWidgets() override;
    bool reqPage(int page) override { return reqPageBookMarkData(page); }

private:
    QPirelSearch* m_pSearchBox = nullptr;
    QList<tagBookmarkStruct> m_lstBookmarks;
};
