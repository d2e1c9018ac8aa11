#pragma once

#include <QColor>
#include <Qt>

// Colours, sizes and item roles of the weekly schedule grid.
namespace EventScheduleLook {

const QColor kOn(64, 120, 16);
const QColor kBackground(8, 21, 32);
const QColor kLine(17, 33, 48);
const QColor kCaption(91, 120, 143);
const QColor kHeader(6, 15, 22);
constexpr int kHourWidth = 49;
constexpr int kDayHeight = 35;
constexpr int kHeaderHeight = 37;
constexpr int kHeaderWidth = 39;

enum Role : int {
    ROLE_ON = Qt::UserRole + 1,      // bool: the hour is on
    ROLE_FLIPPED = Qt::UserRole + 2, // bool: flipped by the drag in progress
};

} // namespace EventScheduleLook
