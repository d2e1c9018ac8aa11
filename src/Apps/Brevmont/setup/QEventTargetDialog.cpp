/*
 * Shows a device tree with optional rows of captioned combo boxes below it. Selecting a node that
 * has children moves the choice down to its first child, and both this and SetSelectDevice go
 * through Choose. The value rows are added by AddValueRow and reached afterwards by their key,
 * with ValueCombo doing the lookup for SetValue and GetValue.
 */
#include "QEventTargetDialog.h"

#include "PirelFactory.h"
#include "QColorComboBox.h"
#include "QEventDeviceTree.h"
#include "QJvLabel.h"
#include "QSetupDeviceTreeListModel.h"
#include "QSetupDeviceTreeListProxyModel.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include <cstring>

namespace UI {

namespace {

constexpr quint32 kComboDescription = 4;
constexpr quint16 kValueFont = 19;
const QColor kLineColour(24, 42, 60);
const QColor kLabelColour(89, 106, 119);

} // namespace

QEventTargetDialog::QEventTargetDialog(QWidget* parent, const char* title, const char* okText)
    : QEventSettingDialog(parent, title, okText)
{
    // Called from this constructor, Build uses this class's makeContentWidget even if a further
    // class overrides it. It must precede the connect, which needs the tree.
    Build();
    connect(m_pTree, &QSetupDeviceTreeView::selectionHasChanged, this, &QEventTargetDialog::slotTreeViewChangeSelected);
}

void QEventTargetDialog::makeContentWidget()
{
    m_pTree = new QEventDeviceTree(this, 3, false);
    QVBoxLayout* column = ContentColumn();
    column->addWidget(m_pTree);
}

// The key is stored as a pointer, so its text must live as long as the dialog.
void QEventTargetDialog::AddValueRow(const char* label, const char* key, const QStringList& items, int visible)
{
    QVBoxLayout* column = ContentColumn();
    // The separator and the column for the rows come with the first row; a dialog without rows
    // shows the tree alone.
    if (!m_pValues) {
        column->addWidget(CreateHLineFrame(kLineColour, 1));
        m_pValues = new QVBoxLayout();
        m_pValues->setContentsMargins(0, 8, 0, 0);
        m_pValues->setSpacing(12);
        column->addLayout(m_pValues);
    }
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* caption = new QJvLabel(QCoreApplication::translate("QEventSettingDialog", label), this);
    caption->setFixedSize(94, 34);
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(kLabelColour.name()));
    GUI_SKIN::CSkinEntry* skin = SvSetupContainer::Get()->skinEntry;
    const QFont* font = skin ? skin->get_font(kValueFont) : nullptr;
    auto* combo = new QColorComboBox(this, SvSetupContainer::Get()->mainContainer);
    combo->setFixedSize(120, 34);
    combo->setDrawLine(false);
    combo->setAutoFillBackground(true);
    if (font) {
        caption->setFont(*font);
        combo->setFont(*font);
    }
    if (const GUI_SKIN::TEXT_BUTTON* description = skin ? skin->get_text_button_info(kComboDescription) : nullptr)
        combo->ApplyDescription(*description);
    // Zero or less keeps the combo box's own limit.
    if (visible > 0)
        combo->setMaxVisibleItems(visible);
    combo->addItems(items);
    row->addWidget(caption);
    row->addSpacing(16);
    row->addWidget(combo);
    row->addStretch(1);
    m_pValues->addLayout(row);
    m_values.append(qMakePair(key, combo));
}

// The numbers start at 1 while list positions start at 0: "Item %1" with count 3 gives "Item 1" to
// "Item 3" at positions 0 to 2. A count of zero or less gives an empty list.
QStringList QEventTargetDialog::Numbered(const char* format, int count)
{
    QStringList items;
    for (int number = 1; number <= count; ++number)
        items << QString::fromLatin1(format).arg(number);
    return items;
}

QList<const char*> QEventTargetDialog::ValueKeys() const
{
    QList<const char*> keys;
    for (const auto& value : m_values)
        keys << value.first;
    return keys;
}

QColorComboBox* QEventTargetDialog::ValueCombo(const char* key) const
{
    for (const auto& value : m_values) {
        // Compares the text and not the pointers, so an equal key from another literal matches. If
        // a key was added twice, the first row is found.
        if (std::strcmp(value.first, key) == 0)
            return value.second;
    }
    return nullptr;
}

void QEventTargetDialog::SetValue(const char* key, int position)
{
    // A position outside the list clears the choice: with 8 items, 0 to 7 are taken and 8 becomes
    // -1. An unknown key is ignored.
    if (QColorComboBox* combo = ValueCombo(key))
        combo->setCurrentIndex(position >= 0 && position < combo->count() ? position : -1);
}

// The result is -1 both for an unknown key and for a row with nothing chosen.
int QEventTargetDialog::GetValue(const char* key) const
{
    const QColorComboBox* combo = ValueCombo(key);
    return combo ? combo->currentIndex() : -1;
}

// Takes an index of the view's own model; a source index has to be mapped first, as
// SetSelectDevice does.
void QEventTargetDialog::Choose(const QModelIndex& index)
{
    m_pTree->scrollTo(index);
    // Current before selected, so that the selection rule sees the new row.
    m_pTree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
}

void QEventTargetDialog::slotTreeViewChangeSelected(bool nothingSelected)
{
    if (nothingSelected)
        return;
    const QModelIndex current = m_pTree->currentIndex();
    // A row without children is a valid end point and stays selected. If Choose below raises the
    // signal again, nested nodes are followed down until such a row is reached.
    if (!current.isValid() || !m_pTree->model()->hasChildren(current))
        return;
    m_pTree->expand(current);
    Choose(m_pTree->model()->index(0, 0, current));
}

void QEventTargetDialog::SetSelectDevice(TySpDeviceInfo device)
{
    if (!device)
        return;
    QStandardItem* item = m_pTree->GetSelectModel()->findItem(device);
    if (!item)
        return;
    // The proxy can leave out a device that the source model has; the index is then invalid and
    // the selection stays as it was.
    const QModelIndex shown = m_pTree->Proxy()->mapFromSource(item->index());
    if (shown.isValid())
        Choose(shown);
}

TySpDeviceInfo QEventTargetDialog::GetSelectDevice() const
{
    // Reads the current row, not the selection; without one the result is an empty TySpDeviceInfo.
    const QModelIndex current = m_pTree->currentIndex();
    return current.isValid() ? m_pTree->getSelectIndexInfoEx(current) : TySpDeviceInfo();
}

} // namespace UI
