#pragma once

#include "DeviceInfo.h"

#include <QString>

class QLoaddingDlg;
class Scoutra;

// Proves a device record's login: an HTTP form login on the page of its model type, or the
// ONVIF description request for an ONVIF camera. Answers a RegistrationResult code and
// blocks the calling thread (the HTTP request waits in a local event loop) up to its time-out.
class CLoginProbe
{
public:
    static constexpr quint64 kDialogTimeoutMs = 10000;
    static constexpr quint64 kListTimeoutMs = 3000;
    static constexpr unsigned long long kOnvifTimeoutMs = 3000;

    // What the callers of the probe differ in.
    struct Options {
        quint64 timeoutMs = kListTimeoutMs;
        bool skipVodo = false;              // a type-11 record answers 0 unprobed
        bool substituteEmptyModel = false;  // an empty model type follows the device type unlogged
        bool nameService = false;           // a recorder with the name service on is looked up first
        bool notFoundAsNoAnswer = false;    // HTTP 404 answers 102
        bool unknownModelFails = false;     // a model type without a login page answers 102 unprobed
    };

    // discovery serves the ONVIF probe; without it ONVIF cameras answer 102.
    CLoginProbe(Options options, Scoutra* discovery);

    int checkLogin(const TySpDeviceInfo& record) const;
    // checkLogin off the calling thread, which handles its events meanwhile; a
    // signalExitLoading of box ends the probe at once (as no answer).
    int checkLoginAside(const TySpDeviceInfo& record, const QLoaddingDlg* box = nullptr) const;
    int checkOnvifLogin(const TySpDeviceInfo& record) const;

    // The page the login is probed on. A model type outside the table never means the bare
    // address: the device type chooses the page then.
    static QString LoginPage(const DEVICE_INFO& record, bool substituteEmptyModel);

private:
    static bool HasLoginPage(const QString& modelType);
    int HttpProbe(const DEVICE_INFO& record, const QString& address, const QString& page) const;
    int StatusResult(int status) const;

    Options m_options;
    Scoutra* m_pDiscovery = nullptr;
};
