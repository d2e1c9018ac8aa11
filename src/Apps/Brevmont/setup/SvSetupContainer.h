#pragma once

#include <QtGlobal>

class QGlobalConfig;
class SetupUxCallback;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// The context every setup page, view and registration dialog shares: the main window's
// container, its skin, the open setup window and that window's private configuration.
// One per process, made on first use, never freed; GUI thread only.
struct SvSetupContainer
{
    SvContainer* mainContainer = nullptr;
    GUI_SKIN::CSkinEntry* skinEntry = nullptr;
    SetupUxCallback* windowCallback = nullptr;
    QGlobalConfig* setupConfig = nullptr;
    // Device indexes of devices registered in the setup window and not yet saved: -1, -2, ...
    // for the whole run, never reused.
    qint64 m_nTempDeviceIndex = 0;

    static SvSetupContainer* sSvsetupContainer;

    // The context, made with every field empty when none exists yet.
    static SvSetupContainer* Get();
};
