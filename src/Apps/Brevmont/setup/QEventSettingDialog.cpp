/*
 * Splits construction in two: the constructor only stores the captions, and Build makes the parts
 * later, when the make functions translate them.
 */
#include "QEventSettingDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

namespace UI {

namespace {

const char* const kContext = "QEventSettingDialog";

QString Translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

// The captions are kept as pointers, so they must outlive the dialog, as string literals do.
QEventSettingDialog::QEventSettingDialog(QWidget* parent, const char* title, const char* okText)
    : QBaseDialog(parent)
    , m_pTitle(title)
    , m_pOkText(okText)
{
}

// Not called by this class's constructor, where virtual calls would not yet reach the derived
// makeContentWidget.
void QEventSettingDialog::Build()
{
    MakeAndWire();
}

void QEventSettingDialog::makeTitleWidget()
{
    MakeTitleParts(Translated(m_pTitle));
}

void QEventSettingDialog::makeBottomWidget()
{
    MakeOkCancelButtons(Translated(m_pOkText), Translated(QT_TRANSLATE_NOOP("QEventSettingDialog", "Cancel")));
}

QVBoxLayout* QEventSettingDialog::ContentColumn()
{
    if (!m_pColumn) {
        m_pColumn = new QVBoxLayout();
        m_pColumn->setContentsMargins(0, 0, 0, 0);
        m_pColumn->setSpacing(0);
        m_pContentLayout->addLayout(m_pColumn, 0, 0);
    }
    return m_pColumn;
}

void QEventSettingDialog::slotClickedBtnClose()
{
    close();
}

void QEventSettingDialog::slotClickedBtnOk()
{
    // A refusal leaves the dialog open with its input.
    if (CanAccept())
        done(1);
}

void QEventSettingDialog::slotClickedBtnCancel()
{
    close();
}

} // namespace UI
