/*
 * Lays out and runs the common frame of the skinned dialogs: title band, content grid, separator
 * and button band stacked in one column. The constructor builds the empty bands; a derived
 * constructor then calls MakeAndWire, which fills them through the virtual make operations and
 * connects the buttons that exist. The parts made by those operations are optional, so the shared
 * code tests their pointers before using them. Colours and fonts come from the skin fetched at the
 * start of init. The event handlers add dragging by the title band, closing of pop-ups on an
 * outside press, and the dialog's own treatment of Enter and Escape.
 */
#include "QBaseDialog.h"

#include "ConnectChecked.h"
#include "DialogKeys.h"
#include "PirelFactory.h"
#include "PirelInputFactory.h"
#include "PixmapWidget.h"
#include "QColorComboBox.h"
#include "QGlobalConfig.h"
#include "QPirelButton.h"
#include "QPirelLabel.h"
#include "QPirelLineEdit.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace UI {

namespace {

constexpr int kTitleHeight = 43;
constexpr int kBottomHeight = 50;
constexpr int kFieldHeight = 28;
constexpr quint32 kComboDescription = 9;
constexpr quint16 kComboFont = 19;

// An invalid QColor stands for a missing skin or an undefined id.
QColor DefineColour(GUI_SKIN::CSkinEntry* skin, quint16 id)
{
    const QColor* colour = skin ? skin->get_define_color(id) : nullptr;
    return colour ? *colour : QColor();
}

QFont* SkinFont(GUI_SKIN::CSkinEntry* skin, quint16 id)
{
    return skin ? skin->get_font(id) : nullptr;
}

QPirelLabel* MakeLabel(GUI_SKIN::CSkinEntry* skin, const QString& text, QWidget* parent, quint16 colour,
                       quint16 font)
{
    auto* label = new QPirelLabel(text, parent, QPirelLabel::eLA_Normal);
    label->SetTextColor(DefineColour(skin, colour));
    label->SetFont(SkinFont(skin, font));
    return label;
}

} // namespace

QBaseDialog::QBaseDialog(QWidget* parent)
    : QSkinDialog(parent, QString(), Qt::WindowFlags())
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    // Added to the flags already set, not put in their place, so the window type stays as it was.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The bands must exist before a derived constructor runs its make operations. Those are not
    // called here, since a virtual call in this constructor would reach the empty base versions.
    init();
    setMinimumSize(316, 142);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

void QBaseDialog::init()
{
    // Fetched first, because the colour lookups below and in createLayout go through it.
    m_pSkin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    setColors(DefineColour(m_pSkin, 9));
    setBorderWidth(1);
    setBorderColor(DefineColour(m_pSkin, 4));
    if (!m_pMainLayout) {
        m_pMainLayout = new QVBoxLayout();
        m_pMainLayout->setContentsMargins(0, 0, 0, 0);
        m_pMainLayout->setSpacing(0);
    }
    createLayout();
    setLayout(m_pMainLayout);
}

// The order of the addWidget calls is the order on screen from top to bottom. Each part is made
// only while its pointer is null, so a repeated call adds nothing twice.
void QBaseDialog::createLayout()
{
    if (!m_pTitleWidget) {
        m_pTitleWidget = new PixmapWidget(this, QString());
        m_pTitleLayout = new QHBoxLayout(m_pTitleWidget);
        m_pTitleLayout->setContentsMargins(1, 1, 1, 0);
        m_pTitleLayout->setSpacing(0);
        // The same inset as the layout margins above: one pixel at the left, top and right, the
        // width of the dialog's border, and none at the bottom, where the band meets the content.
        m_pTitleWidget->setBGRectAdjusted(1, 1, -1, 0);
        m_pTitleWidget->setColors(DefineColour(m_pSkin, 11));
        m_pTitleWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_pTitleWidget->setFixedHeight(kTitleHeight);
        m_pMainLayout->addWidget(m_pTitleWidget);
    }
    if (!m_pContentWidget) {
        m_pContentWidget = new QWidget(this);
        m_pContentLayout = new QGridLayout(m_pContentWidget);
        m_pContentLayout->setContentsMargins(20, 16, 20, 16);
        m_pContentLayout->setSpacing(0);
        m_pContentWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_pContentWidget->setMinimumHeight(48);
        m_pMainLayout->addWidget(m_pContentWidget);
    }
    createLine();
    if (!m_pBottomWidget) {
        m_pBottomWidget = new QWidget(this);
        m_pBottomLayout = new QHBoxLayout(m_pBottomWidget);
        m_pBottomLayout->setContentsMargins(0, 0, 20, 0);
        m_pBottomLayout->setSpacing(0);
        m_pBottomSpacer = new QSpacerItem(20, 1, QSizePolicy::Preferred, QSizePolicy::Minimum);
        m_pBottomLayout->addItem(m_pBottomSpacer);
        m_pBottomWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_pBottomWidget->setFixedHeight(kBottomHeight);
        m_pMainLayout->addWidget(m_pBottomWidget);
    }
}

