#include "QUserAssignPage.h"

#include "QCmnSetupTblView.h"
#include "QColorLineEdit.h"
#include "QTextColorButton.h"
#include "SetupNameFields.h"
#include "SetupSkin.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kSideWidth = 277;
constexpr int kHintWidth = 470;
constexpr int kTableHeight = 306;
constexpr quint16 kCaptionFont = 19;
constexpr quint16 kCaptionColour = 26;
constexpr quint16 kHintFont = 21;
constexpr quint16 kHintColour = 28;
constexpr quint16 kArrowColour = 16;
constexpr quint32 kArrowImage = 99;
constexpr int kArrowId = 4;

QHBoxLayout* SideRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(0);
    column->addLayout(row);
    return row;
}

} // namespace

QUserAssignPage::QUserAssignPage(QWidget* parent, Qt::WindowFlags flags, const QString& caption,
                                 const QString& hint, const char* className, quint32 searchLook)
    : QMenuDialog(parent, flags)
{
    MakeFramelessPage();
    m_pCaption = SetupNameFields::MakeLabel(this, m_pSkin, caption, kCaptionColour, kCaptionFont, kSideWidth);
    m_pHint = SetupNameFields::MakeLabel(this, m_pSkin, hint, kHintColour, kHintFont, kHintWidth);
    if (CreateSearchField(className, searchLook))
        CreateArrow(className);
}

bool QUserAssignPage::CreateSearchField(const char* className, quint32 searchLook)
{
    const QByteArray where = QByteArray(className) + "::" + className;
    m_pSearch = SetupNameFields::MakeSearchField(this, m_pSkin, where.constData(), kSideWidth, searchLook);
    if (m_pSearch)
        connect(m_pSearch, &QColorLineEdit::signalSearchStart, this, &QUserAssignPage::slotSearchEditButton);
    return m_pSearch != nullptr;
}

bool QUserAssignPage::CreateArrow(const char* className)
{
    GUI_SKIN::BUTTONIMG* images = m_pSkin->get_button_image(kArrowImage);
    if (!images || !images->img_normal) {
        SetupSkin::ReportMissing(className, "button image", kArrowImage);
        return false;
    }
    m_pArrow = new UI::QTextColorButton(this, kArrowId, QString());
    const QColor* colour = m_pSkin->get_skin_color(kArrowColour);
    const QColor fill = colour ? *colour : QColor();
    m_pArrow->setBackgroundColors(fill, fill, fill, fill, fill);
    m_pArrow->setImages(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                        images->img_disabled);
    if (const QFont* font = m_pSkin->get_font(kCaptionFont))
        m_pArrow->setFont(*font);
    m_pArrow->setFixedSize(images->img_normal->size());
    m_pArrow->setEnabled(false);
    return true;
}

void QUserAssignPage::CreateTables()
{
    if (!HasFrame())
        return;
    SvContainer* container = m_pSetupContainer->mainContainer;
    m_pSourceTable = new QCmnSetupTblView(this, container, true);
    m_pSourceTable->setFixedHeight(kTableHeight);
    m_pSourceTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSelectTable = new QCmnSetupTblView(this, container, false);
    m_pSelectTable->setFixedHeight(kTableHeight);
    m_pSelectTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_pSearch, &QLineEdit::textChanged, m_pSourceTable, &QCmnSetupTblView::slotKeyboardSearch);
    LayOut(m_pSourceTable, m_pSelectTable);
}

void QUserAssignPage::LayOut(QWidget* source, QWidget* select)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop);
    column->addSpacing(16);
    QHBoxLayout* searchRow = SideRow(column);
    searchRow->addWidget(m_pSearch);
    searchRow->addSpacing(50);
    searchRow->addWidget(m_pCaption);
    searchRow->addStretch();
    column->addSpacing(8);
    QHBoxLayout* tableRow = SideRow(column);
    tableRow->addWidget(source);
    tableRow->addSpacing(12);
    tableRow->addWidget(m_pArrow);
    tableRow->addSpacing(12);
    tableRow->addWidget(select);
    column->addSpacing(75);
    auto* hintRow = new QHBoxLayout();
    hintRow->setContentsMargins(20, 17, 20, 17);
    hintRow->setSpacing(0);
    hintRow->addWidget(m_pHint);
    hintRow->addStretch();
    column->addLayout(hintRow);
}

void QUserAssignPage::paintEvent(QPaintEvent*)
{
    PaintPage();
}
