#pragma once

#include <QIcon>
#include <QMetaType>
#include <QSize>
#include <QString>

#include <array>

class QPainter;
class QStyleOptionViewItem;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// The status cell of a device list row: one of ten skin icons, picked by the device kind
// (0 camera, 1 recorder) and a state 0 to 4, followed by a text.
class QTreeStatusImageItem
{
public:
    static constexpr int kStates = 5;
    static constexpr int kIcons = 2 * kStates;

    QTreeStatusImageItem() = default;
    QTreeStatusImageItem(SvContainer* container, QString text, unsigned char kind);

    // Stores the icons at positions 1, 0, 2, 3, 4, 6, 5, 7, 8, 9 in argument order; false and
    // nothing changed when one is null.
    bool LoadImageEx(QIcon* a1, QIcon* a2, QIcon* a3, QIcon* a4, QIcon* a5, QIcon* a6, QIcon* a7, QIcon* a8,
                     QIcon* a9, QIcon* a10);
    // Draws the icon of the state at the left of the option's rectangle and the text behind it.
    void paintState(QPainter* painter, const QStyleOptionViewItem& option, int, int, int state, int flags,
                    QFont font) const;

    QString text() const { return m_strText; }
    void setText(const QString& text) { m_strText = text; }
    unsigned char kind() const { return m_ucKind; }
    QSize iconSize() const { return m_iconSize; }
    // The icon of (kind, state); null when not set or out of range.
    QIcon* icon(int state) const;
    // The mode in which a state's icon is drawn.
    static QIcon::Mode ModeOf(int state);

private:
    std::array<QIcon*, kIcons> m_icons{};
    SvContainer* m_pContainer = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QString m_strText;
    QSize m_iconSize{-1, -1};
    unsigned char m_ucKind = 0;
};

Q_DECLARE_METATYPE(QTreeStatusImageItem)
