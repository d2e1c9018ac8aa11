#pragma once

#include "QBaseDialog.h"
#include "TBL_TYPE.h"

class QHBoxLayout;

namespace UI {

class QColorComboBox;
class QPtzManageTblView;

// The modal PTZ "Manage" dialog: a preset page (the preset list) and a tour page (the
// tour list beside the list of a tour's steps), switched by a type selector, each list
// holding ten numbered rows. Its create and delete buttons only log; it reads, sends
// and stores nothing.
class QPtzManageDialog : public QBaseDialog
{
    Q_OBJECT

public:
    explicit QPtzManageDialog(QWidget* parent = nullptr);
    ~QPtzManageDialog() override;

    void Initialize();
    void Release();

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;

public slots:
    void slotClickedBtnClose();
    void slotClickedBtnOk();
    void slotClickedBtnCancel();
    void slotTypeComboChange(int index);
    void slotClickedBtnPresetCreate();
    void slotClickedBtnPresetDelete();
    void slotClickedBtnTourCreate();
    void slotClickedBtnTourDelete();

private:
    QPirelButton* MakeToolButton(unsigned int image, const char* slot);
    QPtzManageTblView* MakeTable(TBL_TYPE mode, const QList<int>& alignments);
    // A row widget at the row of the content grid, its layout set by the builders below.
    QWidget* MakeRowWidget(int row);
    void BuildControlRow(bool tourPage);
    void BuildTableRow(bool tourPage);
    static QHBoxLayout* NewRowLayout(int top);

    QColorComboBox* m_pTypeCombo = nullptr;
    QPirelButton* m_pTourCreate = nullptr;
    QPirelButton* m_pTourDelete = nullptr;
    QPtzManageTblView* m_pTourTable = nullptr;
    QPtzManageTblView* m_pTourStepTable = nullptr;
    QPirelButton* m_pPresetCreate = nullptr;
    QPirelButton* m_pPresetDelete = nullptr;
    QPtzManageTblView* m_pPresetTable = nullptr;
    QHBoxLayout* m_pControlLayout = nullptr;
    QWidget* m_pControlWidget = nullptr;
    QHBoxLayout* m_pTableLayout = nullptr;
    QWidget* m_pTableWidget = nullptr;
};

} // namespace UI
