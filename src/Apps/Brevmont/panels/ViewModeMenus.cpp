#include "ViewModeMenus.h"

#include "ConnectChecked.h"
#include "QJvMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>

namespace ViewModeMenus {

namespace {

const char* const kFisheyeTexts[] = {
    QT_TRANSLATE_NOOP("ViewModeMenus", "Panomorph ceiling"),
    QT_TRANSLATE_NOOP("ViewModeMenus", "Panomorph wall"),
    QT_TRANSLATE_NOOP("ViewModeMenus", "Quad ceiling"),
    QT_TRANSLATE_NOOP("ViewModeMenus", "Quad wall"),
};

const struct
{
    const char* text;
    const char* slot;
} kRotations[] = {
    {QT_TRANSLATE_NOOP("ViewModeMenus", "0 degree"), SLOT(slotActRotClock0())},
    {QT_TRANSLATE_NOOP("ViewModeMenus", "Clockwise 90 degrees"), SLOT(slotActRotClock90())},
    {QT_TRANSLATE_NOOP("ViewModeMenus", "Clockwise 180 degrees"), SLOT(slotActRotClock180())},
    {QT_TRANSLATE_NOOP("ViewModeMenus", "Counterclockwise 90 degrees"), SLOT(slotActRotCounterClock90())},
    {QT_TRANSLATE_NOOP("ViewModeMenus", "Counterclockwise 180 degrees"), SLOT(slotActRotCounterClock180())},
};

QAction* NewAction(QObject* receiver, const char* text, const char* slot, bool checkable)
{
    auto* action = new QAction(QCoreApplication::translate("ViewModeMenus", text), receiver);
    action->setCheckable(checkable);
    if (checkable)
        ConnectChecked(action, SIGNAL(triggered(bool)), receiver, slot);
    else
        ConnectChecked(action, SIGNAL(triggered()), receiver, slot);
    return action;
}

} // namespace

void CreateFisheyeActions(QObject* receiver, const char* const (&targets)[4], std::array<QAction*, 4>& actions)
{
    for (int i = 0; i < int(actions.size()); ++i) {
        if (!actions[i])
            actions[i] = NewAction(receiver, kFisheyeTexts[i], targets[i], true);
    }
}

void CreateRotationActions(QObject* receiver, std::array<QAction*, 5>& angles, QAction*& exit)
{
    for (int i = 0; i < int(angles.size()); ++i) {
        if (!angles[i])
            angles[i] = NewAction(receiver, kRotations[i].text, kRotations[i].slot, false);
    }
    if (!exit)
        exit = NewAction(receiver, QT_TRANSLATE_NOOP("ViewModeMenus", "Close Image Rotaion"), SLOT(slotActRotExit()),
                         false);
}

void FillFisheyeMenu(QJvMenu* menu, const std::array<QAction*, 4>& actions, int filter)
{
    menu->clear();
    for (int i = 0; i < int(actions.size()); ++i) {
        actions[i]->setChecked(kFisheyeFilters[i] == filter);
        menu->addAction(actions[i]);
    }
}

void FillRotationMenu(QJvMenu* menu, const std::array<QAction*, 5>& angles, QAction* exit)
{
    menu->clear();
    for (QAction* angle : angles)
        menu->addAction(angle);
    menu->addSeparator();
    menu->addAction(exit);
}

void Popup(QJvMenu* menu, QWidget* panel, QMouseEvent* event)
{
    menu->setMinimumWidth(kMenuMinWidth);
    const QPoint at = event ? event->localPos().toPoint() : QPoint();
    menu->popup(panel->mapToGlobal(at));
}

} // namespace ViewModeMenus
