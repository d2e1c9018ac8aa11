#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QEventTypeTblView;
namespace GUI_SKIN {
class CSkinEntry;
}

// A small pop-up check list of event types and their event bit codes under "All Event";
// the selection is told as display text. Always a top-level window.
class EventTypeSelectorWidget : public QDialog
{
    Q_OBJECT

public:
    EventTypeSelectorWidget(GUI_SKIN::CSkinEntry* skin, QWidget* parent);

    // Appends the codes of the checked type rows; the vector is not cleared first.
    void getCheckEvents(std::vector<int>& events) const;
    QEventTypeTblView* table() const { return m_pTable; }

signals:
    void signalEventSelectChange(QString str);

public slots:
    void slotEventSelectChange(QString str);

private:
    QEventTypeTblView* m_pTable;
};
