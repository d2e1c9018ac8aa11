#pragma once

#include <QString>

#include <cstdint>

// Which connection a front object makes: 998 and 999 the HTTP CGI connection, 1000 ONVIF.
// The serial protocols have codes of their own.
enum EnumPtzProtocolID : int32_t {
    PTZ_PROTOCOL_HTTP_CGI = 998,
    PTZ_PROTOCOL_HTTP_CGI_ALT = 999,
    PTZ_PROTOCOL_ONVIF = 1000,
};

// Every setting of one PTZ connection, passed by value.
struct _PTZ_CONNECT_PARAM {
    QString strAddress = QStringLiteral("");       // device host: TCP target, tunnel target and Host header
    QString strProxyAddress = QStringLiteral("");  // HTTP proxy host; empty for none
    QString strProxyUser = QStringLiteral("");
    QString strProxyPassword = QStringLiteral("");
    QString strUserID = QStringLiteral("");
    QString strPassword = QStringLiteral("");
    QString strAuthorization = QStringLiteral(""); // complete Authorization line with CR LF, or empty
    QString strBaseUrl = QStringLiteral("");       // CGI path of the requests
    QString strOnvifUrl = QStringLiteral("");
    QString strProfileToken = QStringLiteral("");
    QString strModelParam = QStringLiteral("");    // PTZ type words separated by single blanks
    bool bSerialLine = false;
    bool bSmartFocus = false;                      // derived from strModelParam, never taken from a caller
    bool bUsePtz = false;
    int32_t nPort = 80;
    int32_t nProxyPort = 80;
    int32_t nConnectTimeout = 7000;                // ms
    int32_t nKeepAliveTime = 15000;                // ms
    int32_t nChannel = 1;
    EnumPtzProtocolID nProtocolID = PTZ_PROTOCOL_HTTP_CGI;
    int32_t nComPort = 1;
    int32_t nBaudRate = 9600;
    int32_t nDataBits = 8;
    int32_t nParity = 0;
    int32_t nStopBits = 1;
    int32_t nPanSpeed = 0;
    int32_t nTiltSpeed = 0;
};
