#include "QSaveLayoutDialog.h"

#include "LayoutItem.h"
#include "QGlobalConfig.h"
#include "QPirelLabel.h"
#include "QPirelLineEdit.h"

#include <QGridLayout>

namespace UI {

namespace {

constexpr int kFieldWidth = 208;

} // namespace

QSaveLayoutDialog::QSaveLayoutDialog(QWidget* parent, QString name, CLayoutItem* edited)
    : QBaseDialog(parent)
    , m_strName(std::move(name))
    , m_pEdited(edited)
{
    Initialize();
}

QSaveLayoutDialog::~QSaveLayoutDialog()
{
    Release();
}

void QSaveLayoutDialog::Initialize()
{
    MakeAndWire();
}

void QSaveLayoutDialog::Release()
{
    delete m_pNameLabel;
    m_pNameLabel = nullptr;
    delete m_pNameEdit;
    m_pNameEdit = nullptr;
}

void QSaveLayoutDialog::makeTitleWidget()
{
    MakeTitleParts(tr("Save Layout"));
}

void QSaveLayoutDialog::makeContentWidget()
{
    if (m_pNameEdit)
        return;
    m_pNameLabel = MakeFieldLabel(tr("Name"), m_pContentWidget);
    m_pNameEdit = MakeTextField(m_pContentWidget);
    m_pNameEdit->setMinimumWidth(kFieldWidth);
    m_pNameEdit->setText(m_strName);
    AddFieldRow(m_pNameLabel, m_pNameEdit);
}

void QSaveLayoutDialog::makeBottomWidget()
{
    MakeOkCancelButtons(tr("Save"), tr("Cancel"));
}

void QSaveLayoutDialog::slotClickedBtnClose()
{
    close();
}

void QSaveLayoutDialog::slotClickedBtnCancel()
{
    close();
}

void QSaveLayoutDialog::slotClickedBtnOk()
{
    const QString name = m_pNameEdit->text();
    if (name.isEmpty()) {
        Warn(tr("Please input name"));
        return;
    }
    if (IsNameTaken(name)) {
        Warn(tr("The inputed name already exists. Please re-input name"));
        return;
    }
    m_strName = name;
    accept();
}

bool QSaveLayoutDialog::IsNameTaken(const QString& name) const
{
    for (const QSharedPointer<tagLayoutStruct>& layout : QGlobalConfig::GetInstance()->GetAllLayout()) {
        if (m_pEdited && layout->nLayoutIndex == m_pEdited->nLayoutIndex)
            continue;
        if (layout->strLayoutName == name)
            return true;
    }
    return false;
}

void QSaveLayoutDialog::Warn(const QString& text)
{
    ShowNotice(QColorMessageBox::Warning, tr("warning"), text);
}

} // namespace UI
