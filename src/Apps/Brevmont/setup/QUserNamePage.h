#pragma once

#include "QMenuDialog.h"

class QColorLineEdit;
class QLabel;
namespace UI {
class QColorComboBox;
}

// The shape of the "Name" pages of the user and user-group dialogs: a frameless page of
// labelled rows, a name field and a drop-down list among them, and the check and save of
// a record that the page edits. Built without its selector the page refuses every input.
class QUserNamePage : public QMenuDialog
{
    Q_OBJECT

public:
    // 0 written, -1 no record, -2 refused (the message says why).
    int SaveToDlgItems() override;
    bool isVerification();

    QColorLineEdit* NameField() const { return m_pName; }

protected:
    QUserNamePage(QWidget* parent, Qt::WindowFlags flags);

    // Labels in the look of a skin text colour, font and width.
    void AddLabels(const QStringList& texts, quint16 colour, quint16 font, int width);
    // One row per label, each with its field.
    void LayOutRows(const QList<QWidget*>& fields);
    // The refusal of the input, or empty when it passes.
    virtual QString Refusal() const = 0;
    virtual bool HasRecord() const = 0;
    // Writes the checked input into the record.
    virtual void WriteRecord() = 0;

    void paintEvent(QPaintEvent* event) override;

    UI::QColorComboBox* m_pSelector = nullptr;
    QColorLineEdit* m_pName = nullptr;
    QList<QLabel*> m_labels;
    QList<TySpUserGroupInfo>* m_pUserGroups = nullptr;
};