void QBaseDialog::createLine()
{
    if (m_pLine)
        return;
    m_pLine = CreateHLineFrame(DefineColour(m_pSkin, 5), 1);
    m_pMainLayout->addWidget(m_pLine);
}

// Like the three setters after it, does nothing when the dialog has no such widget, so a text set
// before the make operations have run is lost.
void QBaseDialog::setId(const QString& id)
{
    if (m_pIdEdit)
        m_pIdEdit->setText(id);
}

void QBaseDialog::setPassword(const QString& password)
{
    if (m_pPasswordEdit)
        m_pPasswordEdit->setText(password);
}

void QBaseDialog::setErrorMessage(const QString& message)
{
    if (m_pErrorLabel)
        m_pErrorLabel->setText(message);
}

void QBaseDialog::setTitleText(const QString& title)
{
    if (m_pTitleLabel)
        m_pTitleLabel->setText(title);
}

void QBaseDialog::setAllBtnEnable(bool enable)
{
    // A dialog may have any subset of the three buttons; the missing ones are null and skipped.
    for (QPirelButton* button : {m_pCloseButton, m_pOkButton, m_pCancelButton}) {
        if (button)
            button->setEnabled(enable);
    }
}

// Adds a new label to the title band at each call; MakeTitleParts is what keeps it to one.
QLabel* QBaseDialog::MakeTitleLabel(const QString& text)
{
    QPirelLabel* label = MakeLabel(m_pSkin, text, m_pTitleWidget, 14, 35);
    label->setContentsMargins(15, 0, 0, 0);
    label->setMinimumWidth(255);
    m_pTitleLayout->addWidget(label);
    return label;
}

QPirelButton* QBaseDialog::MakeCloseButton()
{
    QPirelButton* button = CreatePirelButton(ePirelType(8), QSize(42, 42), QString(), 2, eImgType(2), m_pTitleWidget,
                                             QPirelButton::eBA_None);
    // The factory may answer null, which is passed on; the wiring later skips a missing close
    // button.
    if (button)
        m_pTitleLayout->addWidget(button);
    return button;
}

QPirelLabel* QBaseDialog::MakeFieldLabel(const QString& text, QWidget* parent)
{
    QPirelLabel* label = MakeLabel(m_pSkin, text, parent, 8, 37);
    label->setFixedHeight(kFieldHeight);
    label->setMinimumWidth(68);
    return label;
}

QPirelLineEdit* QBaseDialog::MakeTextField(QWidget* parent)
{
    QPirelLineEdit* field = CreatePirelLineEdit(ePirelType(4), QString(), parent, {});
    field->setFixedHeight(kFieldHeight);
    return field;
}

QLabel* QBaseDialog::MakeErrorLabel(QWidget* parent)
{
    QPirelLabel* label = MakeLabel(m_pSkin, QString(), parent, 12, 37);
    label->setFixedHeight(22);
    return label;
}

