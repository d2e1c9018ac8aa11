#pragma once

#include <QFont>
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

// The first cell of a setup device tree row: a state image picked by the status value
// (0 normal, 1 the same greyed, 2 the alternative) and the row's text beside it.
class QSetupDeviceTreeImageItem
{
public:
    QSetupDeviceTreeImageItem() = default;
    QSetupDeviceTreeImageItem(SvContainer* container, QString text, unsigned char recorder);

    void paintState(QPainter* painter, const QStyleOptionViewItem& option, int, int, int status, int alignment,
                    QFont font) const;

    QString text() const { return m_strText; }
    unsigned char recorder() const { return m_ucRecorder; }
    // The icon the status paints; null without skin icons or for a status outside 0 to 2.
    QIcon* icon(int status) const;

private:
    std::array<QIcon*, 6> m_icons{};
    SvContainer* m_pContainer = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QString m_strText;
    QSize m_iconSize{-1, -1};
    unsigned char m_ucRecorder = 0;
};

Q_DECLARE_METATYPE(QSetupDeviceTreeImageItem)
