/*
 * Builds a row of radio boxes from a list of captions and keeps them exclusive by hand: each box
 * reports its changes to one slot, which clears the others.
 */
#include "QEventRadioDialog.h"

#include "PirelInputFactory.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace UI {

QEventRadioDialog::QEventRadioDialog(QWidget* parent, const char* title, QList<const char*> captions)
    : QEventSettingDialog(parent, title, QT_TRANSLATE_NOOP("QEventSettingDialog", "OK"))
    , m_captions(std::move(captions))
{
    // Build() has to come after m_captions is set and before the loop, which connects the boxes it
    // created.
    Build();
    for (QPirelRadioBox* box : qAsConst(m_boxes))
        connect(box, &QPirelRadioBox::sigSelectChange, this, &QEventRadioDialog::slotRadioButtonSelected);
}

void QEventRadioDialog::makeContentWidget()
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const char* caption : qAsConst(m_captions)) {
        QPirelRadioBox* box =
            CreatePirelRadioBox(ePirelType(1), QCoreApplication::translate("QEventSettingDialog", caption), this);
        // A box that could not be made is skipped, so positions count the boxes and not the
        // captions.
        if (!box)
            continue;
        m_boxes << box;
        row->addWidget(box);
        row->addSpacing(20);
    }
    ContentColumn()->addLayout(row);
}

void QEventRadioDialog::slotRadioButtonSelected(bool selected)
{
    // A box reporting that it was cleared is ignored, so the DeSelect calls below cannot start
    // another round.
    if (!selected)
        return;
    for (QPirelRadioBox* box : qAsConst(m_boxes)) {
        if (box != sender())
            box->DeSelect();
    }
}

void QEventRadioDialog::Select(int position)
{
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->SetSelect(i == position);
}

int QEventRadioDialog::Selected() const
{
    for (int i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i]->IsSelected())
            return i;
    }
    return -1;
}

} // namespace UI
