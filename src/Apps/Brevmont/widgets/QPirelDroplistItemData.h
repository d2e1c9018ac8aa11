#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVariant>

// How a drop-list item draws its record.
enum DropListItemStyle : int {
    DLIS_Text = 0,
    DLIS_CheckText = 1,
    DLIS_Color = 2,
    DLIS_Icon = 3,
    DLIS_Stroke = 4,
    DLIS_Separator = 5,
};

// One item of a combo box list, made and kept alive by the caller.
struct QPirelDroplistItemData
{
    explicit QPirelDroplistItemData(DropListItemStyle itemStyle);

    DropListItemStyle style;
    QString text;
    QPixmap image;
    QPixmap* checkImage = nullptr; // not owned
    quint64 reserved = 0;
    QColor color;
    int lineStyle = Qt::SolidLine; // a Qt::PenStyle value for stroke items
    quint8 reservedByte = 0;
    bool checked = false;
    bool allItems = false; // stands for all items of a check-text list
    quint64 value = 0;     // the key of the look-ups
    QVariant userData;
};