QPirelButton* QBaseDialog::MakeBottomButton(const QString& text)
{
    // The button is made a child of the bottom band but not placed in its layout; that is left to
    // the caller.
    QPirelButton* button = CreatePirelButton(ePirelType(1), QSize(-1, -1), text, 67, eImgType(2), m_pBottomWidget,
                                             QPirelButton::eBA_None);
    if (!button)
        return nullptr;
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(34);
    return button;
}

void QBaseDialog::MakeTitleParts(const QString& title)
{
    if (!m_pTitleLabel)
        m_pTitleLabel = MakeTitleLabel(title);
    if (!m_pCloseButton)
        m_pCloseButton = MakeCloseButton();
}

void QBaseDialog::MakeOkCancelButtons(const QString& okText, const QString& cancelText)
{
    if (!m_pOkButton) {
        m_pOkButton = MakeBottomButton(okText);
        m_pBottomLayout->addWidget(m_pOkButton);
        // Added together with the OK button, under the same test, so the gap cannot be doubled by
        // a second call.
        m_pBottomLayout->addSpacing(8);
    }
    if (!m_pCancelButton) {
        m_pCancelButton = MakeBottomButton(cancelText);
        m_pBottomLayout->addWidget(m_pCancelButton);
    }
}

QColorComboBox* QBaseDialog::MakeColourCombo()
{
    auto* combo = new QColorComboBox(this, nullptr);
    const GUI_SKIN::TEXT_BUTTON* description = m_pSkin ? m_pSkin->get_text_button_info(kComboDescription) : nullptr;
    // Without a skin or a description the combo is returned undressed, not null. Either way the
    // caller still has to place it in a layout.
    if (!description)
        return combo;
    combo->ApplyDescription(*description);
    if (const QFont* font = SkinFont(m_pSkin, kComboFont))
        combo->setFont(*font);
    combo->SetSize(description->size);
    return combo;
}

void QBaseDialog::BuildLoginFields(QGridLayout* grid, QWidget* parent, int fieldWidth, const QString& idText,
                                   const QString& passwordText, int firstRow)
{
    // The three members are set without a test for earlier ones, so this is meant to run once per
    // dialog. With firstRow 0 the fields are in rows 0 and 2, the 6 and 4 pixel gaps in rows 1 and
    // 3 and the error line in row 4, which leaves row 5 as the next free one.
    m_pIdEdit = MakeTextField(parent);
    m_pIdEdit->setMinimumWidth(fieldWidth);
    m_pPasswordEdit = MakeTextField(parent);
    m_pPasswordEdit->setEchoMode(QLineEdit::Password);
    m_pPasswordEdit->setMinimumWidth(fieldWidth);
    m_pErrorLabel = MakeErrorLabel(parent);
    grid->addWidget(MakeFieldLabel(idText, parent), firstRow, 0);
    grid->addWidget(m_pIdEdit, firstRow, 1);
    grid->addItem(new QSpacerItem(1, 6, QSizePolicy::Fixed, QSizePolicy::Fixed), firstRow + 1, 0);
    grid->addWidget(MakeFieldLabel(passwordText, parent), firstRow + 2, 0);
    grid->addWidget(m_pPasswordEdit, firstRow + 2, 1);
    grid->addItem(new QSpacerItem(1, 4, QSizePolicy::Fixed, QSizePolicy::Fixed), firstRow + 3, 0);
    // Column 1 puts the error line under the fields, not under their labels.
    grid->addWidget(m_pErrorLabel, firstRow + 4, 1);
}

void QBaseDialog::TryLogin(const QString& refusal)
{
    // A field the dialog does not have reads as empty and so leads to the refusal.
    const QString id = m_pIdEdit ? m_pIdEdit->text() : QString();
    const QString password = m_pPasswordEdit ? m_pPasswordEdit->text() : QString();
    if (id.isEmpty() || password.isEmpty()) {
        setErrorMessage(refusal);
        return;
    }
    // Clears the refusal of an earlier attempt before the new one starts.
    setErrorMessage(QString());
    // Last: the receiver may destroy the dialog.
    emit signalTryLogin(id, password);
}

