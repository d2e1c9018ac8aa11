#pragma once

#include "QBaseDialog.h"

#include <QString>

namespace UI {

// The modal dialog in which a device gets a new name: a name field, OK (also Enter in
// the field) and Cancel. exec() answers 1 after OK with a name, 0 after Close or Cancel;
// the name stays readable afterwards. The dialog does not delete itself.
class QRenameDialog : public QBaseDialog
{
    Q_OBJECT

public:
    // The name is kept until OK replaces it; the field starts empty.
    QRenameDialog(QWidget* parent, QString name);

    QString Name() const { return m_strName; }

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;

public slots:
    void slotClickedBtnClose();
    void slotClickedBtnOk();
    void slotClickedBtnCancel();

private:
    QString m_strName;
};

} // namespace UI
