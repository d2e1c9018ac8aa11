#pragma once

#include "_CONNECTION_INFO_T.h"

#include <QString>

class QWidget;
class Scoutra;
class SvContainer;

// The maintenance requests a device takes from the menus of the search dialog and the
// Devices page: reset, restart and factory default, with their texts and the question
// asked before any is sent.
class CDeviceMaintenance
{
public:
    enum Command { Reset = 11, Restart = 12, Default = 13 };
    using Request = bool (Scoutra::*)(_CONNECTION_INFO_T, unsigned short);

    struct Record {
        int command;
        const char* menuText;
        const char* waitText; // "%1 / %2": acknowledged so far, devices in the run
        const char* page;     // the device's HTTP page for it
        Request request;      // the discovery library's request (ONVIF cameras)
    };

    // The record of the command; null for another number.
    static const Record* Find(int command);
    static QString MenuText(const Record& record);
    static QString WaitText(const Record& record, int acknowledged, int count);
    // Asks "<operation> <count> device(s)?"; true for Yes only.
    static bool Confirm(const Record& record, int count, const QString& title, QWidget* parent,
                        SvContainer* container);
};
