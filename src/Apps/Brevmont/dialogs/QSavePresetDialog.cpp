#include "QSavePresetDialog.h"

#include "QColorComboBox.h"
#include "QPirelButton.h"
#include "QPirelLabel.h"

#include <QGridLayout>

namespace UI {

namespace {

constexpr int kNumbers = 256;

} // namespace

QSavePresetDialog::QSavePresetDialog(QWidget* parent)
    : QBaseDialog(parent)
{
    Initialize();
}

QSavePresetDialog::~QSavePresetDialog()
{
    Release();
}

void QSavePresetDialog::Initialize()
{
    MakeAndWire();
}

void QSavePresetDialog::Release()
{
    delete m_pNumberLabel;
    m_pNumberLabel = nullptr;
    delete m_pNumberCombo;
    m_pNumberCombo = nullptr;
}

void QSavePresetDialog::makeTitleWidget()
{
    MakeTitleParts(tr("Save Preset"));
}

void QSavePresetDialog::makeContentWidget()
{
    if (m_pNumberCombo)
        return;
    m_pNumberLabel = MakeFieldLabel(tr("No."), m_pContentWidget);
    m_pNumberCombo = MakeColourCombo();
    m_pNumberCombo->setMinimumWidth(208);
    m_pNumberCombo->setFixedHeight(28);
    for (int number = 1; number <= kNumbers; ++number)
        m_pNumberCombo->addItem(QString::number(number));
    m_pNumberCombo->setCurrentIndex(0);
    AddFieldRow(m_pNumberLabel, m_pNumberCombo);
}

void QSavePresetDialog::makeBottomWidget()
{
    MakeOkCancelButtons(tr("Save"), tr("Cancel"));
}

void QSavePresetDialog::Rename(const QString& title, const QString& accept)
{
    setTitleText(title);
    if (m_pOkButton)
        m_pOkButton->setText(accept);
}

void QSavePresetDialog::slotClickedBtnClose()
{
    close();
}

void QSavePresetDialog::slotClickedBtnOk()
{
    m_strNumber = m_pNumberCombo->currentText();
    accept();
}

void QSavePresetDialog::slotClickedBtnCancel()
{
    close();
}

} // namespace UI
