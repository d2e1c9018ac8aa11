#include "QDeviceTblImageItem.h"

#include "SetupSkin.h"

#include <Basis/Common/CSkinEntry.h>

#include <QIcon>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

constexpr quint32 kExpanderClosed = 36;
constexpr quint32 kExpanderOpen = 39;
constexpr quint16 kDeviceIcon = 6;
constexpr quint16 kSecondIcon = 24;
constexpr int kExpanderLeft = 10;
constexpr int kIconGap = 15;
constexpr int kCaptionGap = 25;
constexpr unsigned char kRecorder = 1;

int CentredTop(const QRect& rect, int height)
{
    return rect.top() + (rect.height() - height) / 2;
}

} // namespace

QDeviceTblImageItem::QDeviceTblImageItem(SvContainer* container, QString caption, bool showExpander,
                                         unsigned char deviceKind)
    : m_pContainer(container)
    , m_pSkin(SetupSkin::Of(container))
    , m_strCaption(caption)
    , m_bShowExpander(showExpander && deviceKind != kRecorder)
    , m_ucDeviceKind(deviceKind)
{
    if (!m_pSkin)
        return;
    GUI_SKIN::BUTTONIMG* closed = m_pSkin->get_button_image(kExpanderClosed);
    GUI_SKIN::BUTTONIMG* open = m_pSkin->get_button_image(kExpanderOpen);
    GUI_SKIN::ICONIMG* device = m_pSkin->get_icon_image(kDeviceIcon);
    GUI_SKIN::ICONIMG* second = m_pSkin->get_icon_image(kSecondIcon);
    if (!closed || !open || !device || !second) {
        SetupSkin::ReportMissing("QDeviceTblImageItem::QDeviceTblImageItem", "picture of the device cell",
                                 !closed ? kExpanderClosed : !open ? kExpanderOpen : !device ? kDeviceIcon : kSecondIcon);
        return;
    }
    if (LoadImageEx(closed->img_normal, open->img_normal, device->icon, device->icon, device->icon, second->icon,
                    second->icon, second->icon))
        m_sizeIcon = device->size;
}

bool QDeviceTblImageItem::LoadImageEx(QPixmap* expander1, QPixmap* expander2, QIcon* i1, QIcon* i2, QIcon* i3,
                                      QIcon* i4, QIcon* i5, QIcon* i6)
{
    QIcon* icons[6] = {i1, i2, i3, i4, i5, i6};
    for (QIcon* icon : icons) {
        if (!icon)
            return false;
    }
    m_expanders[0] = expander1;
    m_expanders[1] = expander2;
    std::copy(std::begin(icons), std::end(icons), m_icons);
    return true;
}

void QDeviceTblImageItem::paintState(QPainter* painter, const QStyleOptionViewItem& option, int expanderImage, int,
                                     int, int alignment, QFont font)
{
    const QRect& rect = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPixmap* expander = m_expanders[expanderImage == 1 ? 1 : 0];
    const int expanderWidth = expander ? expander->width() : 0;
    if (m_bShowExpander && expander)
        painter->drawPixmap(rect.left() + kExpanderLeft, CentredTop(rect, expander->height()), *expander);
    int iconWidth = 0;
    if (m_icons[0] && m_sizeIcon.isValid()) {
        const QPixmap icon = m_icons[0]->pixmap(m_sizeIcon, QIcon::Normal, QIcon::Off);
        painter->drawPixmap(rect.left() + expanderWidth + kIconGap, CentredTop(rect, m_sizeIcon.height()), icon);
        iconWidth = m_sizeIcon.width();
    }
    const QRect captionRect = rect.adjusted(expanderWidth + iconWidth + kCaptionGap, 0, 0, 0);
    const QFontMetrics metrics(font);
    m_nCaptionWidth = metrics.horizontalAdvance(m_strCaption);
    m_strCaption = metrics.elidedText(m_strCaption, option.textElideMode, captionRect.width());
    painter->setFont(font);
    painter->drawText(captionRect, alignment, m_strCaption);
    painter->restore();
}
