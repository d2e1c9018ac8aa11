#pragma once

#include "DeviceInfo.h"
#include "DiscoveryMetaTypes.h"

#include "_CONNECTION_INFO_T.h"

#include <QString>

#include <memory>

class CDeviceTyping;
class QDeviceInfo;
class QLoaddingDlg;
class Scoutra;

// How the registration dialogs talk to a found device: the login its search kind uses, its
// connection record, its description (link-local address first) and the device record made
// from that description.
class CFoundDevice
{
public:
    struct Login {
        QString id;
        QString password;
    };

    // What a description request answered and at which address.
    struct Fetched {
        std::unique_ptr<QDeviceInfo> description;
        int result = 0;
        QString address;
        bool zeroConf = false;
    };

    // The default device login, a setting.
    static Login DefaultLogin();
    // The default device login for the own protocol; for an ONVIF record the login its
    // search was started with.
    static Login SearchLogin(const _DEVICE_INFO_T& record);
    // The connection to the record's address and web port with that login; the link-local
    // address as second address when asked.
    static _CONNECTION_INFO_T Connection(const _DEVICE_INFO_T& record, const Login& login, bool withZeroConf);
    // The description through the record's search kind: first at the link-local address when
    // the connection has one, once more at the address when that answers 102. Asked off the
    // calling thread, which handles its events meanwhile; a signalExitLoading of box ends it
    // at once.
    static Fetched Fetch(Scoutra* discovery, _CONNECTION_INFO_T connection, unsigned short searchType,
                         unsigned long long timeoutMs, const QLoaddingDlg* box = nullptr);
    // The device record of a fetched description: the found name when it has none, the
    // answering link-local address as its address (for an ONVIF device the host of the service
    // address that answered), and SSL with the found HTTPS port when the device was found with
    // SSL. Null when the model is not supported.
    static TySpDeviceInfo Convert(CDeviceTyping& typing, const Fetched& fetched, const _DEVICE_INFO_T& record);

private:
    static void FetchHere(Scoutra* discovery, _CONNECTION_INFO_T connection, unsigned short searchType,
                          unsigned long long timeoutMs, Fetched* fetched);
};
