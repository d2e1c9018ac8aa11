#include "QSetupDeviceTreeImageItem.h"

#include "SetupSkin.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

// Camera: normal, greyed, refused; recorder the same.
constexpr quint16 kStateIcons[6] = {6, 6, 12, 24, 24, 30};
constexpr int kTextGap = 16;

} // namespace

QSetupDeviceTreeImageItem::QSetupDeviceTreeImageItem(SvContainer* container, QString text, unsigned char recorder)
    : m_pContainer(container)
    , m_pSkin(SetupSkin::Of(container))
    , m_strText(text)
    , m_ucRecorder(recorder ? 1 : 0)
{
    if (!m_pSkin)
        return;
    if (const GUI_SKIN::ICONIMG* normal = m_pSkin->get_icon_image(kStateIcons[0]))
        m_iconSize = normal->size;
    std::array<QIcon*, 6> icons{};
    for (int i = 0; i < 6; ++i) {
        GUI_SKIN::ICONIMG* image = m_pSkin->get_icon_image(kStateIcons[i]);
        if (!image)
            return;
        icons[i] = image->icon;
    }
    m_icons = icons;
}

QIcon* QSetupDeviceTreeImageItem::icon(int status) const
{
    if (status < 0 || status > 2)
        return nullptr;
    return m_icons[m_ucRecorder * 3 + status];
}

void QSetupDeviceTreeImageItem::paintState(QPainter* painter, const QStyleOptionViewItem& option, int, int,
                                           int status, int alignment, QFont font) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect& rect = option.rect;
    if (QIcon* image = icon(status)) {
        const int y = rect.top() + (rect.height() - m_iconSize.height()) / 2;
        const QIcon::Mode mode = status == 1 ? QIcon::Disabled : QIcon::Normal;
        painter->drawPixmap(rect.left(), y, image->pixmap(m_iconSize, mode, QIcon::Off));
    }
    QRect textRect = rect;
    textRect.setLeft(rect.left() + m_iconSize.width() + kTextGap);
    const QString elided = QFontMetrics(font).elidedText(m_strText, option.textElideMode, textRect.width());
    painter->setFont(font);
    painter->drawText(textRect, alignment, elided);
    painter->restore();
}
