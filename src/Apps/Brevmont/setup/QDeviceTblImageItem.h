#pragma once

#include <QFont>
#include <QMetaType>
#include <QSize>
#include <QString>

class QIcon;
class QPainter;
class QPixmap;
class QStyleOptionViewItem;
class SvContainer;

namespace GUI_SKIN {
class CSkinEntry;
}

// The model-name cell of a registered device or stream row: an expander, the device icon
// and the caption, all pictures the skin's. A copyable value kept in the item data.
class QDeviceTblImageItem
{
public:
    QDeviceTblImageItem() = default;
    QDeviceTblImageItem(SvContainer* container, QString caption, bool showExpander, unsigned char deviceKind);

    // Replaces the eight pictures when all six icons are given.
    bool LoadImageEx(QPixmap* expander1, QPixmap* expander2, QIcon* i1, QIcon* i2, QIcon* i3, QIcon* i4, QIcon* i5,
                     QIcon* i6);
    void paintState(QPainter* painter, const QStyleOptionViewItem& option, int expanderImage, int, int,
                    int alignment, QFont font);

    QString Caption() const { return m_strCaption; }
    bool ShowsExpander() const { return m_bShowExpander; }
    int CaptionWidth() const { return m_nCaptionWidth; }

private:
    QPixmap* m_expanders[2] = {};
    QIcon* m_icons[6] = {};
    SvContainer* m_pContainer = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QString m_strCaption;
    QSize m_sizeIcon{-1, -1};
    int m_nCaptionWidth = 0;
    bool m_bShowExpander = false;
    unsigned char m_ucDeviceKind = 0;
};

Q_DECLARE_METATYPE(QDeviceTblImageItem)
