/*
 * Shows the current page and the page count in two fields with a slash between them, and draws a
 * background and an optional picture behind them. The page numbers are held by m_counter; the
 * setters change it and then call Refresh(), which copies its state to the fields, the validator
 * and the width. Typing goes from a double click through Return to the counter, and only that path
 * emits signalUpdateCurrentPage().
 */
#include "PageNumWidget.h"

#include "KitSkin.h"
#include "QGlobalConfig.h"
#include "SearchLineEdit.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QIntValidator>
#include <QPainter>
#include <QStyle>

namespace UI {

namespace {

constexpr int kBackground = 11;
constexpr quint16 kFieldFont = 37;

} // namespace

// NewField() reads m_pSkin during initialisation, so m_pSkin must stay declared before the three
// fields in the class.
PageNumWidget::PageNumWidget(QWidget* parent, SvContainer* container, QString name)
    : QWidget(parent),
      m_pContainer(container),
      m_pSkin(QGlobalConfig::GetInstance()->GetSkinLibrary()),
      m_strName(std::move(name)),
      m_pCurrentField(NewField()),
      m_pTotalField(NewField()),
      m_pSlashField(NewField()),
      m_pLayout(new QHBoxLayout(this))
{
    m_pLayout->setContentsMargins(8, 0, 8, 0);
    m_pLayout->setSpacing(0);
    m_pCurrentField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pCurrentField->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The upper limit is provisional; Refresh() narrows it to what the counter allows to be typed.
    m_pPageValidator = new QIntValidator(0, CPageCounter::kItemCount, m_pCurrentField);
    m_pCurrentField->setValidator(m_pPageValidator);
    connect(m_pCurrentField, &SearchLineEdit::doubleClicked, this, &PageNumWidget::slotCurrentPageDoubleClicked);
    connect(m_pCurrentField, &QLineEdit::returnPressed, this, &PageNumWidget::slotCruuentReturnPressed);
    ConnectParent();
    m_pSlashField->setText(QStringLiteral("/"));
    m_pSlashField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSlashField->setAlignment(Qt::AlignCenter);
    m_pSlashField->setFixedSize(8, 28);
    m_pTotalField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pTotalField->setFocusPolicy(Qt::NoFocus);
    m_pTotalField->setValidator(new QIntValidator(0, CPageCounter::kItemCount, m_pTotalField));
    m_pTotalField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pLayout->addWidget(m_pCurrentField, 129);
    m_pLayout->addWidget(m_pSlashField, 0);
    m_pLayout->addWidget(m_pTotalField, 130);
    if (m_pSkin) {
        // Must be known before Refresh() runs. Without a skin the size stays invalid and the width
        // is left to the layout.
        m_baseSize = QSize(m_pSkin->get_coordinate_size(6), m_pSkin->get_coordinate_size(7));
        setFixedSize(m_baseSize);
    }
    setColors(KitSkin::DefineColour(m_pSkin, kBackground));
    Refresh();
}

SearchLineEdit* PageNumWidget::NewField()
{
    auto* field = new SearchLineEdit(this);
    field->setWindowFlags(field->windowFlags() | Qt::FramelessWindowHint);
    field->setContentsMargins(0, 0, 0, 0);
    // Read-only from the start; only the current page field is wired to a double click that begins
    // typing.
    field->setReadOnly(true);
    if (!m_pSkin)
        return field;
    if (QFont* font = m_pSkin->get_font(kFieldFont))
        field->setFont(*font);
    field->setBackGroundColor(KitSkin::DefineColour(m_pSkin, kBackground));
    if (const QColor* text = m_pSkin->get_skin_text_color(14))
        field->setTextColor(*text);
    if (const QColor* highlight = m_pSkin->get_skin_color(8))
        field->setHilightColor(*highlight);
    return field;
}

void PageNumWidget::ConnectParent()
{
    QWidget* parent = parentWidget();
    // The slot is looked up by name, so any parent class that has it will do. This happens once,
    // at construction; a parent set later is not connected.
    if (parent && parent->metaObject()->indexOfSlot("slotUpdateCurrentPage()") >= 0) {
        connect(this, SIGNAL(signalUpdateCurrentPage()), parent, SLOT(slotUpdateCurrentPage()));
        return;
    }
    qWarning("[PageNumWidget::ConnectParent] the parent has no slotUpdateCurrentPage(); page updates go unheard");
}

void PageNumWidget::Refresh()
{
    // The extra width is counted once for each number field: a base width of 100 and 7 extra
    // pixels make 114.
    m_counter.Show(m_pCurrentField, m_pTotalField);
    m_pPageValidator->setTop(m_counter.TypeableTop());
    // Wider for pages of three digits and more: both fields show every digit.
    if (m_baseSize.isValid())
        setFixedWidth(m_baseSize.width() + 2 * m_counter.ExtraFieldWidth(m_pCurrentField->font()));
}

void PageNumWidget::setPixmap(QPixmap* pixmap)
{
    // Only the pointer is kept, so the picture must outlive its use here or be replaced first;
    // null removes it.
    m_pImage = pixmap;
    update();
}

void PageNumWidget::setColors(QColor colour)
{
    m_background = colour;
}

void PageNumWidget::setCurrentPage(int page)
{
    // When the counter returns false the fields are left untouched.
    if (m_counter.SetCurrent(page))
        Refresh();
}

void PageNumWidget::setMaxPage(int count)
{
    m_counter.SetCount(count);
    Refresh();
}

void PageNumWidget::SetViewLayout(int itemsPerPage)
{
    if (itemsPerPage == 0)
        return;
    m_counter.SetItemsPerPage(itemsPerPage);
    Refresh();
}

void PageNumWidget::setPrevPage()
{
    // Stepping emits no signal; the owner that calls this already knows of the change.
    m_counter.Previous();
    Refresh();
}

void PageNumWidget::setNextPage()
{
    m_counter.Next();
    Refresh();
}

void PageNumWidget::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    update();
}

QSize PageNumWidget::GetSize() const
{
    return m_pImage && !m_pImage->isNull() ? m_pImage->size() : QSize(0, 0);
}

void PageNumWidget::slotCurrentPageDoubleClicked()
{
    CPageCounter::BeginTyping(m_pCurrentField);
}

void PageNumWidget::slotCruuentReturnPressed()
{
    // The typed page is applied and displayed before the signal, so a parent that reads
    // currentPage() in its slot gets the new page.
    m_counter.FinishTyping(m_pCurrentField);
    Refresh();
    emit signalUpdateCurrentPage();
}

void PageNumWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Affects the background and the picture only; the fields are child widgets and paint
    // themselves.
    painter.setOpacity(m_dOpacity);
    painter.fillRect(rect(), m_background.isValid() ? m_background : QColor(Qt::transparent));
    if (m_pImage && !m_pImage->isNull())
        style()->drawItemPixmap(&painter, rect(), Qt::AlignCenter, *m_pImage);
    // Ended before the base class gets the event, since a widget can have only one active painter
    // at a time.
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace UI
