#include "BookMarkRegisterWidget.h"

#include <Basis/Common/CSkinEntry.h>
#include "ColorWidget.h"
#include "FrameLessTitle.h"
#include "KitSkin.h"
#include "QTextColorButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

struct ButtonRow
{
    quint32 styleId;
    const char* text;
};

const ButtonRow kButtons[2] = {{0, QT_TRANSLATE_NOOP("BookMarkRegisterWidget", "Save")},
                               {1, QT_TRANSLATE_NOOP("BookMarkRegisterWidget", "Cancel")}};

} // namespace

BookMarkRegisterWidget::BookMarkRegisterWidget(GUI_SKIN::CSkinEntry* skin, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_pTitle(new FrameLessTitle(skin, nullptr))
    , m_pSkin(skin)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(17, 33, 48));
    palette.setColor(QPalette::WindowText, QColor(89, 106, 119));
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedSize(516, 151);
    m_pTitle->setTitleText(tr("Add Bookmark"));

    QLayout* nameRow = NameRow();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setAlignment(Qt::AlignRight);
    buttonRow->setSpacing(8);
    if (!AddButtons(buttonRow)) {
        delete buttonRow;
        delete nameRow;
        delete m_pTitle;
        m_pTitle = nullptr;
        return;
    }
    buttonRow->addSpacing(30);
    auto* layout = new QVBoxLayout;
    layout->addWidget(m_pTitle);
    layout->addSpacing(12);
    layout->addLayout(nameRow);
    layout->addSpacing(12);
    auto* separator = new ColorWidget(nullptr, QColor(24, 42, 60));
    separator->setFixedHeight(1);
    layout->addWidget(separator);
    layout->addSpacing(8);
    layout->addLayout(buttonRow);
    layout->addStretch();
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 1);
    setLayout(layout);

    connect(m_pTitle, &FrameLessTitle::mouseMove, this, &BookMarkRegisterWidget::moveWindow);
    connect(m_pTitle, &FrameLessTitle::pushClose, this, &BookMarkRegisterWidget::closeWidget);
    connect(m_pButtons[0], &QAbstractButton::clicked, this, &BookMarkRegisterWidget::save);
    connect(m_pButtons[1], &QAbstractButton::clicked, this, &BookMarkRegisterWidget::closeWidget);
}

QLayout* BookMarkRegisterWidget::NameRow()
{
    auto* label = new QLabel(tr("Name"), this);
    if (QFont* font = m_pSkin ? m_pSkin->get_font(19) : nullptr)
        label->setFont(*font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, KitSkin::DefineColour(m_pSkin, 26));
    label->setPalette(palette);
    label->setFixedWidth(44);

    m_pNameEdit = new QLineEdit(tr("Bookmark 1"), this);
    m_pNameEdit->setFrame(false);
    QPalette edit = m_pNameEdit->palette();
    edit.setColor(QPalette::Base, QColor(12, 23, 34));
    edit.setColor(QPalette::Text, QColor(89, 106, 119));
    m_pNameEdit->setPalette(edit);
    m_pNameEdit->setFixedHeight(34);

    auto* row = new QHBoxLayout;
    row->addSpacing(30);
    row->addWidget(label);
    row->addSpacing(16);
    row->addWidget(m_pNameEdit);
    row->addSpacing(30);
    return row;
}

bool BookMarkRegisterWidget::AddButtons(QLayout* row)
{
    for (int i = 0; i < 2; ++i) {
        const GUI_SKIN::TEXT_BUTTON* style = m_pSkin ? m_pSkin->get_text_button_info(kButtons[i].styleId) : nullptr;
        if (!style)
            return false;
        const QString text = tr(kButtons[i].text);
        auto* button = new UI::QTextColorButton(this, 0x04, text);
        KitSkin::DressTextButton(button, style);
        if (QFont* font = m_pSkin->get_font(4))
            button->setFont(*font);
        button->setFixedSize(style->size);
        button->setToolTip(text);
        button->setToolTipDuration(3000);
        button->setText(text);
        m_pButtons[i] = button;
        row->addWidget(button);
    }
    return true;
}

void BookMarkRegisterWidget::setDefaultName(QString name)
{
    m_pNameEdit->setText(name);
}

void BookMarkRegisterWidget::moveWindow(const QPoint& pt)
{
    move(pt);
}

void BookMarkRegisterWidget::closeWidget()
{
    m_strName.clear();
    reject();
}

void BookMarkRegisterWidget::save()
{
    m_strName = m_pNameEdit->text();
    accept();
}

void BookMarkRegisterWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(59, 83, 106), 1));
    painter.drawRect(0, 0, width(), height());
}
