/*
 * Builds a small form dialog in three parts, title bar, name field and button row, and hands back
 * the text typed by the user. The constructor runs the three builders first, because they fill the
 * button and edit pointers, and then calls WireStandardButtons(). Each builder creates a widget
 * only if its member pointer is still null, then places it in the layout. OK stores the text and
 * ends the dialog only when there is some; the other two slots simply close it.
 */
#include "QRenameDialog.h"

#include "PirelFactory.h"
#include "PirelInputFactory.h"
#include "PixmapWidget.h"
#include "QJvLabel.h"
#include "QPirelButton.h"
#include "QPirelLabel.h"

#include <Basis/Common/CSkinEntry.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpacerItem>

namespace UI {

namespace {

constexpr int kTitleHeight = 40;
const QColor kLabelColour(89, 106, 119);

} // namespace

QRenameDialog::QRenameDialog(QWidget* parent, QString name) : QBaseDialog(parent), m_strName(std::move(name))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Virtual calls made in a constructor stop at this class, so overrides in a further subclass
    // would not run here.
    makeTitleWidget();
    makeContentWidget();
    makeBottomWidget();
    WireStandardButtons();
    resize(416, 169);
}

void QRenameDialog::makeTitleWidget()
{
    if (!m_pTitleLabel) {
        auto* label = new QPirelLabel(QString(), m_pTitleWidget, QPirelLabel::eLA_Normal);
        // Without a skin, or without this colour in it, the label gets an invalid QColor.
        const QColor* colour = m_pSkin ? m_pSkin->get_define_color(14) : nullptr;
        label->SetTextColor(colour ? *colour : QColor());
        m_pTitleLabel = label;
    }
    if (!m_pCloseButton)
        m_pCloseButton = CreatePirelButton(ePirelType(8), QSize(42, 42), QString(), 2, eImgType(2), m_pTitleWidget,
                                           QPirelButton::eBA_None);
    m_pTitleLayout->addWidget(m_pTitleLabel);
    m_pTitleLayout->addItem(new QSpacerItem(20, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));
    if (m_pCloseButton)
        m_pTitleLayout->addWidget(m_pCloseButton);
    m_pTitleLayout->setContentsMargins(20, 0, 15, 0);
    m_pTitleWidget->setFixedHeight(kTitleHeight);
}

void QRenameDialog::makeContentWidget()
{
    auto* label = new QJvLabel(tr("Name"), m_pContentWidget);
    if (const QFont* font = m_pSkin ? m_pSkin->get_font(19) : nullptr)
        label->setFont(*font);
    label->setTextColor(kLabelColour);
    label->setFixedHeight(34);
    if (!m_pIdEdit) {
        m_pIdEdit = CreatePirelLineEdit(ePirelType(4), QString(), m_pContentWidget, QPirelLineEdit::eLEA_None);
        m_pIdEdit->setFixedHeight(28);
        m_pIdEdit->setMinimumWidth(208);
    }
    m_pContentLayout->addWidget(label, 0, 0);
    m_pContentLayout->addItem(new QSpacerItem(16, 1, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);
    m_pContentLayout->addWidget(m_pIdEdit, 0, 2);
    m_pContentLayout->setContentsMargins(20, 8, 20, 8);
    m_pContentLayout->setSpacing(8);
}

void QRenameDialog::makeBottomWidget()
{
    // A resized spacer counts only once its layout is invalidated, which the layout changes below
    // bring about.
    m_pBottomSpacer->changeSize(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The button comes in by reference so that a new one lands in the member itself; an existing
    // button is kept and only added to the layout.
    const auto make = [this](QPirelButton*& button, const QString& text) {
        if (!button)
            button = CreatePirelButton(ePirelType(1), QSize(), text, 67, eImgType(2), m_pBottomWidget,
                                       QPirelButton::eBA_None);
        if (button)
            m_pBottomLayout->addWidget(button);
    };
    make(m_pOkButton, tr("OK"));
    make(m_pCancelButton, tr("Cancel"));
    m_pBottomLayout->setContentsMargins(20, 8, 20, 8);
    m_pBottomLayout->setSpacing(8);
}

void QRenameDialog::slotClickedBtnOk()
{
    m_strName = m_pIdEdit->text();
    // done(1) makes 1 the result of exec(). With an empty field the notice appears and the dialog
    // stays open for another try.
    if (!m_strName.isEmpty()) {
        done(1);
        return;
    }
    ShowNotice(QColorMessageBox::Warning, QStringLiteral("insert device name"),
               QStringLiteral("insert device name"));
}

// Closing a QDialog this way rejects it, which is where the result 0 comes from.
void QRenameDialog::slotClickedBtnClose()
{
    close();
}

void QRenameDialog::slotClickedBtnCancel()
{
    close();
}

} // namespace UI