void QBaseDialog::WireStandardButtons()
{
    for (QLineEdit* field : {m_pIdEdit, m_pPasswordEdit}) {
        if (field && m_pOkButton)
            ConnectChecked(field, SIGNAL(returnPressed()), m_pOkButton, SIGNAL(clicked()));
    }
    if (m_pCloseButton)
        ConnectChecked(m_pCloseButton, SIGNAL(clicked()), this, SLOT(slotClickedBtnClose()));
    if (m_pOkButton)
        ConnectChecked(m_pOkButton, SIGNAL(clicked()), this, SLOT(slotClickedBtnOk()));
    if (m_pCancelButton)
        ConnectChecked(m_pCancelButton, SIGNAL(clicked()), this, SLOT(slotClickedBtnCancel()));
}

void QBaseDialog::MakeAndWire()
{
    // Wiring comes last, because it connects only the widgets that exist by then.
    makeTitleWidget();
    makeContentWidget();
    makeBottomWidget();
    WireStandardButtons();
}

void QBaseDialog::AddFieldRow(QWidget* label, QWidget* field)
{
    // Makes a new item for each use, since the layout takes ownership of what it is given and one
    // spacer cannot fill two cells.
    const auto inset = [] { return new QSpacerItem(20, 1, QSizePolicy::Fixed, QSizePolicy::Minimum); };
    m_pContentLayout->addItem(inset(), 0, 0);
    m_pContentLayout->addWidget(label, 0, 1);
    m_pContentLayout->addWidget(field, 0, 2);
    m_pContentLayout->addItem(inset(), 0, 3);
}

void QBaseDialog::ShowNotice(QColorMessageBox::Icon icon, const QString& title, const QString& text)
{
    // Lives on the stack; exec runs its own event loop and returns once the box is closed.
    QColorMessageBox box(icon, title, text, QColorMessageBox::DoneOnly, this,
                         QGlobalConfig::GetInstance()->GetSvContainer());
    box.exec();
}

void QBaseDialog::MakePopup()
{
    // Replaces all earlier flags, so the frameless one is repeated. Qt hides a visible widget when
    // its flags change, so call this before showing the dialog.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    // Keeps Qt from sending the press that closed the pop-up again to the widget beneath it.
    setAttribute(Qt::WA_NoMouseReplay);
    // Closing hides it; its opener deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

bool QBaseDialog::event(QEvent* event)
{
    // Before the derived dialogs' own press handling, which knows nothing of outside.
    if (event->type() == QEvent::MouseButtonPress && windowType() == Qt::Popup
        && !rect().contains(static_cast<QMouseEvent*>(event)->pos())) {
        close();
        return true;
    }
    return QSkinDialog::event(event);
}

void QBaseDialog::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->localPos().toPoint();
    // The band starts at the dialog's corner, as the first item of a layout without margins, so
    // its size alone gives the area: a press at y 42 starts a drag, one at y 43 does not. Each
    // press that arrives here decides anew.
    m_bDragging = m_pTitleWidget && QRect(QPoint(0, 0), m_pTitleWidget->size()).contains(position);
    if (m_bDragging)
        m_ptPress = position;
}

void QBaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        move(event->screenPos().toPoint() - m_ptPress);
}

void QBaseDialog::showEvent(QShowEvent* event)
{
    if (m_pIdEdit && m_pIdEdit->isVisible())
        m_pIdEdit->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void QBaseDialog::keyPressEvent(QKeyEvent* event)
{
    const auto escape = [this] {
        // Guarded because a receiver of the signal may destroy the dialog and its button. The
        // pointer is then null and the test below stops before it touches this.
        const QPointer<QPirelButton> cancel = m_pCancelButton;
        emit signalKeyPressEsc();
        // A dialog with Cancel ends as Cancel ends it.
        if (cancel && cancel->isVisibleTo(this))
            cancel->click();
    };
    // Enter, Return and Escape stop here, so QDialog neither clicks a default button nor rejects
    // the dialog by itself.
    if (!ConsumeDialogKey(event, escape))
        QDialog::keyPressEvent(event);
}

} // namespace UI
