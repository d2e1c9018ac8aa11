#pragma once

#include "QMenuDialog.h"

#include <QList>

// A setup page whose changes the test sets: it reports its pending change count once per
// collection and, as the devices page does, writes it with bit 1 when its tab is left.
class CSetupTestPage : public QMenuDialog
{
    Q_OBJECT

public:
    CSetupTestPage(QWidget* parent, bool recordsWhenLeft);

    int SaveToDlgItems(QGlobalConfig* config, bool flag) override;
    int LoadToDlgItems(QGlobalConfig* config) override;
    void UpdateData(bool flag) override;

    int m_nPending = 0;
    QGlobalConfig* m_pLoaded = nullptr;
    QList<bool> m_updates;

private:
    const bool m_bRecordsWhenLeft;
};

// Puts test pages in place of the four pages of the setup window; Remove restores them.
namespace SetupTestPages {
void Install();
void Remove();
} // namespace SetupTestPages
