#pragma once

#include "QBaseDialog.h"

#include <QString>

class CLayoutItem;
class QPirelLabel;
class QPirelLineEdit;

namespace UI {

// The modal "Save Layout" dialog: asks for the name of an edited custom layout and
// accepts it only when it is not empty and no other stored layout carries it. The
// caller reads the name after an accepted run and stores the layout itself.
class QSaveLayoutDialog : public QBaseDialog
{
    Q_OBJECT

public:
    // The edited layout is the stored one being saved again, or null for a new one.
    QSaveLayoutDialog(QWidget* parent, QString name, CLayoutItem* edited);
    ~QSaveLayoutDialog() override;

    void Initialize();
    void Release();
    // The constructor's name, or the accepted one.
    QString GetName() const { return m_strName; }

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;

public slots:
    void slotClickedBtnClose();
    void slotClickedBtnOk();
    void slotClickedBtnCancel();

private:
    // Whether a stored layout other than the edited one carries the name.
    bool IsNameTaken(const QString& name) const;
    void Warn(const QString& text);

    QPirelLabel* m_pNameLabel = nullptr;
    QPirelLineEdit* m_pNameEdit = nullptr;
    QString m_strName;
    CLayoutItem* m_pEdited;
};

} // namespace UI
