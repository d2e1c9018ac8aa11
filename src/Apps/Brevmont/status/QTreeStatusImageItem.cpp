/*
 * Builds and paints the value of a status cell. The constructor collects ten icon pointers from
 * the skin, and LoadImageEx can replace them; paintState then picks one by kind and state and
 * writes the shortened text to its right. Copies of an item share the icons, so these must outlive
 * every copy.
 */
#include "QTreeStatusImageItem.h"

#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

// The skin icon of each position, kind × 5 + state.
constexpr quint16 kIconIds[QTreeStatusImageItem::kIcons] = {6, 6, 12, 12, 45, 24, 24, 30, 30, 44};
// Pixels between the icon and the text: beside a 20-pixel icon the text starts 36 pixels from the
// cell's left edge.
constexpr int kTextGap = 16;

} // namespace

QTreeStatusImageItem::QTreeStatusImageItem(SvContainer* container, QString text, unsigned char kind)
    : m_pContainer(container)
    , m_pSkin(container ? container->GetSkinEntry() : nullptr)
    , m_strText(std::move(text))
    , m_ucKind(kind)
{
    // A local static runs the registration once, when the first item is built through this
    // constructor.
    static const int registered = qRegisterMetaType<QTreeStatusImageItem>("QTreeStatusImageItem");
    Q_UNUSED(registered);
    if (!m_pSkin)
        return;
    // Collected in a local array first, so one missing image leaves m_icons entirely null instead
    // of partly filled.
    std::array<QIcon*, kIcons> icons{};
    for (int i = 0; i < kIcons; ++i) {
        GUI_SKIN::ICONIMG* image = m_pSkin->get_icon_image(kIconIds[i]);
        if (!image || !image->icon)
            return;
        icons[i] = image->icon;
    }
    m_icons = icons;
    if (GUI_SKIN::ICONIMG* first = m_pSkin->get_icon_image(kIconIds[0]))
        m_iconSize = first->size;
}

bool QTreeStatusImageItem::LoadImageEx(QIcon* a1, QIcon* a2, QIcon* a3, QIcon* a4, QIcon* a5, QIcon* a6, QIcon* a7,
                                       QIcon* a8, QIcon* a9, QIcon* a10)
{
    const std::array<QIcon*, kIcons> given = {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10};
    for (QIcon* icon : given) {
        if (!icon)
            return false;
    }
    // Within each kind the first two arguments trade places: a6 lands at position 6, which is kind
    // 1, state 1. The icon size stays as it was.
    static constexpr int kPositions[kIcons] = {1, 0, 2, 3, 4, 6, 5, 7, 8, 9};
    for (int i = 0; i < kIcons; ++i)
        m_icons[kPositions[i]] = given[i];
    return true;
}

QIcon* QTreeStatusImageItem::icon(int state) const
{
    // The state needs its own range check: kind 0 with state 5 would give position 5, the first
    // icon of kind 1. Kind 2 starts at 10 and yields null.
    const int position = m_ucKind * kStates + state;
    if (state < 0 || state >= kStates || position >= kIcons)
        return nullptr;
    return m_icons[position];
}

QIcon::Mode QTreeStatusImageItem::ModeOf(int state)
{
    // States 0 and 1 share a skin icon, as do 2 and 3, so the disabled mode is what tells each
    // pair apart.
    return state == 0 || state == 3 ? QIcon::Disabled : QIcon::Normal;
}

void QTreeStatusImageItem::paintState(QPainter* painter, const QStyleOptionViewItem& option, int, int, int state,
                                      int flags, QFont font) const
{
    // Save and restore keep the font and the render hint from leaking into whatever the painter
    // draws next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRect& rect = option.rect;
    if (const QIcon* shown = icon(state)) {
        // Centres the icon vertically: 17 pixels high in a 33-pixel row, it starts 8 pixels below
        // the top.
        const int y = rect.top() + (rect.height() - m_iconSize.height()) / 2;
        painter->drawPixmap(rect.left(), y, shown->pixmap(m_iconSize, ModeOf(state), QIcon::Off));
    }
    QRect textRect = rect;
    textRect.setLeft(rect.left() + m_iconSize.width() + kTextGap);
    painter->setFont(font);
    const QString elided = QFontMetrics(font).elidedText(m_strText, option.textElideMode, textRect.width());
    painter->drawText(textRect, flags, elided);
    painter->restore();
}
