#pragma once

#include "QBaseDialog.h"

#include <QString>

class QPirelLabel;

namespace UI {

class QColorComboBox;

// The modal "Save Preset" dialog: picks a PTZ number from 1 to 256. The caller reads the
// chosen number after an accepted run; it stays empty otherwise.
class QSavePresetDialog : public QBaseDialog
{
    Q_OBJECT

public:
    explicit QSavePresetDialog(QWidget* parent = nullptr);
    ~QSavePresetDialog() override;

    void Initialize();
    void Release();
    // The number text chosen by the accepting button; empty before.
    QString GetNumber() const { return m_strNumber; }

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;

public slots:
    void slotClickedBtnClose();
    void slotClickedBtnOk();
    void slotClickedBtnCancel();

protected:
    // Retitles the dialog and its accepting button.
    void Rename(const QString& title, const QString& accept);

private:
    QPirelLabel* m_pNumberLabel = nullptr;
    QColorComboBox* m_pNumberCombo = nullptr;
    QString m_strNumber;
};

} // namespace UI
