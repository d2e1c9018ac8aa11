/*
 * Gives the map editor's dialogs a common skinned window and the factory methods that fill it. A
 * subclass must call BuildFrame first and go on only when it returns true: that call makes the
 * title bar and pens that NewOuterLayout and paintEvent use, and checks the looks that the widget
 * makers dereference untested. Positions put in m_separators are drawn at every repaint. OK is
 * left to the subclass, while Cancel closes the window unless overridden.
 */
#include "MapEditDialog.h"

#include "KitSkin.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QColorMessageBox.h"
#include "QTextColorButton.h"
#include "SetupSkin.h"
#include "SvSetupContainer.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kButtonBarHeight = 50;
constexpr quint16 kFont = 19;
constexpr quint16 kButtonLook = 0;
constexpr quint16 kEditLook = 2;
constexpr quint16 kListLook = 4;

} // namespace

MapEditDialog::MapEditDialog(QWidget* parent)
    : QDialog(parent), m_pContext(SvSetupContainer::Get()), m_pSkin(m_pContext->skinEntry)
{
}

bool MapEditDialog::BuildFrame(const QString& title, const char* where, int titleHeight)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // With this attribute Qt paints no window background, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_TranslucentBackground);
    const QColor* background = m_pSkin->get_skin_color(16);
    const GUI_SKIN::TEXT_BUTTON* button = m_pSkin->get_text_button_info(kButtonLook);
    const GUI_SKIN::TEXT_BUTTON* edit = m_pSkin->get_text_button_info(kEditLook);
    // LinePen also fills the two pens as part of this test, so they may be set already when the
    // frame is refused; the title bar is not made yet.
    if (!background || !SetupSkin::LinePen(m_pSkin, 2, where, &m_borderPen)
        || !SetupSkin::LinePen(m_pSkin, 3, where, &m_separatorPen) || !button || !edit || !edit->bg_colors
        || !edit->line_colors || !m_pSkin->get_text_button_info(kListLook)) {
        SetupSkin::ReportMissing(where, "text button", kEditLook);
        return false;
    }
    m_background = *background;
    m_pTitleBar = new UI::Titlebar(this, m_pContext->mainContainer, 36);
    m_pTitleBar->setTitleName(title);
    setWindowTitle(title);
    m_pTitleBar->setFixedHeight(titleHeight);
    // A missing font is no failure, here or in the widget makers: the widget keeps the font it
    // has.
    if (const QFont* font = m_pSkin->get_font(20))
        m_pTitleBar->setTitleFont(*font);
    m_pTitleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTitleBar->setContentsMargins(10, 0, 5, 0);
    connect(m_pTitleBar, &UI::Titlebar::movePosition, this, &MapEditDialog::moveWindow);
    // m_bBuilt stays false here, because the subclass still has to add its content.
    return true;
}

QVBoxLayout* MapEditDialog::NewOuterLayout()
{
    // Passing the dialog installs the layout on it, and a widget takes only one, so this is called
    // once per dialog.
    auto* layout = new QVBoxLayout(this);
    // The margins keep the child widgets off the border that paintEvent draws.
    const int border = m_borderPen.width();
    layout->setContentsMargins(border, border, border, border);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(0);
    layout->addWidget(m_pTitleBar);
    return layout;
}

QHBoxLayout* MapEditDialog::AddRow(QVBoxLayout* column, int left, int right)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(left, 0, right, 0);
    row->setSpacing(0);
    column->addLayout(row);
    return row;
}

// Fills m_pOk and m_pCancel, so okButton() and cancelButton() return null until this has run.
QWidget* MapEditDialog::NewButtonBar()
{
    const GUI_SKIN::TEXT_BUTTON* look = m_pSkin->get_text_button_info(kButtonLook);
    auto* bar = new QWidget(this);
    bar->setFixedHeight(kButtonBarHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 8, 20, 8);
    row->setSpacing(0);
    row->addStretch();
    for (auto [button, text] : {std::pair{&m_pOk, tr("OK")}, std::pair{&m_pCancel, tr("Cancel")}}) {
        *button = new UI::QTextColorButton(this, 4, QString());
        KitSkin::DressTextButton(*button, look);
        if (const QFont* font = m_pSkin->get_font(kFont))
            (*button)->setFont(*font);
        (*button)->SetSize(look->size);
        (*button)->setText(text);
    }
    row->addWidget(m_pOk);
    row->addSpacing(8);
    row->addWidget(m_pCancel);
    // The lambdas call the virtual slots, so a subclass's override runs.
    connect(m_pOk, &QAbstractButton::clicked, this, [this] { slotOkButton(); });
    connect(m_pCancel, &QAbstractButton::clicked, this, [this] { slotCancelButton(); });
    return bar;
}

QLabel* MapEditDialog::NewLabel(const QString& text, QSize size)
{
    auto* label = new QLabel(text, this);
    QPalette palette = label->palette();
    if (const QColor* colour = m_pSkin->get_skin_text_color(26))
        palette.setColor(QPalette::WindowText, *colour);
    label->setPalette(palette);
    if (const QFont* font = m_pSkin->get_font(kFont))
        label->setFont(*font);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setContentsMargins(0, 0, 0, 0);
    // A default QSize() is invalid and leaves the label at its natural size.
    if (size.isValid())
        label->setFixedSize(size);
    return label;
}

QColorLineEdit* MapEditDialog::NewEdit(QSize size)
{
    auto* edit = new QColorLineEdit(this);
    // Dereferenced without a test: BuildFrame has to have succeeded before.
    KitSkin::DressEdit(edit, *m_pSkin->get_text_button_info(kEditLook), m_pSkin);
    if (const QFont* font = m_pSkin->get_font(kFont))
        edit->setFont(*font);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit->setFixedSize(size);
    return edit;
}

UI::QColorComboBox* MapEditDialog::NewList(QSize size)
{
    auto* list = new UI::QColorComboBox(this, m_pContext->mainContainer);
    list->ApplyDescription(*m_pSkin->get_text_button_info(kListLook));
    if (const QFont* font = m_pSkin->get_font(kFont))
        list->setFont(*font);
    list->setFixedSize(size);
    return list;
}

void MapEditDialog::Tell(int icon, const QString& text, QWidget* parent)
{
    QColorMessageBox box(QColorMessageBox::Icon(icon), QString(), text, QColorMessageBox::DoneOnly,
                         parent ? parent : this, m_pContext->mainContainer);
    // Blocks until the box is closed, which lets it live on the stack.
    box.exec();
}

bool MapEditDialog::Ask(const QString& text)
{
    QColorMessageBox box(QColorMessageBox::Question, QString(), text, QColorMessageBox::YesNo, this,
                         m_pContext->mainContainer);
    box.exec();
    // Only button id 2 counts as agreement; any other way out of the box returns false.
    return box.clickedButtonId == 2;
}

void MapEditDialog::slotCancelButton()
{
    close();
}

void MapEditDialog::moveWindow(QPoint offset)
{
    move(pos() + offset);
}

void MapEditDialog::closeWindow()
{
    close();
}

void MapEditDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setPen(m_separatorPen);
    for (int y : m_separators) {
        // In a dialog 300 high, -50 gives a line at 250 and 43 one at 43.
        const int at = y >= 0 ? y : height() + y;
        painter.drawLine(0, at, width(), at);
    }
    // The border comes last, so it covers the ends of the separator lines.
    painter.setPen(m_borderPen);
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
}
