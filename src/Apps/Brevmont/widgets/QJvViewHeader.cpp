#include "QJvViewHeader.h"

#include "PsButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalMapper>

namespace UI {

QJvViewHeader::QJvViewHeader(QWidget* parent)
    : QWidget(parent), m_pMainLayout(new QHBoxLayout(this)), m_pButtonLayout(new QHBoxLayout),
      m_pCaption(new QLabel(this)), m_pSpacer(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Expanding)),
      m_pMapper(new QSignalMapper(this))
{
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pButtonLayout->setContentsMargins(5, 5, 5, 5);
    m_pMainLayout->addSpacing(5);
    m_pMainLayout->addWidget(m_pCaption);
    m_pMainLayout->addItem(m_pSpacer);
    m_pMainLayout->addLayout(m_pButtonLayout);
    connect(m_pMapper, &QSignalMapper::mappedString, this, &QJvViewHeader::clicked);
}

void QJvViewHeader::setHeaderLabelText(const QString& text)
{
    m_pCaption->setText(text);
}

bool QJvViewHeader::addButton(const QString& name, PsButton* button)
{
    if (m_buttons.contains(name))
        return false;
    m_buttons.insert(name, button);
    connect(button, &QPushButton::clicked, m_pMapper, qOverload<>(&QSignalMapper::map));
    m_pMapper->setMapping(button, name);
    m_pButtonLayout->addWidget(button);
    return true;
}

bool QJvViewHeader::removeButton(const QString& name)
{
    PsButton* button = m_buttons.take(name);
    if (!button)
        return false;
    m_pButtonLayout->removeWidget(button);
    m_pMapper->removeMappings(button);
    disconnect(button, &QPushButton::clicked, m_pMapper, nullptr);
    return true;
}

void QJvViewHeader::setDrawOpacity(double opacity)
{
    m_dOpacity = opacity;
    setWindowOpacity(opacity);
    update();
}

QSize QJvViewHeader::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), 25);
}

void QJvViewHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_dOpacity);
    if (m_pBackground)
        painter.drawPixmap(rect(), *m_pBackground);
}

} // namespace UI
